#!/bin/sh
# A session bus that takes connections but never answers, as a stopped daemon does, holds up
# neither the start-up nor the end (run it through tools/x-session.sh): the toolkit's
# accessibility bridge would wait for it on the main thread for good.
# Usage: tst_silent_bus.sh VIEWER CONTENT_DIRECTORY
set -eu
viewer=$1
content=$2
. "$(dirname "$0")/x11-checks.sh"

bus=$(mktemp -d)
trap 'kill "$bus_pid" 2>/dev/null || true; rm -rf "$bus"' EXIT
# Listens, so the kernel takes every connection, and never reads or answers one.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
time.sleep(3600)' "$bus/socket" &
bus_pid=$!
wait_until "the silent bus" test -S "$bus/socket"

(cd "$content" && DBUS_SESSION_BUS_ADDRESS="unix:path=$bus/socket" exec "$viewer") &
viewer_pid=$!
visible_window "Российская Федерация" >/dev/null
pass "the main window shown with a silent session bus"
kill -TERM "$viewer_pid"
status=0
wait "$viewer_pid" || status=$?
expect_equal "ended by SIGTERM, status" "$status" 0
summary
