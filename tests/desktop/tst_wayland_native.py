"""The viewer in a Wayland session without an X display (run it through tools/wayland-session.sh
--no-x11): it runs as a Wayland client, silently, and is read and driven over AT-SPI, since no X
tool reaches a Wayland window: the main window, a section window shown by its button and by
another section's menu, a topic loaded, the about box opened and closed, and the exit menu item
ending it with status 0.

Usage: tst_wayland_native.py VIEWER CONTENT_DIRECTORY
"""

import os
import subprocess
import sys

import pyatspi

import tst_atspi as atspi
from tst_atspi import descendant, eventually, expect, frame, press, wait_for


def check_about_box(app, section):
    """The about box of the section window, opened from the keyboard (a press over AT-SPI would
    wait for the modal box to close) and closed by its button."""
    # The keys go to the compositor's own X server, which hands them to the active window: on a
    # busy machine the compositor may not have made the new window active yet.
    wait_for("the section window active",
             lambda: section.getState().contains(pyatspi.STATE_ACTIVE))
    subprocess.run(["xdotool", "key", "F10", "Right", "Return"], check=True,
                   env=dict(os.environ, DISPLAY=os.environ["ROSSIYA_HOST_DISPLAY"]))
    box = wait_for("the about box", lambda: next(
        (node for node in app if node.name == "Rossiya"), None))
    press(pyatspi.findDescendant(box, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    expect("the about box closed by its button",
           eventually(lambda: not any(node.name == "Rossiya" for node in app)), True)


def main(viewer, content):
    expect("the session has no X display", "DISPLAY" in os.environ, False)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([viewer], cwd=content, env=environment,
                               stderr=subprocess.PIPE, text=True)
    app = wait_for("the viewer on the accessibility bus", atspi.application)
    main_window = wait_for("the main window", lambda: frame(app, "Российская Федерация"))
    press(descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, "Вооруженные силы"))
    section = wait_for("the armed forces window", lambda: frame(app, "Вооруженные силы"))
    press(descendant(section, pyatspi.ROLE_LABEL, "История"))
    expect("a topic loads its text",
           eventually(lambda: atspi.pane_text(section).startswith("История")), True)
    check_about_box(app, section)
    press(descendant(section, pyatspi.ROLE_MENU_ITEM, "Войны"))
    wait_for("the military actions window", lambda: frame(app, "Военные действия"))
    wars = frame(app, "Военные действия")
    press(descendant(wars, pyatspi.ROLE_MENU_ITEM, "Выход"))
    expect("Выход ends the program with status 0", process.wait(timeout=10), 0)
    expect("nothing on the error output", process.stderr.read(), "")
    print(f"{atspi.passes} passed, {atspi.failures} failed")
    return 0 if atspi.failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
