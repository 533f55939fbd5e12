"""The viewer from the keyboard alone, with real key events (xdotool) in an X session, read back
over AT-SPI and from the X server: the focused button's mark, the menu bar reached by F10 and by
a lone Alt, its arrows, Enter and Esc, and the focus back in the pane afterwards.

Usage: tst_keyboard.py VIEWER CONTENT_DIRECTORY (run through tools/x-session.sh and dbus-run-session)
"""

import os
import subprocess
import sys

# tst_atspi first: it skips the test when a tool is missing.
import tst_atspi as atspi
from tst_atspi import descendant, eventually, expect, frame, wait_for

import pyatspi


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def x_window(caption):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def pane(window):
    return pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_TEXT)


def differing_pixels(before, after):
    """Pixels of an area of a window that differ clearly (beyond a shade) between two shots."""
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "25%", before, after, "null:"],
                            capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def shot(window, area, path):
    subprocess.run(["import", "-window", window, "-crop", area, "+repage", path], check=True)


def check_focus_mark(app, shots):
    main = wait_for("the main window", lambda: frame(app, "Российская Федерация"))
    first = descendant(main, pyatspi.ROLE_PUSH_BUTTON, "Вооруженные силы")
    expect("the first button has the focus at start", eventually(lambda: focused(first)), True)
    window = x_window("Российская Федерация")
    component = first.queryComponent()
    x, y = component.getPosition(pyatspi.WINDOW_COORDS)
    width, height = component.getSize()
    area = f"{width}x{height}+{x}+{y}"
    shot(window, area, f"{shots}/focused.png")
    keys("Tab")
    second = descendant(main, pyatspi.ROLE_PUSH_BUTTON, "Военные действия")
    wait_for("the focus on the second button", lambda: focused(second))
    shot(window, area, f"{shots}/unfocused.png")
    # A focus rectangle round the caption is some hundreds of pixels; a shade of the frame's
    # colour counts for none.
    changed = differing_pixels(f"{shots}/focused.png", f"{shots}/unfocused.png")
    expect("the focused button is plainly marked", changed >= 100, True)
    keys("shift+Tab")
    wait_for("the focus back on the first button", lambda: focused(first))


def check_menu_bar(app, way):
    section = frame(app, "Вооруженные силы")
    text = pane(section)
    wait_for("the pane focused", lambda: focused(text))
    first_menu = descendant(section, pyatspi.ROLE_MENU, "Россия") or \
        descendant(section, pyatspi.ROLE_MENU_ITEM, "Россия")
    keys(way)
    expect(f"{way}: the first menu highlighted", eventually(lambda: focused(first_menu)), True)
    keys("Escape")
    expect(f"{way}, Esc: the focus back in the pane", eventually(lambda: focused(text)), True)
    before = atspi.pane_text(section)
    keys("x")
    expect(f"{way}, Esc: a typed key reaches the pane",
           eventually(lambda: atspi.pane_text(section) != before), True)
    keys("BackSpace")


def main(viewer, content):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([viewer], cwd=content, env=environment)
    app = wait_for("the viewer on the accessibility bus", atspi.application)
    shots = subprocess.run(["mktemp", "-d"], capture_output=True, text=True).stdout.strip()
    check_focus_mark(app, shots)

    keys("Return")
    section = wait_for("the armed forces window", lambda: frame(app, "Вооруженные силы"))
    for way in ("F10", "alt"):
        check_menu_bar(app, way)

    # Down opens the first menu on its first item, "Войны"; Enter chooses it.
    keys("F10", "Down", "Return")
    wars = wait_for("the military actions window", lambda: frame(app, "Военные действия"))
    expect("F10, Down, Enter: the first item shows its window", wars is not None, True)
    # Its own first item, "Вооружение", brings the armed forces window back.
    wait_for("the military actions window focused", lambda: focused(pane(wars)))
    keys("F10", "Down", "Return")
    wait_for("the armed forces window active", lambda: focused(pane(section)))
    # Right reaches "О программе"; Enter shows the about box, Enter closes it.
    keys("F10", "Right", "Return")
    expect("F10, Right, Enter: the about box",
           eventually(lambda: x_window("Rossiya")) is not None, True)
    keys("Return")
    expect("the about box closed, the focus back in the pane",
           eventually(lambda: x_window("Rossiya") is None and focused(pane(section))), True)

    keys("F10", "Down", "Up", "Return")
    expect("F10, Down, Up, Enter: Выход ends the program with status 0",
           process.wait(timeout=10), 0)
    subprocess.run(["rm", "-rf", shots])
    print(f"{atspi.passes} passed, {atspi.failures} failed")
    return 0 if atspi.failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
