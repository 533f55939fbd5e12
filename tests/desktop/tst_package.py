"""The Debian package as a user gets it: built by dpkg-buildpackage (the test package_build),
installed with apt, the viewer started the way its desktop entry says, then the package purged.
It changes the machine it runs on, so it runs only when asked: ROSSIYA_INSTALL_PACKAGE=yes.
    tst_package.py [--wm NAME] PACKAGE_BUILD APP_ID
"""

import glob
import os
import re
import shlex
import subprocess

from support import desktop_test, report, viewer, windows
from support.report import check, expect
from support.user import press_in
from support.viewer import BOX_CAPTION, MAIN_CAPTION

# What the viewer loads at run time without linking it: the faces, and Qt's Russian texts, without
# which it runs too.
RUN_TIME_PACKAGES = [("Depends", "fonts-dejavu-core"), ("Depends", "fonts-liberation2"),
                     ("Recommends", "qt6-translations-l10n")]
ICON_SIZES = [32, 48, 64, 128, 256]
APT = {"DEBIAN_FRONTEND": "noninteractive"}


def output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def installed(package):
    return "ok installed" in output("dpkg-query", "-W", "-f=${Status}", package)


def skip_unless_asked():
    if os.environ.get("ROSSIYA_INSTALL_PACKAGE") != "yes":
        report.skip("installs the package on this machine, so runs only with "
                    "ROSSIYA_INSTALL_PACKAGE=yes")
    if os.getuid() != 0:
        report.skip("installing a package needs root")
    if installed("rossiya"):
        report.skip("rossiya is installed on this machine already, to leave it as it is")


def built_package(build):
    found = glob.glob(os.path.join(build, "rossiya_*.deb"))
    if not found:
        report.skip("no package was built, see the test package_build")
    return found[0]


def apt_get(*arguments):
    subprocess.run(["apt-get", "-y", "-qq", *arguments], env=dict(os.environ, **APT),
                   stdout=subprocess.DEVNULL, check=True)


def check_contents(deb):
    listing = output("dpkg-deb", "-c", deb)
    expect("the package holds the content",
           len(re.findall(r"usr/share/rossiya/.", listing)), 33)
    for field, package in RUN_TIME_PACKAGES:
        check(f"the package's {field} names {package}",
              package in output("dpkg-deb", "--field", deb, field))
    # Read from the package: a minimal system may be set to leave manual pages out.
    check("the package holds the manual page", "./usr/share/man/man1/Rossiya.1.gz" in listing)


def check_installed_files(app_id):
    entry = f"/usr/share/applications/{app_id}.desktop"
    expect("the desktop entry is valid",
           subprocess.run(["desktop-file-validate", entry]).returncode, 0)
    for size in ICON_SIZES:
        icon = f"/usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
        expect(f"icon {icon} installed, {size} pixels square",
               output("identify", "-format", "%wx%h", icon), f"{size}x{size}")
    check("scalable icon installed",
          os.path.isfile(f"/usr/share/icons/hicolor/scalable/apps/{app_id}.svg"))
    return entry


def entry_field(entry, name):
    with open(entry) as file:
        return next(line.split("=", 1)[1].strip() for line in file
                    if line.startswith(f"{name}="))


def check_started_from_menu(entry):
    process = viewer.start_command(shlex.split(entry_field(entry, "Exec")),
                                   entry_field(entry, "Path"))
    main = windows.visible_window(MAIN_CAPTION)
    check("started from the menu, the viewer finds its content", not windows.is_shown(BOX_CAPTION))
    press_in(main, "alt+F4")
    viewer.expect_ended("the installed viewer ends with status 0", process)


def install_and_purge(build, app_id):
    skip_unless_asked()
    deb = built_package(build)
    check_contents(deb)
    try:
        apt_get("install", "--no-install-recommends", deb)
        entry = check_installed_files(app_id)
        check_started_from_menu(entry)
        apt_get("purge", "rossiya")
        check("purging the package leaves nothing", not any(os.path.exists(path) for path in (
            "/usr/bin/Rossiya", "/usr/share/rossiya", entry, "/usr/share/doc/rossiya")))
    finally:
        subprocess.run(["dpkg", "--purge", "rossiya"], capture_output=True)


STEPS = [("the package installed, started from its entry, and purged", install_and_purge)]

if __name__ == "__main__":
    desktop_test.main(STEPS)
