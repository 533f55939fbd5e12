#!/bin/sh
# Builds the Debian package as a distribution does, source and binaries: a copy of the source
# tree's files is made at DESTINATION/rossiya and released there as a commit of its own, whose
# orig tarball `make dist` makes; dpkg-buildpackage then builds from that tarball and debian/, so
# that the packages land in DESTINATION. OPTIONS are added to DEB_BUILD_OPTIONS.
# Usage: build_package.sh SOURCE_DIRECTORY DESTINATION [OPTIONS]
set -eu
source=$1
destination=$2
options=${3:-}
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

# The release: those files committed in a repository beside the copy, dated as the changelog.
GIT_DIR=$destination/release.git
GIT_WORK_TREE=$destination/rossiya
export GIT_DIR GIT_WORK_TREE
date="@$(dpkg-parsechangelog --show-field Timestamp)"
git init --quiet
git add .
GIT_AUTHOR_DATE=$date GIT_COMMITTER_DATE=$date git -c user.name=Rossiya \
    -c user.email=rossiya@example.org commit --quiet --no-verify --message=release
make --silent dist DIST_DIR="$destination"
unset GIT_DIR GIT_WORK_TREE

if ! DEB_BUILD_OPTIONS="parallel=4 $options" dpkg-buildpackage -us -uc >../build.log 2>&1; then
    tail -n 40 ../build.log >&2
    echo "FAIL: dpkg-buildpackage, whose output is in $destination/build.log" >&2
    exit 1
fi
echo "PASS: built $(cd .. && echo *.dsc *.deb)"
