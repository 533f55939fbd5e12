#!/bin/sh
# The package's build runs the suites that need no display (dh_auto_test), and every one passes:
# a build that ran none would pass just the same.
# Usage: tst_build_suites.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
built_packages "$1" >/dev/null
if ! grep -Eq '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$1/build.log"; then
    echo "FAIL: the build ran no suite, or not all passed; its output is in $1/build.log" >&2
    exit 1
fi
echo "PASS: the build ran its suites: $(grep -E '^100% tests passed' "$1/build.log")"
