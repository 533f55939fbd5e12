"""What a screen reader reads of the viewer over AT-SPI, in an X session with a D-Bus session
bus of its own: the windows, controls and texts, and the actions it can take on them.

Usage: tst_atspi.py VIEWER CONTENT_DIRECTORY (run through tools/x-session.sh and dbus-run-session)
"""

import os
import shutil
import subprocess
import sys
import time

# A missing tool skips the test, with the reason; CTest reads status 77 as skipped.
try:
    import pyatspi
except ImportError:
    print("SKIP: pyatspi is missing (Debian package python3-pyatspi)")
    sys.exit(77)
if shutil.which("xdotool") is None:
    print("SKIP: xdotool is missing (Debian package xdotool)")
    sys.exit(77)

passes = 0
failures = 0


def expect(what, actual, expected):
    global passes, failures
    if actual == expected:
        passes += 1
        print(f"PASS: {what}")
    else:
        failures += 1
        print(f"FAIL: {what}: got {actual!r}, expected {expected!r}")


def eventually(find):
    """The first true answer of find(), asked until it comes, within a bound; else None."""
    for _ in range(400):
        found = find()
        if found:
            return found
        time.sleep(0.025)
    return None


def wait_for(what, find):
    """What the rest of the test needs: its absence ends the test."""
    found = eventually(find)
    if not found:
        raise AssertionError(f"never came: {what}")
    return found


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rossiya":
            return app
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(
        root, lambda node: node.getRole() == role and node.name == name)


def frame(app, caption):
    for window in app:
        if window.getRole() == pyatspi.ROLE_FRAME and window.name == caption:
            return window
    return None


def press(node):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def pane_text(window):
    pane = pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_TEXT)
    text = pane.queryText()
    return text.getText(0, text.characterCount)


def centre_x(node):
    component = node.queryComponent()
    x, _ = component.getPosition(pyatspi.DESKTOP_COORDS)
    width, _ = component.getSize()
    return x + width / 2


def check_about_box(app, section):
    """The about box: its one button centred below the text."""
    # From the keyboard: a press over AT-SPI would wait for the modal box to close.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Вооруженные силы$",
                    "windowactivate", "--sync", "key", "F10", "Right", "Return"], check=True)
    box = wait_for("the about box", lambda: next(
        (window for window in app if window.name == "Rossiya"), None))
    button = pyatspi.findDescendant(box, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    expect("the about box's button is centred", abs(centre_x(button) - centre_x(box)) <= 2, True)
    press(button)


def open_pop_up_menu(app):
    return next((window for window in app if window.getRole() == pyatspi.ROLE_POPUP_MENU), None)


def check_pane_menu(app, section):
    """The pane's right-click menu, opened with a real click, among the program's windows."""
    pane = pyatspi.findDescendant(section, lambda node: node.getRole() == pyatspi.ROLE_TEXT)
    x, y = pane.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + 40), str(y + 40), "click", "3"], check=True)
    menu = wait_for("the pane's menu", lambda: open_pop_up_menu(app))
    # An item's name carries its shortcut after a tab, as the menu draws it.
    items = [item.name.split("\t")[0] for item in menu if item.getRole() == pyatspi.ROLE_MENU_ITEM]
    expect("the pane's menu reads its items, in Russian", items[-3:],
           ["Вставить", "Удалить", "Выделить всё"])
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    expect("the pane's menu leaves the program's windows once closed",
           eventually(lambda: open_pop_up_menu(app) is None), True)


def main(viewer, content):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([viewer], cwd=content, env=environment)
    app = wait_for("the viewer on the accessibility bus", application)
    main_window = wait_for("the main window", lambda: frame(app, "Российская Федерация"))
    expect("the map is a named image",
           descendant(main_window, pyatspi.ROLE_IMAGE, "Image1") is not None, True)
    button = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, "Вооруженные силы")
    expect("the section buttons are named buttons", button is not None, True)

    press(button)
    section = wait_for("the armed forces window", lambda: frame(app, "Вооруженные силы"))
    topic = descendant(section, pyatspi.ROLE_LABEL, "Командование")
    expect("a topic label is read by its caption", topic is not None, True)
    press(topic)
    expect("pressing the topic label shows its text in the pane",
           eventually(lambda: pane_text(section).startswith("Командование")), True)
    expect("the menu bar is there",
           descendant(section, pyatspi.ROLE_MENU_ITEM, "О программе") is not None, True)
    separator = pyatspi.findDescendant(section, lambda node: node.getRole() == pyatspi.ROLE_SEPARATOR)
    expect("the menu's separator reads as nothing", separator.name if separator else None, "")
    expect("the reading pane is named",
           descendant(section, pyatspi.ROLE_TEXT, "Memo1") is not None, True)
    check_pane_menu(app, section)
    check_about_box(app, section)

    press(descendant(section, pyatspi.ROLE_MENU_ITEM, "Выход"))
    expect("the exit menu item ends the program with status 0", process.wait(timeout=10), 0)
    print(f"{passes} passed, {failures} failed")
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
