#!/bin/sh
# What software centres read, as the package installs it: the AppStream metainfo, with the
# desktop entry and the icon it names, valid without looking anything up on the network.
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
