#!/bin/sh
# The Debian package as a user gets it: built by dpkg-buildpackage (the test package_build),
# installed with apt, the viewer started the way its desktop entry says (run this through
# tools/x-session.sh), then the package purged. It changes the machine it runs on, so it runs
# only when asked: ROSSIYA_INSTALL_PACKAGE=yes.
# Usage: tst_package.sh PACKAGE_BUILD APP_ID
set -eu
build=$1
app_id=$2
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

deb=$(echo "$build"/rossiya_*.deb)
if [ ! -f "$deb" ]; then
    echo "no package was built, see the test package_build: skipped"
    exit 77
fi
trap 'dpkg --purge rossiya >/dev/null 2>&1 || true' EXIT
expect_equal "the package holds the content" "$(dpkg-deb -c "$deb" | grep -c 'usr/share/rossiya/.')" 33
# What the viewer loads at run time without linking it: the faces, and Qt's Russian texts, without
# which it runs too.
for relation in Depends:fonts-dejavu-core Depends:fonts-liberation2 \
    Recommends:qt6-translations-l10n; do
    field=${relation%%:*}
    package=${relation#*:}
    expect_contains "the package's $field names $package" \
        "$(dpkg-deb --field "$deb" "$field")" "$package"
done
# Read from the package: a minimal system may be set to leave manual pages out.
expect_contains "the package holds the manual page" "$(dpkg-deb -c "$deb")" \
    ./usr/share/man/man1/Rossiya.1.gz

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
entry=/usr/share/applications/$app_id.desktop
expect_equal "the desktop entry is valid" "$(desktop-file-validate "$entry" && echo valid)" valid
for size in 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    expect_equal "icon $icon installed, $size pixels square" \
        "$(identify -format %wx%h "$icon" 2>&1)" "${size}x$size"
done
expect_equal "scalable icon installed" \
    "$(test -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" && echo yes)" yes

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
expect_equal "purging the package leaves nothing" \
    "$(ls -d /usr/bin/Rossiya /usr/share/rossiya "$entry" /usr/share/doc/rossiya 2>/dev/null ||
        echo nothing)" nothing
summary
