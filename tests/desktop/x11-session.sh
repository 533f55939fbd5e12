#!/bin/sh
# Runs a command in an X session of its own, as a user's desktop has one: a virtual X server on
# a free display and the openbox window manager. Exits with the command's status.
set -eu
if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" --inside "$@"
fi
shift

# openbox runs its start-up command once it manages the screen; until then a window would be
# mapped without a frame.
ready=$(mktemp -u)
mkfifo "$ready"
openbox --startup "sh -c 'echo > $ready'" >/dev/null 2>&1 &
window_manager=$!
read -r _ <"$ready"
rm -f "$ready"

status=0
"$@" || status=$?
kill "$window_manager"
wait "$window_manager" 2>/dev/null || true
exit "$status"
