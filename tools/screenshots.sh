#!/bin/sh
# Makes the README's screenshots (docs/screenshots/*.png) from the real viewer on the bundled
# content, in an X session of its own: the main window, and each section window with a topic
# chosen by a click.
# Usage: tools/screenshots.sh [VIEWER]   (default: build/Rossiya, as `make build` leaves it)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
viewer=$(realpath "${1:-$root/build/Rossiya}")

if [ "${ROSSIYA_IN_SESSION:-}" != yes ]; then
    ROSSIYA_IN_SESSION=yes LC_ALL=C.UTF-8 exec "$root/tools/x-session.sh" "$0" "$viewer"
fi
. "$root/tests/desktop/x11-checks.sh"
shots=$root/docs/screenshots
mkdir -p "$shots"

# The window with its frame, once two captures in a row agree: the viewer has drawn it all.
capture() { # window file
    previous=""
    while :; do
        import -window "$1" -frame "$2"
        current=$(md5sum <"$2")
        [ "$current" = "$previous" ] && break
        previous=$current
    done
    # A palette keeps the pictures small; the windows have few colours but for the pictures.
    convert "$2" -strip -dither None -colors 128 "png8:$2"
    optipng -quiet -o2 "$2"
}

# The section windows: the main window's button (x), the caption, a topic to click (x y), file.
sections="84|Вооруженные силы|100 80|armed-forces
256|Военные действия|100 80|military-actions
432|Глава правительства|100 80|head-of-state
604|Государственные символы|80 90|state-symbols"

cd "$root/data"
"$viewer" &
viewer_pid=$!
main=$(visible_window "Российская Федерация")
capture "$main" "$shots/main-window.png"
while IFS='|' read -r button caption topic file; do
    click "$main" "$button" 492
    section=$(visible_window "$caption")
    # shellcheck disable=SC2086 # the topic is "x y"
    click "$section" $topic
    capture "$section" "$shots/$file.png"
    press_in "$section" alt+F4
    wait_until "'$caption' closed" sh -c "! xdotool search --onlyvisible --name '^$caption\$' >/dev/null"
done <<END
$sections
END
press_in "$main" alt+F4
wait "$viewer_pid"
ls -l "$shots"
