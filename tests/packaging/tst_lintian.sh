#!/bin/sh
# Debian's checks of the built source and binary packages, pedantic ones included: no error and
# no warning (an override only with its reason, in debian/*lintian-overrides), but the one an
# initial upload gets until an ITP bug exists for it to close.
# Usage: tst_lintian.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
require lintian lintian
changes=$(built_packages "$1")
lintian --pedantic --info --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
    "$changes"
echo "PASS: lintian finds no error and no warning"
