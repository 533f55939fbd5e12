#!/bin/sh
# Debian's checks of the built packages: no error and no warning (an override only with its
# reason, in debian/rossiya.lintian-overrides).
# Usage: tst_lintian.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
require lintian lintian
changes=$(built_packages "$1")
lintian --fail-on error,warning --info "$changes"
echo "PASS: lintian finds no error and no warning"
