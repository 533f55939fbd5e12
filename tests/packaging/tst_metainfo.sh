#!/bin/sh
# What software centres read, as the package installs it: the AppStream metainfo, with the
# desktop entry and the icon it names, valid without looking anything up on the network; its
# release, and the manual page's, are the changelog's latest.
# Usage: tst_metainfo.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
require appstreamcli appstream
require desktop-file-validate desktop-file-utils
built_packages "$1" >/dev/null
tree=$1/rossiya/debian/rossiya
appstreamcli validate-tree --no-net "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
echo "PASS: the metainfo and the desktop entry are valid"

changelog=$1/rossiya/debian/changelog
version=$(dpkg-parsechangelog --file "$changelog" --show-field Version)
day=$(date --utc --date="@$(dpkg-parsechangelog --file "$changelog" --show-field Timestamp)" +%F)
failures=0
expect_line() { # what file line
    if grep -qF "$3" "$2"; then
        echo "PASS: $1"
    else
        echo "FAIL: $1: no line '$3' in $2" >&2
        failures=$((failures + 1))
    fi
}
expect_line "the metainfo's release is the changelog's" \
    "$tree"/usr/share/metainfo/*.metainfo.xml "<release version=\"$version\" date=\"$day\"/>"
for page in man/Rossiya.1 man/ru/Rossiya.1; do
    expect_line "the release of $page is the changelog's" \
        "$1/rossiya/$page" ".TH ROSSIYA 1 $day \"Rossiya $version\""
done
[ "$failures" -eq 0 ]
