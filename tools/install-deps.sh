#!/bin/sh
# Installs the Debian packages that a purpose needs, where missing, as root or through sudo.
#   tools/install-deps.sh PURPOSE...
#     run          build the viewer and run it; every other purpose includes it
#     test         the suites, the real-window ones and the package's too (also for sanitize)
#     bench        the benchmarks
#     fuzz         the fuzz targets, built with clang
#     screenshots  tools/screenshots.py
#     desktop-fonts  the fonts a desktop installs, on which continuous integration runs the suites
set -eu

# The compiler and build tools, Qt (which brings OpenGL's headers and its own tools), xcb for the
# window-manager hints Qt has no setting for, fontconfig for its configuration kept across a
# restart of the toolkit, Snowball's Russian stemmer for finding word forms, the free faces standing
# in for the layouts' Windows faces, and Qt's own texts in the program's language.
run="cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libfontconfig-dev libstemmer-dev
    fonts-dejavu-core fonts-liberation2 qt6-translations-l10n"
# An X session of the program's own (tools/x-session.sh): the virtual server, the window manager,
# and the tools that read and set the root window.
session="xvfb openbox x11-utils x11-xserver-utils"
# The real windows under each of four window managers, driven and read through Xlib's Python
# binding, a map compared with ImageMagick; what a screen reader reads, over a D-Bus session bus,
# and tst_on_screen's walk driven by xdotool; a GNOME session on
# Wayland, with and without XWayland, and Qt's Wayland platform; the Debian package, made the
# Debian way from a copy of the git tree's files, checked by lintian, its desktop entry and
# AppStream metainfo validated by AppStream's and Fedora's validators, its own tests run by
# autopkgtest (xvfb-run needs xauth); every file's licence checked with reuse.
test="$session xfwm4 metacity fluxbox python3-xlib xdotool imagemagick dbus at-spi2-core
    python3-pyatspi mutter xwayland qt6-wayland dpkg-dev debhelper git lintian desktop-file-utils
    appstream appstream-util autopkgtest xauth reuse"
# A desktop's fonts: KDE Plasma on Debian installs fonts-noto with what it recommends (about 2 600
# faces), and Debian's desktop task fonts-symbola.
desktop_fonts="fonts-noto fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra
    fonts-noto-mono fonts-noto-cjk fonts-noto-cjk-extra fonts-noto-color-emoji fonts-noto-unhinted
    fonts-symbola"
# Google Benchmark, and ImageMagick for the pictures the benchmarks read; start-up is timed in an
# X session, watching the window's drawing through the DAMAGE extension; the figures that fonts
# change are taken on a desktop's fonts and on DejaVu and Liberation alone, listed by fontconfig.
bench="$session pkg-config libbenchmark-dev libxcb-damage0-dev imagemagick fontconfig
    $desktop_fonts"
# libFuzzer comes with clang's runtime libraries.
fuzz="clang libclang-rt-14-dev"
# The windows driven and read through the desktop tests' harness (its buses and Xlib's binding),
# the pictures made small with ImageMagick and optipng.
screenshots="$session dbus at-spi2-core python3-xlib python3-pyatspi imagemagick optipng"

if [ $# -eq 0 ]; then
    echo "usage: tools/install-deps.sh run|test|bench|fuzz|screenshots|desktop-fonts..." >&2
    exit 2
fi
packages=$run
for purpose in "$@"; do
    case $purpose in
    run) ;;
    test) packages="$packages $test" ;;
    bench) packages="$packages $bench" ;;
    fuzz) packages="$packages $fuzz" ;;
    screenshots) packages="$packages $screenshots" ;;
    desktop-fonts) packages="$packages $desktop_fonts" ;;
    *) echo "tools/install-deps.sh: unknown purpose $purpose" >&2; exit 2 ;;
    esac
done

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
