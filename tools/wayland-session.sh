#!/bin/sh
# Runs a command in a GNOME session on Wayland of its own, as a Debian 12 desktop starts one:
# mutter nested in a virtual X server, with the session's variables as GNOME sets them. The
# command finds the compositor in WAYLAND_DISPLAY and, unless --no-x11, XWayland in DISPLAY; the
# compositor's name in ROSSIYA_WM, and in ROSSIYA_HOST_DISPLAY the server the compositor takes
# its input from, where a key for the compositor itself (Alt+F4) is pressed. Exits with the
# command's status.
#   tools/wayland-session.sh [--no-x11] [--screen WxH] COMMAND...
set -eu
if [ -n "${ROSSIYA_NESTED:-}" ]; then
    # Inside the compositor, which takes neither the command's output nor its status: both go
    # to the files of the session.
    exec >"$ROSSIYA_NESTED/output" 2>&1
    [ "$ROSSIYA_NO_X11" = no ] || unset DISPLAY
    export ROSSIYA_WM=mutter
    status=0
    "$@" || status=$?
    echo "$status" >"$ROSSIYA_NESTED/status"
    exit "$status"
fi
no_x11=no
screen=1920x1080
while [ $# -gt 0 ]; do
    case $1 in
    --no-x11) no_x11=yes; shift ;;
    --screen) screen=$2; shift 2 ;;
    *) break ;;
    esac
done
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
flags=""
[ "$no_x11" = no ] || flags=--no-x11
# mutter ends when its command does.
# The nested compositor shows one monitor of the screen's size.
ROSSIYA_NESTED=$session ROSSIYA_NO_X11=$no_x11 MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=memory \
    "$(dirname "$0")/x-session.sh" --wm none --screen "$screen" \
    sh -c 'ROSSIYA_HOST_DISPLAY=$DISPLAY exec mutter --nested --wayland '"$flags"' -- "$0" "$@"' \
    "$0" "$@" >"$session/compositor" 2>&1 || true
cat "$session/output" 2>/dev/null || true
if [ ! -s "$session/status" ]; then
    echo "wayland-session.sh: the command did not run to its end; the compositor said:" >&2
    cat "$session/compositor" >&2
    exit 1
fi
exit "$(cat "$session/status")"
