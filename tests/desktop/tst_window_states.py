"""No state that a user or the window manager can put a window in leaves the viewer stuck: a
minimised section window comes back where it was when it is shown again, and a minimised box
comes back at once. The minimising is asked of the window manager as its title bar button asks;
a manager that refuses it leaves the window as it was, which passes too.
    tst_window_states.py [--wm NAME] [--screen WxH] [--dpi N] VIEWER CONTENT_DIRECTORY
"""

from support import desktop_test, report, viewer, window_manager, windows, xtest
from support.report import expect_eventually
from support.user import (click_button, close_section, end_after_start_up_box, press_in,
                          start_with_start_up_box)
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.window_checks import pixel_span


def is_normal_and_active(window):
    return window_manager.is_normal(window) and window_manager.is_active(window)


def is_back_with_keyboard(box):
    """A box back for its user: normal, active, and taking the keys."""
    return is_normal_and_active(box) and windows.has_keyboard(box)


def is_where_it_was(window, edges):
    """The frame stands where it stood, to one of the program's pixels: the program places its
    windows by its own pixels."""
    return all(abs(now - then) < pixel_span()
               for now, then in zip(windows.frame_edges(window), edges))


def expect_back_where_it_was(what, window, edges):
    """Back, normal and active, and where it was: the window manager may animate the frame
    there."""
    if not expect_eventually(f"{what}, normal, active and where it was",
                             lambda: is_normal_and_active(window) and
                             is_where_it_was(window, edges)):
        report.note("FRAME", f"{what}: {windows.frame_edges(window)}, before {edges}")


def minimise_and_wait(window):
    """Minimised, and waited for until the window manager has hidden it, if it does."""
    window_manager.minimise(window)
    report.eventually(lambda: not windows.is_viewable(window), seconds=5)
    report.note("NOTE", f"minimised, the window manager left it {windows.wm_state(window)}")


def section_comes_back(program, content):
    """A section window minimised, shown again by its button, then by another window's menu."""
    process = viewer.start(program, content)
    main = windows.visible_window(MAIN_CAPTION)
    report.wait_for("main window active", lambda: window_manager.is_active(main))
    click_button(main, 3)
    section = windows.visible_window(SECTION_CAPTIONS[2])
    report.wait_for("section window active", lambda: window_manager.is_active(section))
    place = windows.frame_edges(section)
    minimise_and_wait(section)
    # Away first, so that the pointer's move to the button is a move.
    xtest.point_at(0, 0)
    click_button(main, 3)
    expect_back_where_it_was("a minimised section window back from its button", section, place)
    # "Войны", the second item of the first menu: the section window covers the main window's
    # buttons on some screens.
    press_in(section, "F10")
    xtest.keys("Down", "Down", "Return")
    other = windows.visible_window(SECTION_CAPTIONS[1])
    report.wait_for("the other section window active", lambda: window_manager.is_active(other))
    report.check("the section window still where it was, with another one opened",
                 is_where_it_was(section, place))
    minimise_and_wait(section)
    # "Правительство", the second item of the first menu.
    press_in(other, "F10")
    xtest.keys("Down", "Down", "Return")
    expect_back_where_it_was("a minimised section window back from a menu", section, place)
    for window in (section, other):
        close_section(window)
    box_comes_back(main)
    press_in(main, "alt+F4")
    viewer.expect_ended("the program ends with status 0", process)


def box_comes_back(main):
    """The about box minimised: it comes back at once, and Enter still closes it."""
    click_button(main, 1)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    press_in(section, "F10")
    xtest.keys("Right", "Return")
    box = windows.visible_window(BOX_CAPTION)
    report.wait_for("about box active", lambda: window_manager.is_active(box))
    window_manager.minimise(box)
    expect_eventually("a minimised about box back at once, normal, active and taking the keys",
                      lambda: is_back_with_keyboard(box))
    xtest.keys("Return")
    expect_eventually("the about box closed by Enter after it came back",
                      lambda: not windows.is_shown(BOX_CAPTION))
    expect_eventually("the section window active again", lambda: window_manager.is_active(section))
    close_section(section)


def error_box_comes_back(program, content):
    """The error box minimised at start-up, with no other window to come back by."""
    process, box = start_with_start_up_box(program, content)
    window_manager.minimise(box)
    expect_eventually("a minimised error box back at once, normal, active and taking the keys",
                      lambda: is_back_with_keyboard(box))
    end_after_start_up_box(process)


STEPS = [
    ("a section window and the about box minimised and back", section_comes_back),
    ("the start-up error box minimised and back", error_box_comes_back),
]

if __name__ == "__main__":
    desktop_test.main(STEPS)
