# shellcheck shell=sh
# Checks on real X windows, read from the X server, for the desktop tests; sourced by them.

# A missing tool skips the test, with the reason; CTest reads status 77 as skipped.
if ! command -v xdotool >/dev/null 2>&1; then
    echo "SKIP: xdotool is missing (Debian package xdotool)" >&2
    exit 77
fi

passes=0
failures=0

pass() {
    echo "PASS: $*"
    passes=$((passes + 1))
}

# On the error output, so that a failure inside a command substitution still shows.
fail() {
    echo "FAIL: $*" >&2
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
        if [ "$tries" -ge 1200 ]; then
            fail "never came: $what"
            return 1
        fi
        sleep 0.025
    done
}

# The id of the visible window with exactly this title, once it is there.
visible_window() { # title
    wait_until "window '$1'" found_window "$1" && echo "$found"
}

# Sets found to the first visible window with exactly this title, if there is one. xdotool gives
# up on an X error when a window goes while it searches (a menu closing, say): that search finds
# nothing, and the next one is asked.
found_window() { # title
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}

is_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
is_not_shown() { ! is_shown "$1"; }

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

# What the window manager makes of the Motif hints' functions: openbox reads only moving and
# resizing from them and keeps minimising; xfwm4 and metacity take them as they are.
case ${ROSSIYA_WM:-} in
openbox) honours_minimize_hint=no ;;
*) honours_minimize_hint=yes ;;
esac

# Checks that the frame offers no resizing, maximizing or minimizing, as far as the window
# manager honours the request; the request itself is checked whatever the manager.
expect_dialog_border() { # what window
    size=$(xwininfo -id "$2" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -s -d x)
    expect_equal "$1: minimum and maximum size are the size" "$(size_limits "$2")" "$size $size"
    actions=$(property "$2" _NET_WM_ALLOWED_ACTIONS)
    expect_lacks "$1: the window manager allows no resizing" "$actions" _NET_WM_ACTION_RESIZE
    expect_lacks "$1: the window manager allows no maximizing" "$actions" _NET_WM_ACTION_MAXIMIZE
    if [ "$honours_minimize_hint" = yes ]; then
        expect_lacks "$1: the window manager allows no minimizing" "$actions" _NET_WM_ACTION_MINIMIZE
    fi
    # Functions: move and close only; decorations: border, title and window menu only.
    expect_equal "$1: Motif hints ask for moving and closing only" \
        "$(motif_word "$2" 2) $(motif_word "$2" 3)" "36 26"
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

# Asks the window manager to activate the window and waits until it has. xdotool ends at once on
# any window that goes while it looks, such as a box just closed that is still named active.
activated() { # window
    xdotool windowactivate --sync "$1" 2>/dev/null
}

# A key pressed in a window, once the window manager has made it the active one.
press_in() { # window keys
    wait_until "window $1 activated" activated "$1"
    xdotool key --clearmodifiers "$2"
}

# A key for the window manager. A Wayland compositor reads its input from the server it is
# nested in, not from XWayland's.
press_for_window_manager() { # window keys
    wait_until "window $1 activated" activated "$1"
    DISPLAY=${ROSSIYA_HOST_DISPLAY:-$DISPLAY} xdotool key --clearmodifiers "$2"
}

# A section window closed by Alt+F4, waited for until it is gone: it may cover what is clicked
# next.
close_section() { # window
    press_for_window_manager "$1" alt+F4
    wait_until "window $1 closed" is_not_viewable "$1" || {
        describe_focus "$1"
        return 1
    }
}

# What the window manager and the server say of a window and of the focus, for a failure.
describe_focus() { # window
    echo "FOCUS: active $(active_window), focused $(xdotool getwindowfocus 2>/dev/null), window $1"
    xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | sed 's/^/FOCUS: /'
    xprop -root _NET_CLIENT_LIST_STACKING 2>&1 | sed 's/^/FOCUS: /'
}

is_not_viewable() { ! is_viewable "$1"; }

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# A window is in its normal state: mapped, and neither minimised nor hidden by the manager.
is_normal() { # window
    is_viewable "$1" && xprop -id "$1" WM_STATE | grep -q "window state: Normal"
}

# The outer frame as "left top right bottom", the right and bottom edges exclusive.
frame_edges() { # window
    corner=$(frame_corner "$1")
    extents=$(property "$1" _NET_FRAME_EXTENTS | tr -d ' ')
    width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    left=${corner%,*}
    top=${corner#*,}
    echo "$left $top $((left + width + $(echo "$extents" | cut -d, -f1) + $(echo "$extents" | cut -d, -f2))) $((top + height + $(echo "$extents" | cut -d, -f3) + $(echo "$extents" | cut -d, -f4)))"
}

# The screen's size as "W H".
screen_size() {
    xwininfo -root | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -s -d ' '
}

# Checks that a window's whole frame lies on the screen, and prints where it is.
expect_on_screen() { # what window
    set -- "$1" "$2" $(frame_edges "$2") $(screen_size)
    echo "PLACE: $1: frame $3,$4 to $5,$6 on a $7 x $8 screen"
    inside=no
    if [ "$3" -ge 0 ] && [ "$4" -ge 0 ] && [ "$5" -le "$7" ] && [ "$6" -le "$8" ]; then inside=yes; fi
    expect_equal "$1: the whole frame on the screen" "$inside" yes
}

# How many device pixels one of the program's pixels may take at most: the density the session
# gives the toolkit, in whole steps.
pixel_span() {
    dpi=$(xrdb -query | sed -n 's/^Xft.dpi:[[:space:]]*//p')
    echo $(((${dpi:-96} + 95) / 96))
}

# Whether a window's frame stands in the middle of the screen, to one of the program's pixels
# either way: the program places its windows by its own pixels.
is_centred() { # window
    set -- $(frame_edges "$1") $(screen_size) $((2 * $(pixel_span)))
    off_x=$(($1 + $3 - $5))
    off_y=$(($2 + $4 - $6))
    [ "${off_x#-}" -le "$7" ] && [ "${off_y#-}" -le "$7" ]
}

# Checks that a window comes to the middle of the screen: the program may place it again once
# the window manager has framed it.
expect_centred() { # what window
    expect_eventually "$1: centred on the screen" is_centred "$2" ||
        echo "FRAME: $1: $(frame_edges "$2")"
}

# A click on one of the main window's buttons, wherever the screen's density puts it.
click_button() { # main number (1 to 4)
    width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    case $2 in 1) x=84 ;; 2) x=256 ;; 3) x=432 ;; *) x=604 ;; esac
    click "$1" $((x * width / 689)) $((492 * height / 521))
}

# Starts the viewer on a copy of the content without its map, so that it opens on the error box;
# viewer_pid is the viewer's.
start_without_map() { # viewer content
    broken=$(mktemp -d)
    trap 'rm -rf "$broken"' EXIT
    cp "$2"/* "$broken"
    rm "$broken/Russia.bmp"
    (cd "$broken" && exec "$1") &
    viewer_pid=$!
}
