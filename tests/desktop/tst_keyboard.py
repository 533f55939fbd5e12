"""The viewer from the keyboard alone, with real key events, read back over AT-SPI and from the
screen: the focused button's mark, every topic of a section window reached by Tab and the arrows
and loaded by Enter and Space, the focused topic's mark, the menu bar reached by F10 and by a
lone Alt, its arrows, Enter and Esc, and the focus back in the pane afterwards.
    tst_keyboard.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import os

import pyatspi

from support import accessibility, desktop_test, screen, viewer, windows
from support.accessibility import descendant, first_of_role, focused, frame, text_of
from support.report import eventually, expect, wait_for
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.xtest import keys


def shown(node):
    """What the screen shows over an accessible node."""
    x, y = accessibility.place(node)
    width, height = accessibility.size(node)
    return screen.area(x, y, width, height)


def pane(window):
    return first_of_role(window, pyatspi.ROLE_TEXT)


def check_focus_mark(app):
    main = wait_for("the main window", lambda: frame(app, MAIN_CAPTION))
    first = descendant(main, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0])
    expect("the first button has the focus at start", eventually(lambda: focused(first)), True)
    marked = shown(first)
    keys("Tab")
    second = descendant(main, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[1])
    wait_for("the focus on the second button", lambda: focused(second))
    # A focus rectangle round the caption is some hundreds of pixels; a shade of the frame's
    # colour counts for none.
    changed = screen.differing_pixels(marked, shown(first))
    expect("the focused button is plainly marked", changed >= 100, True)
    keys("shift+Tab")
    wait_for("the focus back on the first button", lambda: focused(first))


def first_line(text):
    return text.replace("\r", "").split("\n")[0]


def topics(section):
    """The topic labels down their column."""
    labels = accessibility.every_of_role(section, pyatspi.ROLE_LABEL)
    return sorted(labels, key=lambda node: accessibility.place(node)[1])


def check_topic_walk(section, content):
    """Tab reaches the first topic, Down each next one; Enter and Space by turns load the topic's
    text (LabelN reads 1.(N+1).txt); Up walks back and Shift+Tab returns to the pane."""
    text = pane(section)
    wait_for("the pane focused", lambda: focused(text))
    column = topics(section)
    expect("the armed forces window lists nine topics", len(column), 9)
    keys("Tab")
    expect("Tab: the first topic focused", eventually(lambda: focused(column[0])), True)
    first_topic = []
    for number, topic in enumerate(column, start=1):
        if number > 1:
            keys("Down")
            expect(f"Down: topic {number} focused", eventually(lambda: focused(topic)), True)
        key = "Return" if number % 2 else "space"
        with open(os.path.join(content, f"1.{number + 1}.txt"), encoding="cp1251") as file:
            expected = first_line(file.read())
        keys(key)
        expect(f"{key} on topic {number}: its text in the pane",
               eventually(lambda: first_line(text_of(text)) == expected), True)
        # The first topic, once it has been drawn focused and once not.
        if number <= 2:
            first_topic.append(shown(column[0]))
    # The highlight behind the caption is some thousands of pixels.
    expect("the focused topic is plainly marked",
           screen.differing_pixels(*first_topic) >= 1000, True)
    keys("Down")
    expect("Down on the last topic keeps it", eventually(lambda: focused(column[-1])), True)
    for topic in reversed(column[:-1]):
        keys("Up")
        wait_for("Up: the topic above focused", lambda: focused(topic))
    keys("shift+Tab")
    expect("Shift+Tab from the first topic: the pane focused",
           eventually(lambda: focused(text)), True)


def check_menu_bar(section, way):
    text = pane(section)
    wait_for("the pane focused", lambda: focused(text))
    first_menu = descendant(section, pyatspi.ROLE_MENU, "Россия") or \
        descendant(section, pyatspi.ROLE_MENU_ITEM, "Россия")
    keys(way)
    expect(f"{way}: the first menu highlighted", eventually(lambda: focused(first_menu)), True)
    keys("Escape")
    expect(f"{way}, Esc: the focus back in the pane", eventually(lambda: focused(text)), True)
    before = text_of(text)
    keys("x")
    expect(f"{way}, Esc: a typed key reaches the pane",
           eventually(lambda: text_of(text) != before), True)
    keys("BackSpace")


def keyboard_alone(program, content):
    process = viewer.start_read_aloud(program, content)
    app = accessibility.wait_for_application()
    check_focus_mark(app)

    keys("Return")
    section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
    check_topic_walk(section, content)
    for way in ("F10", "alt"):
        check_menu_bar(section, way)

    # Down opens the first menu on its first item, "Войны"; Enter chooses it.
    keys("F10", "Down", "Return")
    wars = wait_for("the military actions window", lambda: frame(app, SECTION_CAPTIONS[1]))
    expect("F10, Down, Enter: the first item shows its window", wars is not None, True)
    # Its own first item, "Вооружение", brings the armed forces window back.
    wait_for("the military actions window focused", lambda: focused(pane(wars)))
    keys("F10", "Down", "Return")
    wait_for("the armed forces window active", lambda: focused(pane(section)))
    # Right reaches "О программе"; Enter shows the about box, Enter closes it.
    keys("F10", "Right", "Return")
    expect("F10, Right, Enter: the about box",
           eventually(lambda: windows.is_shown(BOX_CAPTION)), True)
    keys("Return")
    expect("the about box closed, the focus back in the pane",
           eventually(lambda: not windows.is_shown(BOX_CAPTION) and focused(pane(section))),
           True)

    keys("F10", "Down", "Up", "Return")
    viewer.expect_ended("F10, Down, Up, Enter: Выход ends the program with status 0", process)


STEPS = [("the viewer from the keyboard alone", keyboard_alone)]

if __name__ == "__main__":
    desktop_test.main(STEPS)
