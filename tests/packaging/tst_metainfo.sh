#!/bin/sh
# What software centres read, as the package installs it: the AppStream metainfo, with the
# desktop entry and the icon it names, valid without looking anything up on the network, by
# AppStream's own pedantic checks and by the ones Fedora's packaging runs; its release, and the
# manual pages', are the changelog's latest upstream version.
# Usage: tst_metainfo.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
require appstreamcli appstream
require appstream-util appstream-util
require desktop-file-validate desktop-file-utils
built_packages "$1" >/dev/null
tree=$1/rossiya/debian/rossiya
appstreamcli validate-tree --no-net --pedantic "$tree"
appstream-util validate-relax --nonet "$tree"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$tree"/usr/share/applications/*.desktop
echo "PASS: the metainfo and the desktop entry are valid"

changelog=$1/rossiya/debian/changelog
version=$(dpkg-parsechangelog --file "$changelog" --show-field Version)
version=${version%-*}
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
    "$tree"/usr/share/metainfo/*.metainfo.xml "<release version=\"$version\" date=\"$day\">"
for page in man/Rossiya.1 man/ru/Rossiya.1; do
    expect_line "the release of $page is the changelog's" \
        "$1/rossiya/$page" ".TH ROSSIYA 1 $day \"Rossiya $version\""
done
[ "$failures" -eq 0 ]
