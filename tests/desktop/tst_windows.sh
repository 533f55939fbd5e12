#!/bin/sh
# The viewer's windows on a real X desktop (run it through tools/x-session.sh), driven with real X
# input as a user would, and checked by what the X server and the window manager hold.
# Usage: tst_windows.sh VIEWER CONTENT_DIRECTORY
set -eu
viewer=$1
content=$2
. "$(dirname "$0")/x11-checks.sh"

main_caption="Российская Федерация"
box_caption="Rossiya"
button_row=492

# The main window's buttons (x inside the main window), the windows they open and where those
# windows' frames open.
sections="84|Вооруженные силы|261,226
256|Военные действия|261,227
432|Глава правительства|262,226
604|Государственные символы|262,227"

start_viewer() { # content directory
    (cd "$1" && exec "$viewer") &
    viewer_pid=$!
}

expect_exit_status_zero() { # what
    status=0
    wait "$viewer_pid" || status=$?
    expect_equal "$1" "$status" 0
}

check_main_window() { # window
    expect_equal "main window: frame corner" "$(frame_corner "$1")" 533,249
    expect_dialog_border "main window" "$1"
    expect_lacks "main window: on the taskbar" "$(property "$1" _NET_WM_STATE)" SKIP_TASKBAR
    expect_equal "main window: name" "$(property "$1" _NET_WM_NAME)" "\"$main_caption\""
    expect_contains "main window: icon" "$(xprop -id "$1" _NET_WM_ICON | head -n 2)" \
        "Icon (32 x 32)"
}

check_section() { # main button_x caption corner
    click "$1" "$2" "$button_row"
    section=$(visible_window "$3")
    expect_equal "$3: frame corner" "$(frame_corner "$section")" "$4"
    expect_dialog_border "$3" "$section"
    expect_contains "$3: off the taskbar" "$(property "$section" _NET_WM_STATE)" SKIP_TASKBAR
    press_for_window_manager "$section" alt+F4
    expect_eventually "$3: hidden by Alt+F4" is_not_shown "$3"
    expect_equal "$3: Alt+F4 leaves the program running" "$(kill -0 "$viewer_pid" && echo yes)" yes
}

check_main_window_comes_to_front() { # main
    click "$1" 84 "$button_row"
    section=$(visible_window "Вооруженные силы")
    # Moved up and left, where every window manager lets it go, so that the lower part of the
    # main window shows to be clicked.
    xdotool windowmove --sync "$section" 0 0
    wait_until "section window active" is_active "$section"
    click "$1" 100 450
    expect_eventually "main window active after a click on it" is_active "$1"
    expect_eventually "main window in front of the section window" is_above "$1" "$section"
    close_section "$section"
}

check_about_box() { # main
    click "$1" 84 "$button_row"
    section=$(visible_window "Вооруженные силы")
    # "О программе" is the second item of the menu bar, at the window's top.
    click "$section" 100 10
    box=$(visible_window "$box_caption")
    state=$(property "$box" _NET_WM_STATE)
    expect_contains "about box: modal" "$state" _NET_WM_STATE_MODAL
    expect_contains "about box: off the taskbar" "$state" SKIP_TASKBAR
    xdotool key Return
    expect_eventually "about box closed by Enter" is_not_shown "$box_caption"
    expect_eventually "the section window active again after the about box" is_active "$section"
    close_section "$section"
}

# The bundled content: every window's frame, taskbar entry and closing.
start_viewer "$content"
main=$(visible_window "$main_caption")
check_main_window "$main"
while IFS='|' read -r button caption corner; do
    check_section "$main" "$button" "$caption" "$corner"
done <<END
$sections
END
check_about_box "$main"
check_main_window_comes_to_front "$main"
press_for_window_manager "$main" alt+F4
expect_exit_status_zero "Alt+F4 on the main window ends the program with status 0"

# Content without the map and the first armed-forces topic: error boxes, modal for the program.
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
cp "$content"/* "$broken"
rm "$broken/Russia.bmp" "$broken/1.2.txt"
start_viewer "$broken"
box=$(visible_window "$box_caption")
expect_equal "start-up error box comes before the main window" "$(is_shown "$main_caption" || echo no)" no
state=$(property "$box" _NET_WM_STATE)
expect_contains "error box: modal" "$state" _NET_WM_STATE_MODAL
expect_contains "error box: off the taskbar" "$state" SKIP_TASKBAR
xdotool key Return
main=$(visible_window "$main_caption")
expect_eventually "start-up error box closed by Enter" is_not_shown "$box_caption"

click "$main" 84 "$button_row"
section=$(visible_window "Вооруженные силы")
xdotool windowmove --sync "$section" 0 0
click "$section" 100 80
visible_window "$box_caption" >/dev/null
click "$main" 256 "$button_row"
xdotool key Return
expect_eventually "topic error box closed by Enter" is_not_shown "$box_caption"
expect_eventually "the window active before the box is active again" is_active "$section"
# Clicks are handled in order: once this one has opened its window, the one made while the
# box was up has been handled too.
click "$main" 432 "$button_row"
visible_window "Глава правительства" >/dev/null
expect_equal "a click on the main window under an error box does nothing" \
    "$(is_shown "Военные действия" && echo shown || echo not shown)" "not shown"
press_for_window_manager "$main" alt+F4
expect_exit_status_zero "the program ends with status 0 after error boxes"

summary
