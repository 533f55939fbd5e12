"""What a screen reader reads of the viewer over AT-SPI: the windows, controls and texts, and
the actions it can take on them.
    tst_atspi.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import pyatspi

from support import accessibility, desktop_test, viewer, windows, xtest
from support.accessibility import descendant, first_of_role, frame, press
from support.report import eventually, expect, wait_for
from support.user import press_in
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS


def centre_x(node):
    x, _ = accessibility.place(node)
    width, _ = accessibility.size(node)
    return x + width / 2


def check_about_box(app):
    """The about box: its one button centred below the text."""
    # From the keyboard: a press over AT-SPI would wait for the modal box to close.
    press_in(windows.visible_window(SECTION_CAPTIONS[0]), "F10", "Right", "Return")
    box = wait_for("the about box", lambda: accessibility.window_named(app, BOX_CAPTION))
    button = first_of_role(box, pyatspi.ROLE_PUSH_BUTTON)
    expect("the about box's button is centred", abs(centre_x(button) - centre_x(box)) <= 2, True)
    press(button)


def open_pop_up_menu(app):
    return next((window for window in app if window.getRole() == pyatspi.ROLE_POPUP_MENU), None)


def check_pane_menu(app, section):
    """The pane's right-click menu, opened with a real click, among the program's windows."""
    x, y = accessibility.place(first_of_role(section, pyatspi.ROLE_TEXT))
    xtest.point_at(x + 40, y + 40)
    xtest.click(3)
    menu = wait_for("the pane's menu", lambda: open_pop_up_menu(app))
    # An item's name carries its shortcut after a tab, as the menu draws it.
    items = [item.name.split("\t")[0] for item in menu if item.getRole() == pyatspi.ROLE_MENU_ITEM]
    expect("the pane's menu reads its items, in Russian", items[-3:],
           ["Вставить", "Удалить", "Выделить всё"])
    xtest.keys("Escape")
    expect("the pane's menu leaves the program's windows once closed",
           eventually(lambda: open_pop_up_menu(app) is None), True)


def read_aloud(program, content):
    process = viewer.start_read_aloud(program, content)
    app = accessibility.wait_for_application()
    main_window = wait_for("the main window", lambda: frame(app, MAIN_CAPTION))
    expect("the map is a named image",
           descendant(main_window, pyatspi.ROLE_IMAGE, "Рисунок") is not None, True)
    button = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0])
    expect("the section buttons are named buttons", button is not None, True)

    press(button)
    section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
    topic = descendant(section, pyatspi.ROLE_LABEL, "Командование")
    expect("a topic label is read by its caption", topic is not None, True)
    press(topic)
    pane = first_of_role(section, pyatspi.ROLE_TEXT)
    expect("pressing the topic label shows its text in the pane",
           eventually(lambda: accessibility.text_of(pane).startswith("Командование")), True)
    expect("the menu bar is there",
           descendant(section, pyatspi.ROLE_MENU_ITEM, "О программе") is not None, True)
    separator = first_of_role(section, pyatspi.ROLE_SEPARATOR)
    expect("the menu's separator reads as nothing", separator.name if separator else None, "")
    expect("the reading pane is named for a person",
           descendant(section, pyatspi.ROLE_TEXT, "Текст темы") is not None, True)
    check_pane_menu(app, section)
    check_about_box(app)

    press(descendant(section, pyatspi.ROLE_MENU_ITEM, "Выход"))
    viewer.expect_ended("the exit menu item ends the program with status 0", process)


STEPS = [("the windows, controls and texts as a screen reader reads them", read_aloud)]

if __name__ == "__main__":
    desktop_test.main(STEPS)
