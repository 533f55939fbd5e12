# shellcheck shell=sh
# Checks on real X windows, read from the X server, for the desktop tests; sourced by them.

passes=0
failures=0

pass() {
    echo "PASS: $*"
    passes=$((passes + 1))
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_equal() { # what actual expected
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', expected '$3'"; fi
}

expect_contains() { # what text part
    case "$2" in *"$3"*) pass "$1" ;; *) fail "$1: '$3' missing from '$2'" ;; esac
}

expect_lacks() { # what text part
    case "$2" in *"$3"*) fail "$1: '$3' found in '$2'" ;; *) pass "$1" ;; esac
}

expect_eventually() { # what command...
    if wait_until "$@"; then pass "$1"; fi
}

# The closing line, and the status: 0 when nothing failed.
summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# Waits for the window manager or the program, bounded so that a fault fails instead of hanging;
# within a command substitution, a fault ends the test (set -e).
wait_until() { # what command...
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 400 ]; then
            fail "never came: $what"
            return 1
        fi
        sleep 0.025
    done
}

# The id of the visible window with exactly this title, once it is there.
visible_window() { # title
    wait_until "window '$1'" xdotool search --onlyvisible --name "^$1\$" >/dev/null &&
        xdotool search --onlyvisible --name "^$1\$" | head -n 1
}

is_unmapped() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsUnMapped"; }

property() { # window name: the value after "=", or after ":" for structured properties
    xprop -id "$1" "$2" | sed -e '1s/^[^=:]*[=:] *//'
}

# The outer top-left corner of the window's frame: the client's place less the frame extents.
frame_corner() { # window
    client_x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    client_y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(property "$1" _NET_FRAME_EXTENTS | tr -d ' ')
    left=$(echo "$extents" | cut -d, -f1)
    top=$(echo "$extents" | cut -d, -f3)
    echo "$((client_x - left)),$((client_y - top))"
}

# Minimum and maximum size as "WxH WxH".
size_limits() { # window
    xprop -id "$1" WM_NORMAL_HINTS |
        sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\)/\1x\2/p; s/.*maximum size: \([0-9]*\) by \([0-9]*\)/\1x\2/p' |
        paste -s -d ' '
}

# The _MOTIF_WM_HINTS functions and decorations words, as numbers.
motif_word() { # window index (2 functions, 3 decorations)
    printf '%d' "$(property "$1" _MOTIF_WM_HINTS | cut -d, -f"$2" | tr -d ' ')"
}

# Checks that the frame offers no resizing, maximizing or minimizing.
expect_dialog_border() { # what window
    size=$(xwininfo -id "$2" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -s -d x)
    expect_equal "$1: minimum and maximum size are the size" "$(size_limits "$2")" "$size $size"
    actions=$(property "$2" _NET_WM_ALLOWED_ACTIONS)
    expect_lacks "$1: the window manager allows no resizing" "$actions" _NET_WM_ACTION_RESIZE
    expect_lacks "$1: the window manager allows no maximizing" "$actions" _NET_WM_ACTION_MAXIMIZE
    # openbox keeps minimizing whatever the hints say; the Motif hints ask every manager for it.
    expect_equal "$1: Motif hints offer no minimize or maximize" \
        "$(($(motif_word "$2" 2) & 0x18)) $(($(motif_word "$2" 3) & 0x60))" "0 0"
}

active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')"; }

is_active() { [ "$(active_window)" = "$1" ]; }

# The windows the window manager manages, bottom to top, as decimal ids.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
        while read -r id; do printf '%d ' "$id"; done
}

# True when the first window is stacked above the second.
is_above() { # upper lower
    case "$(stacking)" in *"$2 "*"$1 "*) return 0 ;; *) return 1 ;; esac
}

# A user's click at a place inside a window.
click() { # window x y
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# A key pressed in a window, once the window manager has made it the active one.
press_in() { # window keys
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers "$2"
}
