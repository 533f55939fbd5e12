#!/bin/sh
# The package's own tests (debian/tests) as Debian's CI runs them, here on this machine with
# autopkgtest's null runner. It installs the package and what the tests need, so it runs only when
# asked, ROSSIYA_INSTALL_PACKAGE=yes, as root; the package is purged again.
# Usage: tst_autopkgtest.sh BUILD
set -eu
. "$(dirname "$0")/requirements.sh"
require autopkgtest autopkgtest
[ "${ROSSIYA_INSTALL_PACKAGE:-}" = yes ] ||
    skip "installs the package on this machine, so runs only with ROSSIYA_INSTALL_PACKAGE=yes"
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
if dpkg-query -W -f='${Status}' rossiya 2>/dev/null | grep -q "ok installed"; then
    skip "rossiya is installed on this machine already, and is left as it is"
fi
changes=$(built_packages "$1")

trap 'dpkg --purge rossiya rossiya-dbgsym >/dev/null 2>&1 || true' EXIT
autopkgtest --output-dir "$1/autopkgtest" "$changes" -- null
