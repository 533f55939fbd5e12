#!/bin/sh
# Installs the Debian packages that building, running and testing the viewer need, if missing.
set -eu

packages="cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-base-dev-tools
    libgl-dev fonts-dejavu-core fonts-liberation2 libbenchmark-dev xvfb xauth openbox
    x11-utils x11-xserver-utils xdotool libxcb1-dev libxcb-damage0-dev dpkg-dev desktop-file-utils imagemagick optipng dbus
    at-spi2-core python3-pyatspi"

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
