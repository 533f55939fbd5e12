#!/bin/sh
# Runs a command in an X session of its own, as a user's desktop has one: a virtual X server on
# a display no other server holds, and the openbox window manager. Exits with the command's
# status.
set -eu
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
mkfifo "$session/display" "$session/ready"

# The server picks a free display itself, and names it once it takes connections, so that
# sessions started side by side never race for one.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$session/display" >/dev/null 2>&1 &
server=$!
read -r display <"$session/display"
export DISPLAY=":$display"

# openbox runs its start-up command once it manages the screen; until then a window would be
# mapped without a frame.
openbox --startup "sh -c 'echo > $session/ready'" >/dev/null 2>&1 &
window_manager=$!
read -r _ <"$session/ready"

status=0
"$@" || status=$?
exit "$status"
