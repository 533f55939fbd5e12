#!/bin/sh
# Two builds of the package from two different directories give the same files, byte for byte:
# the date comes from the changelog and the build path is mapped away. The second skips the
# suites (nocheck), which must change nothing either, and must run none of them.
# Usage: tst_reproducible.sh SOURCE_DIRECTORY FIRST_BUILD SECOND_BUILD
set -eu
source=$1
first=$2
second=$3
. "$(dirname "$0")/requirements.sh"
built_packages "$first" >/dev/null
# Another name at another depth, so that no path length or name can hide in the output.
elsewhere=$second/built/somewhere/else
"$(dirname "$0")/build_package.sh" "$source" "$elsewhere" nocheck

failures=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$elsewhere/$name"; then
        echo "PASS: $name is the same from both directories"
    else
        failures=$((failures + 1))
        echo "FAIL: $name differs between the two builds; the files inside that differ:" >&2
        dpkg-deb --info "$deb" md5sums >"$second/first.md5sums" 2>/dev/null || true
        dpkg-deb --info "$elsewhere/$name" md5sums >"$second/second.md5sums" 2>/dev/null || true
        diff "$second/first.md5sums" "$second/second.md5sums" >&2 || true
    fi
done
if grep -q "tests passed" "$elsewhere/build.log"; then
    failures=$((failures + 1))
    echo "FAIL: the build with nocheck ran the suites" >&2
else
    echo "PASS: the build with nocheck ran no suite"
fi
[ "$failures" -eq 0 ]
