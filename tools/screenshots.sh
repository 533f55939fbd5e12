#!/bin/sh
# Makes the README's screenshots (docs/screenshots/*.png) from the real viewer on the bundled
# content, in an X session of its own: the main window, each section window with a topic chosen
# by a click, and the about box and an error box over a section window, as the screen shows them.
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

# What the screen shows of a window's frame and whatever stands over it, such as a box.
capture_screen() { # window file
    set -- "$1" "$2" $(frame_edges "$1")
    sleep 0.5
    import -window root -crop "$(($5 - $3))x$(($6 - $4))+$3+$4" +repage "$2"
    convert "$2" -strip -dither None -colors 128 "png8:$2"
    optipng -quiet -o2 "$2"
}

# A box over a section window, taken from the screen once the box is up, and closed by Enter.
capture_box_over() { # section file
    visible_window Rossiya >/dev/null
    capture_screen "$1" "$2"
    xdotool key Return
    wait_until "the box closed" is_not_shown Rossiya
}

# The find box's words, «конституция», as keysyms. xdotool would lend a key to each letter as it
# types it, and the viewer may hear of the new keyboard map only after the key; so each letter
# gets a spare key of its own, one without a symbol or with a media keyboard's only, before the
# viewer starts.
words="Cyrillic_ka Cyrillic_o Cyrillic_en Cyrillic_es Cyrillic_te Cyrillic_i Cyrillic_te Cyrillic_u
Cyrillic_tse Cyrillic_i Cyrillic_ya"
spare_keys=$(xmodmap -pke | awk '{ spare = 1; for (i = 4; i <= NF; ++i) if ($i !~ /^XF86/) spare = 0 }
    spare { print $2 }')
# shellcheck disable=SC2086 # one letter a word
for letter in $(printf '%s\n' $words | sort -u); do
    code=${spare_keys%%[!0-9]*}
    spare_keys=${spare_keys#"$code"}
    spare_keys=${spare_keys#?}
    xmodmap -e "keycode $code = $letter"
done

# The section windows: the main window's button (x), the caption, a topic to click (x y), file.
sections="84|Вооруженные силы|100 80|armed-forces
256|Военные действия|100 80|military-actions
432|Глава правительства|100 80|head-of-state
604|Государственные символы|80 90|state-symbols"

# A copy of the bundled content, from which a topic's text can go missing.
content=$(mktemp -d)
trap 'rm -rf "$content"' EXIT
cp "$root/data"/* "$content"
cd "$content"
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
click "$main" 84 492
section=$(visible_window "Вооруженные силы")
# "О программе" is the second item of the menu bar.
click "$section" 100 10
capture_box_over "$section" "$shots/about-box.png"
rm 1.3.txt
# "История ", the second topic.
click "$section" 60 115
capture_box_over "$section" "$shots/error-box.png"
cp "$root/data/1.3.txt" .
# The find box over the armed forces' opening text: the words found in the pane, then in every
# topic.
press_in "$section" ctrl+f
# shellcheck disable=SC2086 # one keysym a word
xdotool key --delay 40 $words Return ctrl+shift+f
# The keys are taken in turn with no sign of the last; a second is ample.
sleep 1
capture "$section" "$shots/find-box.png"
close_section "$section"
press_in "$main" alt+F4
wait "$viewer_pid"
ls -l "$shots"
