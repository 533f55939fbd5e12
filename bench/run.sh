#!/bin/bash
# Makes the benchmark inputs in a temporary folder, checks them, runs every benchmark and prints
# each target as a ratio of medians from the same run. Usage: bench/run.sh <build directory>
set -euo pipefail

build=$(realpath "${1:?usage: bench/run.sh <build directory>}")
source_dir=$(realpath "$(dirname "$0")/..")
bench="$build/bench"
x_session="$source_dir/tools/x-session.sh"
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$inputs/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
repeat=(--benchmark_repetitions=20 --benchmark_report_aggregates_only=true
        --benchmark_enable_random_interleaving=true --benchmark_out_format=csv)

# The real ImageMagick, not a wrapper that might stand in for it.
magick=/usr/bin/convert
size=4000x3000
# The main window's picture box: narrow rows, where a cost per row shows.
small=689x465
if [[ ! -x $magick ]]; then
    echo "bench/run.sh makes its pictures with ImageMagick: apt-get install imagemagick" >&2
    exit 1
fi

field() { # <file> <offset> <u2|u4>: a little-endian header field
    od -An -t "$3" -j "$2" -N "${3#u}" "$1" | tr -d ' '
}

expect_layout() { # <file> <bits per pixel> <compression>
    local bits compression
    bits=$(field "$1" 28 u2) compression=$(field "$1" 30 u4)
    if [[ $bits != "$2" || $compression != "$3" ]]; then
        echo "$1: ImageMagick wrote $bits bits, compression $compression; wanted $2, $3" >&2
        exit 1
    fi
}

make_pictures() {
    cd "$inputs"
    mkdir ref
    "$magick" -size $size xc: +noise Random -depth 8 noise.png
    "$magick" -size $size xc:'#3060a0' +antialias -fill '#d02020' -draw 'rectangle 0,1000 3999,1999' \
        -fill white -draw 'circle 2000,1500 2000,2600' -fill '#20a040' \
        -draw 'polygon 300,300 1500,200 900,2800' flat.png
    # More than 16 colours, or ImageMagick writes 4 bits a pixel.
    local discs=() i
    for i in $(seq 0 23); do
        discs+=(-fill "rgb($((i * 10)),$((255 - i * 10)),$((i * 37 % 256)))"
                -draw "circle $((150 + i * 160)),2850 $((150 + i * 160)),2920")
    done
    "$magick" flat.png +antialias "${discs[@]}" flat8.png
    "$magick" noise.png -type TrueColor -compress None BMP3:noise-24.bmp
    "$magick" noise.png -alpha set -type TrueColorAlpha BMP:noise-32.bmp
    "$magick" noise.png -define bmp:subtype=RGB565 BMP:noise-565.bmp
    "$magick" noise.png -define bmp:subtype=RGB555 BMP:noise-555.bmp
    "$magick" noise.png -posterize 6 -type Palette -compress None BMP3:noise-8.bmp
    "$magick" noise.png -posterize 6 -type Palette -compress RLE BMP3:noise-rle8.bmp
    "$magick" noise.png -posterize 2 -type Palette -compress None BMP3:noise-4.bmp
    "$magick" noise.png -monochrome -type Bilevel -compress None BMP3:noise-1.bmp
    "$magick" -size $small xc: +noise Random -depth 8 small.png
    "$magick" small.png -type TrueColor -compress None BMP3:small-noise-24.bmp
    "$magick" small.png -alpha set -type TrueColorAlpha BMP:small-noise-32.bmp
    "$magick" small.png -posterize 6 -type Palette -compress None BMP3:small-noise-8.bmp
    "$magick" small.png -posterize 2 -type Palette -compress None BMP3:small-noise-4.bmp
    "$magick" small.png -monochrome -type Bilevel -compress None BMP3:small-noise-1.bmp
    "$magick" flat8.png -type Palette -compress None BMP3:ref/flat-8.bmp
    "$magick" flat8.png -type Palette -compress RLE BMP3:flat-rle8.bmp
    "$magick" flat.png -type Palette -compress None BMP3:ref/flat-4.bmp
    # ImageMagick codes only RLE8; our own coder makes the RLE4 files.
    "$bench/bench_prepare" rle4 noise-4.bmp noise-rle4.bmp
    "$bench/bench_prepare" rle4 ref/flat-4.bmp flat-rle4.bmp
    rm noise.png flat.png flat8.png small.png

    expect_layout noise-24.bmp 24 0
    expect_layout noise-32.bmp 32 3
    expect_layout noise-565.bmp 16 3
    expect_layout noise-555.bmp 16 3
    expect_layout noise-8.bmp 8 0
    expect_layout ref/flat-8.bmp 8 0
    expect_layout noise-rle8.bmp 8 1
    expect_layout flat-rle8.bmp 8 1
    expect_layout noise-4.bmp 4 0
    expect_layout noise-1.bmp 1 0
    expect_layout small-noise-24.bmp 24 0
    expect_layout small-noise-32.bmp 32 3
    expect_layout small-noise-8.bmp 8 0
    expect_layout small-noise-4.bmp 4 0
    expect_layout small-noise-1.bmp 1 0
    expect_layout ref/flat-4.bmp 4 0
    expect_layout noise-rle4.bmp 4 2
    expect_layout flat-rle4.bmp 4 2
}

