#!/bin/sh
# Runs a command in an X session of its own, as a user's desktop has one: a virtual X server on
# a display no other server holds, and a window manager. Exits with the command's status.
#   tools/x-session.sh [--wm openbox|xfwm4|metacity|none] [--screen WxH] [--dpi N] COMMAND...
# The window manager is openbox unless told; "none" gives a bare server. The command finds the
# window manager's name in ROSSIYA_WM. The session has a D-Bus session bus of its own, as a
# desktop has: xfwm4 and metacity read their settings over it, and AT-SPI runs on it.
# A tool the session needs that is missing ends it with status 77, which CTest reads as skipped;
# a server or window manager that does not start shows its own error output.
set -eu

skip_without() { # command package
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "x-session.sh: $1 is missing (Debian package $2): skipped" >&2
        exit 77
    fi
}

skip_without dbus-run-session dbus
if [ -z "${ROSSIYA_SESSION_BUS:-}" ]; then
    ROSSIYA_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
window_manager_name=openbox
screen=1920x1080
dpi=96
while [ $# -gt 0 ]; do
    case $1 in
    --wm) window_manager_name=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
    esac
done

case $window_manager_name in
openbox) skip_without openbox openbox ;;
xfwm4) skip_without xfwm4 xfwm4 ;;
metacity) skip_without metacity metacity ;;
none) ;;
*) echo "x-session.sh: unknown window manager $window_manager_name" >&2; exit 2 ;;
esac
skip_without Xvfb xvfb
skip_without xrdb x11-xserver-utils
skip_without xprop x11-utils
skip_without dbus-send dbus

session=$(mktemp -d)
server=""
window_manager=""
end_session() {
    for process in $window_manager $server; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$session"
}
trap end_session EXIT
mkfifo "$session/display"

# What a server or window manager that failed said, on the error output.
show_log() { # what log
    echo "x-session.sh: $1 did not start; it said:" >&2
    sed 's/^/    /' "$2" >&2
}

# The server picks a free display itself, and names it once it takes connections, so that
# sessions started side by side never race for one.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$session/display" \
    >"$session/server.log" 2>&1 &
server=$!
display=""
read -r display <"$session/display" || true
if [ -z "$display" ]; then
    show_log Xvfb "$session/server.log"
    exit 1
fi
export DISPLAY=":$display" ROSSIYA_WM="$window_manager_name"
# Toolkits read the density from the resources, as a desktop session sets them.
echo "Xft.dpi: $dpi" | xrdb -merge

# A window mapped before the window manager manages the screen would get no frame, so the
# command waits until the manager has announced itself on the root window.
wm_announced() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# xfwm4 announces itself before it has its settings, which it asks of xfconfd over the bus;
# meanwhile it maps windows without focusing them. It is ready once xfconfd holds its name.
bus_has() { # name
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
wm_ready() {
    wm_announced || return 1
    [ "$window_manager_name" != xfwm4 ] || bus_has org.xfce.Xfconf
}
wm_log=$session/window-manager.log
case $window_manager_name in
openbox) openbox >"$wm_log" 2>&1 & window_manager=$! ;;
# Without a compositor, as on a plain X desktop; settings from memory, so that none of the
# user's own apply.
xfwm4) xfwm4 --compositor=off --sm-client-disable >"$wm_log" 2>&1 & window_manager=$! ;;
metacity) GSETTINGS_BACKEND=memory metacity --no-composite >"$wm_log" 2>&1 & window_manager=$! ;;
esac
if [ -n "$window_manager" ]; then
    until wm_ready; do
        if ! kill -0 "$window_manager" 2>/dev/null; then
            show_log "$window_manager_name" "$wm_log"
            exit 1
        fi
        sleep 0.05
    done
fi

status=0
"$@" || status=$?
exit "$status"
