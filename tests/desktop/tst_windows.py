"""The viewer's windows on a real X desktop, driven with real X input as a user would, and
checked by what the X server and the window manager hold: every window's frame, taskbar entry
and closing, and the about and error boxes, modal for the program and each the dialog of the
window it is over.
    tst_windows.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import time

from support import desktop_test, report, viewer, window_manager, windows, xtest
from support.report import expect, expect_eventually
from support.user import BUTTON_COLUMNS, BUTTON_ROW, close_section, press_for_window_manager
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.window_checks import expect_box_of, expect_dialog_border

MAIN_FRAME_CORNER = (533, 249)
# Where each section window's frame opens, in the order of the main window's buttons.
SECTION_FRAME_CORNERS = [(261, 226), (261, 227), (262, 226), (262, 227)]


def net_state(window):
    return windows.atom_names(window, "_NET_WM_STATE")


def check_main_window(main):
    expect("main window: frame corner", windows.frame_corner(main), MAIN_FRAME_CORNER)
    expect_dialog_border("main window", main)
    report.check("main window: on the taskbar", "_NET_WM_STATE_SKIP_TASKBAR" not in net_state(main))
    expect("main window: name", windows.title(main), MAIN_CAPTION)
    expect("main window: icon", windows.first_icon_size(main), (32, 32))


def check_section(process, main, button_x, caption, corner):
    xtest.click_in(main, button_x, BUTTON_ROW)
    section = windows.visible_window(caption)
    expect(f"{caption}: frame corner", windows.frame_corner(section), corner)
    expect_dialog_border(caption, section)
    report.check(f"{caption}: off the taskbar", "_NET_WM_STATE_SKIP_TASKBAR" in net_state(section))
    press_for_window_manager(section, "alt+F4")
    expect_eventually(f"{caption}: hidden by Alt+F4", lambda: not windows.is_shown(caption))
    expect(f"{caption}: Alt+F4 leaves the program running", process.poll(), None)


def check_about_box(main):
    xtest.click_in(main, BUTTON_COLUMNS[0], BUTTON_ROW)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    # "О программе" is the second item of the menu bar, at the window's top.
    xtest.click_in(section, 100, 10)
    box = windows.visible_window(BOX_CAPTION)
    expect_box_of("about box", box, section)
    xtest.keys("Return")
    expect_eventually("about box closed by Enter", lambda: not windows.is_shown(BOX_CAPTION))
    expect_eventually("the section window active again after the about box",
                      lambda: window_manager.is_active(section))
    close_section(section)


def check_main_window_comes_to_front(main):
    xtest.click_in(main, BUTTON_COLUMNS[0], BUTTON_ROW)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    # Moved up and left, where every window manager lets it go, so that the lower part of the
    # main window shows to be clicked.
    window_manager.move(section, 0, 0)
    report.wait_for("section window active", lambda: window_manager.is_active(section))
    xtest.click_in(main, 100, 450)
    expect_eventually("main window active after a click on it",
                      lambda: window_manager.is_active(main))
    expect_eventually("main window in front of the section window",
                      lambda: window_manager.is_above(main, section))
    close_section(section)


def bundled_content(program, content):
    process = viewer.start(program, content)
    main = windows.visible_window(MAIN_CAPTION)
    check_main_window(main)
    for button_x, caption, corner in zip(BUTTON_COLUMNS, SECTION_CAPTIONS, SECTION_FRAME_CORNERS):
        check_section(process, main, button_x, caption, corner)
    check_about_box(main)
    check_main_window_comes_to_front(main)
    press_for_window_manager(main, "alt+F4")
    viewer.expect_ended("Alt+F4 on the main window ends the program with status 0", process)


def holds_keyboard(box, seconds=1.0):
    """The box has the keyboard, and still has it a second on: the window manager may hand the
    clicked window the focus a moment after the click, and the program give it back to the box."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not windows.has_keyboard(box):
            return False
        time.sleep(0.025)
    return True


def error_boxes(program, content):
    """Content without the map and the first armed-forces topic."""
    process = viewer.start(program, viewer.content_without(content, "Russia.bmp", "1.2.txt"))
    box = windows.visible_window(BOX_CAPTION)
    report.check("start-up error box comes before the main window",
                 not windows.is_shown(MAIN_CAPTION))
    expect_box_of("start-up error box", box, None)
    xtest.keys("Return")
    main = windows.visible_window(MAIN_CAPTION)
    expect_eventually("start-up error box closed by Enter",
                      lambda: not windows.is_shown(BOX_CAPTION))

    xtest.click_in(main, BUTTON_COLUMNS[0], BUTTON_ROW)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    window_manager.move(section, 0, 0)
    xtest.click_in(section, 100, 80)
    box = windows.visible_window(BOX_CAPTION)
    expect_box_of("topic error box", box, section)
    xtest.click_in(main, BUTTON_COLUMNS[1], BUTTON_ROW)
    expect_eventually("the topic error box keeps the keyboard after a click on the main window",
                      lambda: holds_keyboard(box))
    xtest.keys("Return")
    expect_eventually("topic error box closed by Enter", lambda: not windows.is_shown(BOX_CAPTION))
    expect_eventually("the window active before the box is active again",
                      lambda: window_manager.is_active(section))
    # Clicks are handled in order: once this one has opened its window, the one made while the
    # box was up has been handled too.
    xtest.click_in(main, BUTTON_COLUMNS[2], BUTTON_ROW)
    windows.visible_window(SECTION_CAPTIONS[2])
    report.check("a click on the main window under an error box does nothing",
                 not windows.is_shown(SECTION_CAPTIONS[1]))
    press_for_window_manager(main, "alt+F4")
    viewer.expect_ended("the program ends with status 0 after error boxes", process)


STEPS = [
    ("the bundled content: every window's frame, taskbar entry and closing", bundled_content),
    ("error boxes at start-up and over a topic, modal for the program", error_boxes),
]

if __name__ == "__main__":
    desktop_test.main(STEPS)