check_pictures() {
    cd "$inputs"
    local check="$bench/bench_prepare"
    "$check" same noise-32.bmp noise-24.bmp
    "$check" same noise-rle8.bmp noise-8.bmp
    "$check" same flat-rle8.bmp ref/flat-8.bmp
    "$check" same noise-rle4.bmp noise-4.bmp
    "$check" same small-noise-32.bmp small-noise-24.bmp
    "$check" same flat-rle4.bmp ref/flat-4.bmp
    for file in *.bmp ref/*.bmp; do "$check" agrees "$file"; done
}

make_texts() {
    "$bench/bench_prepare" text "$inputs/text-a.txt" 8388608 1
    "$bench/bench_prepare" text "$inputs/text-b.txt" 8388608 2
}

# The fonts the font-bound benchmarks run on: "bare", DejaVu and Liberation alone (the faces the
# program names), and "desktop", every face the machine has, as a desktop's fonts-noto and
# fonts-symbola give it. The bare set is a fontconfig file of its own listing those two folders.
font_sets=(bare desktop)
bare_fonts="$inputs/bare-fonts.conf"
cat >"$bare_fonts" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$inputs/font-cache</cachedir>
</fontconfig>
CONF
# A Russian desktop's locale, which the toolkit and fontconfig read even where it is not
# generated: in the C locale they look through fewer faces for a character.
export LANG=ru_RU.UTF-8

on_fonts() { # <bare|desktop> <command>...
    local set=$1
    shift
    if [[ $set == bare ]]; then
        FONTCONFIG_FILE="$bare_fonts" "$@"
    else
        env -u FONTCONFIG_FILE "$@"
    fi
}

check_fonts() {
    local bare desktop
    bare=$(on_fonts bare fc-list | wc -l) desktop=$(on_fonts desktop fc-list | wc -l)
    echo "Font faces: bare $bare, desktop $desktop"
    if ((desktop < 1000)); then
        echo "bench/run.sh: the desktop set has $desktop faces; install a desktop's fonts" \
            "(tools/install-deps.sh bench)" >&2
        exit 1
    fi
}

run_benchmarks() {
    "$bench/bench_content" "$inputs" "${repeat[@]}" --benchmark_min_time=0.2 \
        --benchmark_out="$inputs/content.csv"
    local set
    for set in "${font_sets[@]}"; do
        # Five repetitions of the pane's benchmarks: each worst text is timed three times in
        # each, and there are 150 of them.
        on_fonts "$set" "$bench/bench_memo" "$inputs" "${repeat[@]}" --benchmark_repetitions=5 \
            --benchmark_out="$inputs/memo-$set.csv"
        on_fonts "$set" "$bench/bench_find" "$source_dir/data" "$inputs" "${repeat[@]}" \
            --benchmark_out="$inputs/find-$set.csv"
        on_fonts "$set" "$bench/bench_topics" "$source_dir/data" "${repeat[@]}" \
            --benchmark_out="$inputs/topics-$set.csv"
        # The whole programs on a desktop's X server, with its window manager; the viewer also
        # at 200 %, where its scale is held to fit the screen.
        (cd "$source_dir/data" &&
            on_fonts "$set" "$x_session" env QT_QPA_PLATFORM=xcb "$bench/bench_process" \
                rossiya="$bench/rossiya_probe" rossiya@192="$bench/rossiya_probe" \
                picture="$bench/picture_window" minimal="$bench/minimal_window" "${repeat[@]}" \
                --benchmark_repetitions=40 --benchmark_out="$inputs/process-$set.csv")
    done
}

# CPU time a process and its threads have had, in nanoseconds.
cpu_ns() { # <pid>
    cat "/proc/$1/task/"*/schedstat | awk '{ total += $1 } END { print total }'
}

