#!/usr/bin/env bash
# Regenerates the eight bundled pictures in data/ and checks every file.
#
# Needs (installs nothing itself):
#   node + npm        Debian: nodejs npm; then `npm ci` in this folder
#   rsvg-convert      Debian: librsvg2-bin
#   convert, identify, compare   Debian: imagemagick
#   python3           standard library only
#   fc-list           Debian: fontconfig
#   DejaVu fonts      Debian: fonts-dejavu-core (fonts-dejavu-extra for the condensed face)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
data="$root/data"

missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)"); }
need node nodejs
need rsvg-convert librsvg2-bin
need convert imagemagick
need identify imagemagick
need compare imagemagick
need python3 python3
need fc-list fontconfig
if [ ${#missing[@]} -gt 0 ]; then
    echo "make-pictures.sh: missing tools:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
for mod in world-atlas topojson-client d3-geo; do
    if [ ! -d "$here/node_modules/$mod" ]; then
        echo "make-pictures.sh: node package $mod is not installed; run 'npm ci' in tools/pictures" >&2
        exit 1
    fi
done
fonts="$(fc-list : family 2>/dev/null || true)"
if [[ "$fonts" != *"DejaVu Sans"* ]]; then
    echo "make-pictures.sh: the DejaVu fonts are missing (Debian package fonts-dejavu-core)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

node "$here/map.mjs" > "$work/russia.svg"
node "$here/symbols.mjs" "$work"

# name of the output, SVG source, layout, colours for palette layouts
pictures=(
    "Russia.bmp russia     rgb24         -"
    "Flag.bmp   flag       pal4          16"
    "Gerb.bmp   gerb       rgb24         -"
    "Gimn.bmp   gimn       rgb32         -"
    "Vorel.bmp  vorel      rgb24         -"
    "7.bmp      government rgb24-topdown -"
    "6.bmp      deputies   rle8          64"
    "5.bmp      timeline   pal8          256"
)

mkdir -p "$data"
for entry in "${pictures[@]}"; do
    read -r out src layout colours <<<"$entry"
    rsvg-convert "$work/$src.svg" -o "$work/$src.png"
    reduce=()
    if [ "$colours" != "-" ]; then reduce=(+dither -colors "$colours"); fi
    convert "$work/$src.png" -background white -alpha remove -alpha off "${reduce[@]}" -depth 8 "ppm:$work/$src.ppm"
    python3 "$here/bmp_write.py" "$layout" "$work/$src.ppm" "$data/$out"

    # check: our own reader, ImageMagick's size and a pixel-exact comparison
    python3 "$here/bmp_check.py" "$data/$out" "$work/$src.ppm"
    want="$(identify -format '%wx%h' "$work/$src.png")"
    got="$(identify -format '%wx%h' "$data/$out")"
    if [ "$want" != "$got" ]; then
        echo "make-pictures.sh: $out is $got, expected $want" >&2
        exit 1
    fi
    diff="$(compare -metric AE "$data/$out" "$work/$src.ppm" null: 2>&1 || true)"
    if [ "$diff" != "0" ]; then
        echo "make-pictures.sh: $out differs from its source raster in $diff pixels" >&2
        exit 1
    fi
done
echo "make-pictures.sh: wrote ${#pictures[@]} pictures to data/"
