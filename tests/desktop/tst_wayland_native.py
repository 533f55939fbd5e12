"""The viewer in a Wayland session without an X display (run it through tools/wayland-session.sh
--no-x11): it runs as a Wayland client, silently, and is read and driven over AT-SPI, since no X
tool reaches a Wayland window: the main window, a section window shown by its button and by
another section's menu, a topic loaded, the about box opened and closed, and the exit menu item
ending it with status 0; a section window covered, then minimised, brought back each time by
its button pressed from the keyboard. Where DISPLAY names an X display that cannot be opened, a server that
refuses the viewer or none at all, the viewer runs as a Wayland client all the same.
    tst_wayland_native.py VIEWER CONTENT_DIRECTORY
"""

import contextlib
import os
import secrets
import subprocess
import tempfile

import pyatspi

from support import accessibility, desktop_test, display, viewer, xtest
from support.accessibility import descendant, first_of_role, frame, press, text_of
from support.report import eventually, expect, expect_eventually, wait_for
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
        end_through_menu(wars, process)
        errors.seek(0)
        expect("nothing on the error output", errors.read(), "")


def section_brought_back(program, content):
    """A section window covered by the main window, then minimised, each by the compositor's own
    key, and each time brought back by its button pressed with the space bar: the toolkit asks
    the compositor to activate it, with the key's serial as the user's act. The keys go to the
    compositor, which hands them to the window it made active."""
    keys_server = display.window_manager_connection()
    process = viewer.start_read_aloud(program, content)
    app = accessibility.wait_for_application()
    main_window = wait_for("the main window", lambda: frame(app, MAIN_CAPTION))
    button = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0])
    press(button)
    section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
    wait_for("the section window active",
             lambda: accessibility.has_state(section, pyatspi.STATE_ACTIVE))
    button.queryComponent().grabFocus()
    for how, chord in (("covered", "alt+Escape"), ("minimised", "super+h")):
        xtest.keys(chord, server=keys_server)
        wait_for(f"the main window active, the section window {how}",
                 lambda: accessibility.has_state(main_window, pyatspi.STATE_ACTIVE))
        wait_for("the button focused", lambda: accessibility.focused(button))
        xtest.keys("space", server=keys_server)
        expect_eventually(f"the {how} section window active again by its button",
                          lambda: accessibility.has_state(section, pyatspi.STATE_ACTIVE))
    end_through_menu(section, process)


def end_through_menu(window, process):
    press(descendant(window, pyatspi.ROLE_MENU_ITEM, "Выход"))
    viewer.expect_ended("Выход ends the program with status 0", process)


def answers(display_name, authority):
    """Whether the X server takes a client that holds the cookies of this authority file."""
    return subprocess.run(["xdpyinfo", "-display", display_name], capture_output=True,
                          env=dict(os.environ, XAUTHORITY=authority)).returncode == 0


def add_cookie(authority, display_name, cookie):
    subprocess.run(["xauth", "-q", "-f", authority, "add", display_name, ".", cookie], check=True)


@contextlib.contextmanager
def server_refusing_the_viewer(directory):
    """An X server that takes only clients holding its cookie, which the viewer is not given."""
    cookie = secrets.token_hex(16)
    authority = os.path.join(directory, "server-authority")
    # The server takes every cookie of its file, whatever display the entry names; its own
    # number comes once it runs.
    add_cookie(authority, ":0", cookie)
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-auth", authority, "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        display_name = f":{server.stdout.readline().strip().decode()}"
        add_cookie(authority, display_name, cookie)
        expect("the X server takes a client holding its cookie",
               answers(display_name, authority), True)
        expect("the X server refuses a client without it",
               answers(display_name, os.path.join(directory, "no-authority")), False)
        yield display_name
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def display_of_no_server(_directory):
    number = 4000
    while os.path.exists(f"/tmp/.X11-unix/X{number}"):
        number += 1
    yield f":{number}"


def with_x_display_unopened(x_display):
    """The viewer started with DISPLAY naming what x_display gives, and no cookie for it."""
    def step(program, content):
        with tempfile.TemporaryDirectory() as directory, x_display(directory) as display_name, \
                tempfile.TemporaryFile("w+") as errors:
            process = viewer.start_read_aloud(
                program, content, errors=errors, DISPLAY=display_name,
                XAUTHORITY=os.path.join(directory, "no-authority"))
            app = accessibility.wait_for_application()
            main_window = wait_for("the main window, on Wayland",
                                   lambda: frame(app, MAIN_CAPTION))
            press(descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0]))
            section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
            end_through_menu(section, process)
            errors.seek(0)
            expect("the toolkit tried the X display first",
                   f"could not connect to display {display_name}" in errors.read(), True)
    return step


STEPS = [
    ("the viewer as a Wayland client", as_wayland_client),
    ("a section window brought back by its button", section_brought_back),
    ("an X server that refuses the viewer: Wayland",
     with_x_display_unopened(server_refusing_the_viewer)),
    ("an X display with no server: Wayland", with_x_display_unopened(display_of_no_server)),
]

if __name__ == "__main__":
    desktop_test.main(STEPS, own_session=False)
