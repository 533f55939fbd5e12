#!/bin/sh
# No state that a user or the window manager can put a window in leaves the viewer stuck (run it
# through tools/x-session.sh): a minimised section window comes back when it is shown again, and
# a minimised box comes back at once. The minimising is asked of the window manager as its title
# bar button asks; a manager that refuses it leaves the window as it was, which passes too.
# Usage: tst_window_states.sh VIEWER CONTENT_DIRECTORY
set -eu
viewer=$1
content=$2
. "$(dirname "$0")/x11-checks.sh"

box_caption="Rossiya"

is_normal_and_active() { is_normal "$1" && is_active "$1"; }

# A section window minimised, shown again by its button, then by another window's menu.
check_section_comes_back() { # main
    click_button "$1" 3
    section=$(visible_window "Глава правительства")
    wait_until "section window active" is_active "$section"
    xdotool windowminimize --sync "$section" 2>/dev/null || true
    echo "NOTE: minimised, the window manager left it $(xprop -id "$section" WM_STATE | sed -n 's/.*window state: //p')"
    # Away first: a synchronous move to where the pointer already is waits for nothing.
    xdotool mousemove 0 0
    click_button "$1" 3
    expect_eventually "a minimised section window back, normal and active, from its button" \
        is_normal_and_active "$section"
    # "Войны", the second item of the first menu: the section window covers the main window's
    # buttons on some screens.
    press_in "$section" F10
    xdotool key Down Down Return
    other=$(visible_window "Военные действия")
    wait_until "the other section window active" is_active "$other"
    xdotool windowminimize --sync "$section" 2>/dev/null || true
    # "Правительство", the second item of the first menu.
    press_in "$other" F10
    xdotool key Down Down Return
    expect_eventually "a minimised section window back, normal and active, from a menu" \
        is_normal_and_active "$section"
    for window in "$section" "$other"; do close_section "$window"; done
}

# The about box minimised: it comes back at once, and Enter still closes it.
check_box_comes_back() { # main
    click_button "$1" 1
    section=$(visible_window "Вооруженные силы")
    press_in "$section" F10
    xdotool key Right Return
    box=$(visible_window "$box_caption")
    wait_until "about box active" is_active "$box"
    xdotool windowminimize "$box" 2>/dev/null || true
    expect_eventually "a minimised about box back at once, normal and active" \
        is_normal_and_active "$box"
    xdotool key Return
    expect_eventually "the about box closed by Enter after it came back" is_not_shown "$box_caption"
    expect_eventually "the section window active again" is_active "$section"
    close_section "$section"
}

(cd "$content" && exec "$viewer") &
viewer_pid=$!
main=$(visible_window "Российская Федерация")
wait_until "main window active" is_active "$main"
check_section_comes_back "$main"
check_box_comes_back "$main"
press_in "$main" alt+F4
wait "$viewer_pid"

# The error box minimised at start-up, with no other window to come back by.
start_without_map "$viewer" "$content"
box=$(visible_window "$box_caption")
wait_until "error box active" is_active "$box"
xdotool windowminimize "$box" 2>/dev/null || true
expect_eventually "a minimised error box back at once, normal and active" is_normal_and_active "$box"
xdotool key Return
main=$(visible_window "Российская Федерация")
press_in "$main" alt+F4
wait "$viewer_pid"

summary
