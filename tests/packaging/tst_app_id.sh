#!/bin/sh
# The configure-time check of the application ID (desktop/app_id.cmake): it takes the names that
# freedesktop.org's desktop entry format and AppStream both take, and stops on the rest, among them
# what site addresses used to give.
# Usage: tst_app_id.sh SOURCE_DIRECTORY
set -eu
check=$(mktemp)
trap 'rm -f "$check"' EXIT
cat >"$check" <<SCRIPT
include("$1/desktop/app_id.cmake")
rossiya_check_app_id("\${ID}")
SCRIPT

# Letters enough to pass the 255 that D-Bus allows a name.
long=$(printf 'a%.0s' $(seq 250))
failures=0
while read -r expected id; do
    if cmake -DID="$id" -P "$check" >/dev/null 2>&1; then verdict=taken; else verdict=refused; fi
    if [ "$verdict" = "$expected" ]; then
        echo "PASS: '$id' $verdict"
    else
        echo "FAIL: '$id' $verdict, expected $expected" >&2
        failures=$((failures + 1))
    fi
done <<CASES
taken org.example.rossiya
taken org.example.Rossiya
taken io.github.some_owner.rossiya
taken ru.site2.Rossiya.Viewer
refused example.Rossiya
refused ru.2gis.Rossiya
refused org.example-site.Rossiya
refused org..Rossiya
refused org.example.Rossiya.
refused com/owner/rossiya.github.Rossiya
refused org.example.https://www.Rossiya
refused org.example.Россия
refused org.$long.Rossiya
CASES
[ "$failures" -eq 0 ]
