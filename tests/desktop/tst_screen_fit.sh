#!/bin/sh
# Every window of the viewer whole on the screen it opens on, whatever the screen's size and
# density (run it through tools/x-session.sh with --screen or --dpi): the main window, each
# section window, the about box and the error box, each frame read from the X server; the boxes
# in the middle of the screen. The map fills its box on the screen as at 100 %.
# Usage: tst_screen_fit.sh VIEWER CONTENT_DIRECTORY
set -eu
viewer=$1
content=$2
. "$(dirname "$0")/x11-checks.sh"

# The map's box is the main window's whole area below the menu bar, 689 x 521 at 100 %, the map
# 689 x 465 at its top: what the screen shows there, brought back to 100 %, is the map, not a
# corner of it beside flat colour.
expect_map_fills_its_box() { # window
    width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    map_width=$width
    map_height=$((465 * width / 689))
    map_top=$((height - 521 * width / 689))
    shots=$(mktemp -d)
    import -window "$1" -crop "${map_width}x${map_height}+0+${map_top}" +repage \
        -resize '689x465!' "$shots/map.png"
    error=$(compare -metric RMSE "$shots/map.png" "$content/Russia.bmp" null: 2>&1 |
        sed 's/.*(\(.*\)).*/\1/')
    rm -rf "$shots"
    # A map drawn at a quarter of its box leaves three quarters flat: an error past 0.2.
    if awk -v error="$error" 'BEGIN { exit !(error < 0.1) }'; then
        pass "the map fills its box (error $error)"
    else
        fail "the map fills its box: error $error at ${width} device pixels wide"
    fi
}

sections="Вооруженные силы
Военные действия
Глава правительства
Государственные символы"

(cd "$content" && exec "$viewer") &
viewer_pid=$!
main=$(visible_window "Российская Федерация")
wait_until "main window framed" is_active "$main"
expect_on_screen "main window" "$main"
expect_map_fills_its_box "$main"
number=1
while read -r caption; do
    click_button "$main" "$number"
    section=$(visible_window "$caption")
    wait_until "$caption active" is_active "$section"
    expect_on_screen "$caption" "$section"
    close_section "$section"
    number=$((number + 1))
done <<END
$sections
END

# The about box, from the keyboard: the second menu of the menu bar.
click_button "$main" 1
section=$(visible_window "Вооруженные силы")
press_in "$section" F10
xdotool key Right Return
box=$(visible_window Rossiya)
wait_until "about box active" is_active "$box"
expect_on_screen "about box" "$box"
expect_centred "about box" "$box"
xdotool key Return
wait_until "about box closed" is_not_shown Rossiya
press_in "$main" alt+F4
wait "$viewer_pid"

# The error box at start-up, before any other window is shown.
start_without_map "$viewer" "$content"
box=$(visible_window Rossiya)
wait_until "error box active" is_active "$box"
expect_on_screen "error box" "$box"
expect_centred "error box" "$box"
xdotool key Return
main=$(visible_window "Российская Федерация")
press_in "$main" alt+F4
wait "$viewer_pid"

summary
