"""The viewer from the keyboard alone, with real key events (xdotool) in an X session, read back
over AT-SPI and from the X server: the focused button's mark, every topic of a section window
reached by Tab and the arrows and loaded by Enter and Space, the focused topic's mark, the menu
bar reached by F10 and by a lone Alt, its arrows, Enter and Esc, and the focus back in the pane
afterwards.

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


def area_of(node):
    component = node.queryComponent()
    x, y = component.getPosition(pyatspi.WINDOW_COORDS)
    width, height = component.getSize()
    return f"{width}x{height}+{x}+{y}"


def first_line(text):
    return text.replace("\r", "").split("\n")[0]


def topics(section):
    """The topic labels down their column."""
    labels = pyatspi.findAllDescendants(section, lambda node: node.getRole() == pyatspi.ROLE_LABEL)
    return sorted(labels, key=lambda node: node.queryComponent().getPosition(pyatspi.WINDOW_COORDS)[1])


def check_topic_walk(section, content, shots):
    """Tab reaches the first topic, Down each next one; Enter and Space by turns load the topic's
    text (LabelN reads 1.(N+1).txt); Up walks back and Shift+Tab returns to the pane."""
    text = pane(section)
    wait_for("the pane focused", lambda: focused(text))
    column = topics(section)
    expect("the armed forces window lists nine topics", len(column), 9)
    window = x_window("Вооруженные силы")
    keys("Tab")
    expect("Tab: the first topic focused", eventually(lambda: focused(column[0])), True)
    for number, topic in enumerate(column, start=1):
        if number > 1:
            keys("Down")
            expect(f"Down: topic {number} focused", eventually(lambda: focused(topic)), True)
        key = "Return" if number % 2 else "space"
        with open(os.path.join(content, f"1.{number + 1}.txt"), encoding="cp1251") as file:
            expected = first_line(file.read())
        keys(key)
        expect(f"{key} on topic {number}: its text in the pane",
               eventually(lambda: first_line(atspi.pane_text(section)) == expected), True)
        # The first topic, once it has been drawn focused and once not.
        if number <= 2:
            shot(window, area_of(column[0]), f"{shots}/topic-{number}.png")
    changed = differing_pixels(f"{shots}/topic-1.png", f"{shots}/topic-2.png")
    # The highlight behind the caption is some thousands of pixels.
    expect("the focused topic is plainly marked", changed >= 1000, True)
    keys("Down")
    expect("Down on the last topic keeps it", eventually(lambda: focused(column[-1])), True)
    for topic in reversed(column[:-1]):
        keys("Up")
        wait_for("Up: the topic above focused", lambda: focused(topic))
    keys("shift+Tab")
    expect("Shift+Tab from the first topic: the pane focused",
           eventually(lambda: focused(text)), True)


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
    check_topic_walk(section, content, shots)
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
