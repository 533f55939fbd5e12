"""The viewer in a GNOME session on Wayland that offers XWayland (run it through
tools/wayland-session.sh): it runs on the X display, silently, so that its windows keep what only
X gives them there: the designed places, a covered window brought back by its button, the error
box drawn and centred, the about box the dialog of its window, the active window active again
after a box, and status 0.
    tst_gnome_wayland.py VIEWER CONTENT_DIRECTORY
"""

import tempfile

from support import desktop_test, screen, viewer, window_manager, windows, xtest
from support.report import expect, expect_eventually, wait_for
from support.user import BUTTON_COLUMNS, BUTTON_ROW, press_for_window_manager
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.window_checks import expect_centred

# The error box's text and icon bring some dozens of colours; an empty box has one or two.
DRAWN_BOX_COLOURS = 20


def expect_no_errors(errors):
    errors.seek(0)
    expect("nothing on the error output", errors.read(), "")


def windows_in_place(program, content):
    with tempfile.TemporaryFile("w+") as errors:
        process = viewer.start(program, content, errors=errors)
        main = windows.visible_window(MAIN_CAPTION)
        wait_for("main window active", lambda: window_manager.is_active(main))
        expect("main window: at its place on the X display", windows.frame_corner(main), (533, 249))
        xtest.click_in(main, BUTTON_COLUMNS[0], BUTTON_ROW)
        section = windows.visible_window(SECTION_CAPTIONS[0])
        wait_for("section window active", lambda: window_manager.is_active(section))
        expect("section window: at its designed place", windows.frame_corner(section), (261, 226))
        # Covered by the main window, then brought back by its button.
        window_manager.move(section, 0, 0)
        xtest.click_in(main, 100, 450)
        wait_for("main window in front", lambda: window_manager.is_above(main, section))
        xtest.click_in(main, BUTTON_COLUMNS[0], BUTTON_ROW)
        expect_eventually("the covered section window back in front",
                          lambda: window_manager.is_above(section, main))
        expect_eventually("the covered section window active",
                          lambda: window_manager.is_active(section))
        # "О программе" is the second item of the menu bar.
        xtest.click_in(section, 100, 10)
        box = windows.visible_window(BOX_CAPTION)
        expect("about box: the dialog of the section window", windows.transient_for(box),
               section.id)
        expect_centred("about box", box)
        xtest.keys("Return")
        expect_eventually("the section window active again after the about box",
                          lambda: window_manager.is_active(section))
        press_for_window_manager(main, "alt+F4")
        viewer.expect_ended("Alt+F4 on the main window ends the program with status 0", process)
        expect_no_errors(errors)


def error_box(program, content):
    with tempfile.TemporaryFile("w+") as errors:
        process = viewer.start(program, viewer.content_without(content, "Russia.bmp"),
                               errors=errors)
        box = windows.visible_window(BOX_CAPTION)
        expect_centred("error box", box)
        expect_eventually("error box: drawn, with its text and icon",
                          lambda: screen.colour_count(screen.window_contents(box)) > DRAWN_BOX_COLOURS)
        xtest.keys("Return")
        main = windows.visible_window(MAIN_CAPTION)
        expect_eventually("the main window active after the error box",
                          lambda: window_manager.is_active(main))
        press_for_window_manager(main, "alt+F4")
        viewer.expect_ended("the program ends with status 0 after the error box", process)
        expect_no_errors(errors)


STEPS = [
    ("the windows at their places, a covered one brought back", windows_in_place),
    ("the error box at start-up", error_box),
]

if __name__ == "__main__":
    desktop_test.main(STEPS, own_session=False)
