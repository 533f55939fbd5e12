"""Every window of the viewer whole in the work area of the screen it opens on, clear of the
window manager's panels, whatever the screen's size and density and the scale the user asks of
the toolkit: the main window, each section window, the about box and the error box, each frame
read from the X server; the boxes in the middle of the work area. The scale asked for stands
where the windows fit at it, and is held down, never below 100 %, where they would not. The map
fills its box on the screen as at 100 %.
    tst_screen_fit.py [--wm NAME] [--screen WxH] [--dpi N] VIEWER CONTENT_DIRECTORY
"""

import os
import shutil
import tempfile

from support import desktop_test, report, screen, viewer, window_manager, windows, xtest
from support.user import (click_button, close_section, end_after_start_up_box, press_in,
                          start_with_start_up_box)
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.window_checks import asked_scale, expect_centred, expect_in_work_area

# The map's box is the main window's whole area below the menu bar, 689 x 521 at 100 %, the map
# 689 x 465 at its top.
MAIN_AREA = (689, 521)
MAP_HEIGHT = 465
# The largest window at 100 %, a section window's client area, which the scale is held for.
SECTION_AREA = (1145, 633)
# A map drawn at a quarter of its box leaves three quarters flat: an error past 0.2.
MAP_ERROR_LIMIT = 0.1


def map_error(window, content):
    """How far what the screen shows of the map, brought back to 100 %, is from the map."""
    width, height = windows.size(window)
    map_height = MAP_HEIGHT * width // MAIN_AREA[0]
    map_top = height - MAIN_AREA[1] * width // MAIN_AREA[0]
    shown = screen.window_area(window, 0, map_top, width, map_height)
    directory = tempfile.mkdtemp()
    error = screen.error_against(shown, os.path.join(content, "Russia.bmp"), directory)
    shutil.rmtree(directory)
    return error


def expect_map_fills_its_box(window, content):
    """The map, not a corner of it beside flat colour, once the window has drawn it: a slow build
    may be read before its first frame is on the screen."""
    errors = []

    def fills():
        errors.append(map_error(window, content))
        return errors[-1] < MAP_ERROR_LIMIT

    report.eventually(fills, seconds=5)
    width, _ = windows.size(window)
    report.check(f"the map fills its box (error {errors[-1]} at {width} device pixels wide)",
                 errors[-1] < MAP_ERROR_LIMIT)


def expect_scale_held_only_where_needed(main, section):
    scale = asked_scale()
    left, top, right, bottom = window_manager.work_area()
    side_left, side_right, side_top, side_bottom = windows.frame_extents(section)
    fits = (SECTION_AREA[0] * scale + side_left + side_right <= right - left
            and SECTION_AREA[1] * scale + side_top + side_bottom <= bottom - top)
    width, _ = windows.size(main)
    if fits:
        report.check(f"the scale asked for, {scale}, stands: the main window {width} wide",
                     abs(width - MAIN_AREA[0] * scale) <= 1)
    else:
        report.check(f"the scale asked for, {scale}, held down, never below 100 %: the main "
                     f"window {width} wide", MAIN_AREA[0] <= width < MAIN_AREA[0] * scale)


def every_window(program, content):
    process = viewer.start(program, content)
    main = windows.visible_window(MAIN_CAPTION)
    report.wait_for("main window framed", lambda: window_manager.is_active(main))
    expect_in_work_area("main window", main)
    expect_map_fills_its_box(main, content)
    for number, caption in enumerate(SECTION_CAPTIONS, start=1):
        click_button(main, number)
        section = windows.visible_window(caption)
        report.wait_for(f"{caption} active", lambda: window_manager.is_active(section))
        expect_in_work_area(caption, section)
        if number == 1:
            expect_scale_held_only_where_needed(main, section)
        close_section(section)

    # The about box, from the keyboard: the second menu of the menu bar.
    click_button(main, 1)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    press_in(section, "F10")
    xtest.keys("Right", "Return")
    box = windows.visible_window(BOX_CAPTION)
    report.wait_for("about box active", lambda: window_manager.is_active(box))
    expect_in_work_area("about box", box)
    expect_centred("about box", box)
    xtest.keys("Return")
    report.wait_for("about box closed", lambda: not windows.is_shown(BOX_CAPTION))
    press_in(main, "alt+F4")
    viewer.expect_ended("the program ends with status 0", process)


def error_box(program, content):
    """The error box at start-up, before any other window is shown."""
    process, box = start_with_start_up_box(program, content)
    expect_in_work_area("error box", box)
    expect_centred("error box", box)
    end_after_start_up_box(process)


STEPS = [
    ("the main window, the section windows and the about box", every_window),
    ("the error box at start-up", error_box),
]

if __name__ == "__main__":
    desktop_test.main(STEPS)
