"""The viewer in a Wayland session without an X display (run it through tools/wayland-session.sh
--no-x11): it runs as a Wayland client, silently, and is read and driven over AT-SPI, since no X
tool reaches a Wayland window: the main window, a section window shown by its button and by
another section's menu, a topic loaded, the about box opened and closed, and the exit menu item
ending it with status 0.
    tst_wayland_native.py VIEWER CONTENT_DIRECTORY
"""

import os
import tempfile

import pyatspi

from support import accessibility, desktop_test, display, viewer, xtest
from support.accessibility import descendant, first_of_role, frame, press, text_of
from support.report import eventually, expect, wait_for
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS


def check_about_box(app, section):
    """The about box of the section window, opened from the keyboard (a press over AT-SPI would
    wait for the modal box to close) and closed by its button."""
    # The keys go to the compositor's own X server, which hands them to the active window: on a
    # busy machine the compositor may not have made the new window active yet.
    wait_for("the section window active",
             lambda: accessibility.has_state(section, pyatspi.STATE_ACTIVE))
    xtest.keys("F10", "Right", "Return", server=display.window_manager_connection())
    box = wait_for("the about box", lambda: accessibility.window_named(app, BOX_CAPTION))
    press(first_of_role(box, pyatspi.ROLE_PUSH_BUTTON))
    expect("the about box closed by its button",
           eventually(lambda: accessibility.window_named(app, BOX_CAPTION) is None), True)


def as_wayland_client(program, content):
    expect("the session has no X display", "DISPLAY" in os.environ, False)
    with tempfile.TemporaryFile("w+") as errors:
        process = viewer.start_read_aloud(program, content, errors=errors)
        app = accessibility.wait_for_application()
        main_window = wait_for("the main window", lambda: frame(app, MAIN_CAPTION))
        press(descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0]))
        section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
        press(descendant(section, pyatspi.ROLE_LABEL, "История"))
        pane = first_of_role(section, pyatspi.ROLE_TEXT)
        expect("a topic loads its text",
               eventually(lambda: text_of(pane).startswith("История")), True)
        check_about_box(app, section)
        press(descendant(section, pyatspi.ROLE_MENU_ITEM, "Войны"))
        wars = wait_for("the military actions window", lambda: frame(app, SECTION_CAPTIONS[1]))
        press(descendant(wars, pyatspi.ROLE_MENU_ITEM, "Выход"))
        viewer.expect_ended("Выход ends the program with status 0", process)
        errors.seek(0)
        expect("nothing on the error output", errors.read(), "")


STEPS = [("the viewer as a Wayland client", as_wayland_client)]

if __name__ == "__main__":
    desktop_test.main(STEPS, own_session=False)
