#!/bin/sh
# Makes the program icon's PNG (for the desktop) and ICO (for Windows) from its source,
# rossiya.xpm. Run it after changing the XPM, and commit what it makes.
set -eu
cd "$(dirname "$0")"
convert rossiya.xpm -strip png8:rossiya.png
convert rossiya.xpm -colors 16 -type PaletteAlpha rossiya.ico
