#!/bin/sh
# The Debian package as a user gets it: made by CPack, installed with apt, the viewer started
# the way its desktop entry says (run this through tools/x-session.sh), then the package removed.
# It changes the machine it runs on, so it runs only when asked: ROSSIYA_INSTALL_PACKAGE=yes.
# Usage: tst_package.sh BUILD_DIRECTORY
set -eu
build=$1
. "$(dirname "$0")/x11-checks.sh"

if [ "${ROSSIYA_INSTALL_PACKAGE:-}" != yes ]; then
    echo "installs the package on this machine, so runs only with ROSSIYA_INSTALL_PACKAGE=yes: skipped"
    exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "installing a package needs root: skipped"
    exit 77
fi
if dpkg-query -W -f='${Status}' rossiya 2>/dev/null | grep -q "ok installed"; then
    echo "rossiya is installed on this machine already: skipped, to leave it as it is"
    exit 77
fi

packages=$(mktemp -d)
trap 'rm -rf "$packages"; dpkg --purge rossiya >/dev/null 2>&1 || true' EXIT
cpack -G DEB -B "$packages" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(echo "$packages"/rossiya_*.deb)
expect_equal "the package holds the content" "$(dpkg-deb -c "$deb" | grep -c 'usr/share/rossiya/.')" 33

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
entry=/usr/share/applications/rossiya.desktop
expect_equal "the desktop entry is valid" "$(desktop-file-validate "$entry" && echo valid)" valid
for icon in 32x32/apps/rossiya.png scalable/apps/rossiya.svg; do
    expect_equal "icon $icon installed" "$(test -f "/usr/share/icons/hicolor/$icon" && echo yes)" yes
done

directory=$(sed -n 's/^Path=//p' "$entry")
command=$(sed -n 's/^Exec=//p' "$entry")
# shellcheck disable=SC2086 # Exec is a command line
(cd "$directory" && exec $command) &
viewer_pid=$!
main=$(visible_window "Российская Федерация")
expect_equal "started from the menu, the viewer finds its content" \
    "$(xdotool search --onlyvisible --name '^Rossiya$' || echo "no error box")" "no error box"
press_in "$main" alt+F4
status=0
wait "$viewer_pid" || status=$?
expect_equal "the installed viewer ends with status 0" "$status" 0

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq rossiya >/dev/null
expect_equal "removing the package leaves nothing" \
    "$(ls -d /usr/bin/Rossiya /usr/share/rossiya "$entry" 2>/dev/null || echo nothing)" nothing
summary
