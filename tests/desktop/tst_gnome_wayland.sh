#!/bin/sh
# The viewer in a GNOME session on Wayland that offers XWayland (run it through
# tools/wayland-session.sh): it runs on the X display, silently, so that its windows keep what
# only X gives them there: the designed places, a covered window brought back by its button, the
# error box drawn and centred, the active window active again after a box, and status 0.
# Usage: tst_gnome_wayland.sh VIEWER CONTENT_DIRECTORY
set -eu
viewer=$1
content=$2
. "$(dirname "$0")/x11-checks.sh"

errors=$(mktemp)
broken=$(mktemp -d)
trap 'rm -rf "$errors" "$broken"' EXIT
start_in() { # content directory
    (cd "$1" && exec "$viewer" 2>>"$errors") &
    viewer_pid=$!
}
expect_exit_status_zero() { # what
    status=0
    wait "$viewer_pid" || status=$?
    expect_equal "$1" "$status" 0
}

start_in "$content"
main=$(visible_window "Российская Федерация")
wait_until "main window active" is_active "$main"
expect_equal "main window: at its place on the X display" "$(frame_corner "$main")" "533,249"
click "$main" 84 492
section=$(visible_window "Вооруженные силы")
wait_until "section window active" is_active "$section"
expect_equal "section window: at its designed place" "$(frame_corner "$section")" "261,226"
# Covered by the main window, then brought back by its button.
xdotool windowmove --sync "$section" 0 0
click "$main" 100 450
wait_until "main window in front" is_above "$main" "$section"
click "$main" 84 492
expect_eventually "the covered section window back in front" is_above "$section" "$main"
expect_eventually "the covered section window active" is_active "$section"
# "О программе" is the second item of the menu bar.
click "$section" 100 10
box=$(visible_window Rossiya)
expect_centred "about box" "$box"
xdotool key Return
expect_eventually "the section window active again after the about box" is_active "$section"
press_for_window_manager "$main" alt+F4
expect_exit_status_zero "Alt+F4 on the main window ends the program with status 0"

cp "$content"/* "$broken"
rm "$broken/Russia.bmp"
start_in "$broken"
box=$(visible_window Rossiya)
expect_centred "error box" "$box"
# Drawn: the text and the icon bring some dozens of colours; an empty box has one or two.
shot=$(mktemp --suffix=.png)
expect_eventually "error box: drawn, with its text and icon" sh -c 'import -window "$1" "$2" &&
    [ "$(convert "$2" -format %k info:)" -gt 20 ]' sh "$box" "$shot"
rm -f "$shot"
xdotool key Return
main=$(visible_window "Российская Федерация")
expect_eventually "the main window active after the error box" is_active "$main"
press_for_window_manager "$main" alt+F4
expect_exit_status_zero "the program ends with status 0 after the error box"

expect_equal "nothing on the error output" "$(cat "$errors")" ""
summary