# CPU time of a process over 10 s with no input: clock ticks (user + system) and milliseconds.
# The measuring starts 6 s after the windows opened, once the caret of the focused pane has
# stopped blinking, 5 s after the last input as on Windows.
idle_cpu() { # <program and arguments>
    (cd "$source_dir/data" && exec "$@" >/dev/null 2>&1) &
    local pid=$! ticks ns
    sleep 6
    ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat") ns=$(cpu_ns $pid)
    sleep 10
    ticks=$(($(awk '{ print $14 + $15 }' "/proc/$pid/stat") - ticks)) ns=$(($(cpu_ns $pid) - ns))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ticks ticks ($(awk -v ns=$ns 'BEGIN { printf "%.2f ms, %.5f%% of the wall time", ns / 1e6, ns / 1e8 }'))"
}

# idle_cpu in an X session of its own, with the window manager.
idle_cpu_on_x() { # <program and arguments>
    "$x_session" env QT_QPA_PLATFORM=xcb source_dir="$source_dir" \
        bash -c "$(declare -f cpu_ns idle_cpu); idle_cpu \"\$@\"" idle_cpu "$@"
}

report_idle() {
    local probe="$bench/rossiya_probe" picture="$bench/picture_window"
    echo "Idle for 10 s, main and section window open; CPU time (ticks of 1/$(getconf CLK_TCK) s):"
    echo "  offscreen: viewer $(idle_cpu "$probe" idle), picture program $(idle_cpu "$picture" show)"
    echo "  X server:  viewer $(idle_cpu_on_x "$probe" idle)," \
        "picture program $(idle_cpu_on_x "$picture" show)"
}

# What each section window added to the resident memory when it was shown and its topics loaded.
report_window_memory() {
    echo "Resident memory of the viewer, every section window shown and its topics loaded once:"
    (cd "$source_dir/data" && "$x_session" env QT_QPA_PLATFORM=xcb "$bench/rossiya_probe" tour) |
        sed 's/^/  /'
}

# Each target: the median of the first benchmark over that of the second, and the bound.
report_ratios() {
    local set files=("$inputs/content.csv")
    for set in "${font_sets[@]}"; do
        files+=("$inputs/memo-$set.csv" "$inputs/find-$set.csv" "$inputs/topics-$set.csv"
            "$inputs/process-$set.csv")
    done
    awk -F, -f "$source_dir/bench/ratios.awk" "${files[@]}"
}

# The largest picture the reader takes, made and read in processes of their own, so that
# nothing else has raised the peak.
report_picture_memory() {
    "$bench/bench_prepare" largest "$inputs/largest.bmp"
    echo "Peak memory of the largest picture's load:"
    echo "  $("$bench/bench_picture_memory" "$inputs/largest.bmp")"
    rm "$inputs/largest.bmp"
}

check_fonts
make_pictures
check_pictures
make_texts
run_benchmarks
report_ratios
report_picture_memory
report_window_memory
report_idle
