#!/bin/sh
# Builds the Debian package as a distribution does: dpkg-buildpackage on a copy of the source
# tree's files, made at DESTINATION/rossiya, so that the packages land in DESTINATION.
# Usage: build_package.sh SOURCE_DIRECTORY DESTINATION
set -eu
source=$1
destination=$2
. "$(dirname "$0")/requirements.sh"
require git git
require dpkg-buildpackage dpkg-dev
require dh debhelper
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    skip "the source directory is no git checkout, so its own files are not known"

rm -rf "$destination"
mkdir -p "$destination/rossiya"
# The files git knows of, as they stand, and none of the build directories.
git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && tar --null --files-from=- --ignore-failed-read -cf -) |
    tar -x -C "$destination/rossiya"
cd "$destination/rossiya"
if ! DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -b -us -uc >../build.log 2>&1; then
    tail -n 40 ../build.log >&2
    echo "FAIL: dpkg-buildpackage, whose output is in $destination/build.log" >&2
    exit 1
fi
echo "PASS: built $(cd .. && echo *.deb)"
