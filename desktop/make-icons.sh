#!/bin/sh
# Makes the program icon's PNGs (for the desktop) and ICO (for Windows) from its sources: the
# 32 x 32 picture and the ICO from rossiya.xpm, the larger sizes from rossiya.svg (ImageMagick's
# convert, librsvg2-bin's rsvg-convert). Run it after changing a source, and commit what it makes.
set -eu
cd "$(dirname "$0")"
convert rossiya.xpm -strip png8:rossiya.png
convert rossiya.xpm -colors 16 -type PaletteAlpha rossiya.ico
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" rossiya.svg --output "rossiya-$size.png"
done
