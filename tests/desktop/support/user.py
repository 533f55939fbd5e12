"""What a user does with the viewer's windows through the keyboard, the mouse and the window
manager's own keys."""

from . import display, report, viewer, window_manager, windows, xtest

# The main window's buttons, left to right, at 100 %: their centres' x, and the row they share,
# in a main window of this size.
BUTTON_COLUMNS = (84, 256, 432, 604)
BUTTON_ROW = 492
MAIN_WINDOW_SIZE = (689, 521)


def click_button(main, number):
    """A click on one of the main window's buttons (1 to 4), wherever the density puts it."""
    width, height = windows.size(main)
    x = BUTTON_COLUMNS[number - 1] * width // MAIN_WINDOW_SIZE[0]
    y = BUTTON_ROW * height // MAIN_WINDOW_SIZE[1]
    xtest.click_in(main, x, y)


def press_in(window, *chords):
    """Keys pressed in a window, once the window manager has made it the active one."""
    window_manager.wait_active(window, f"window {window.id:#x}")
    xtest.keys(*chords)


def press_for_window_manager(window, *chords):
    """Keys the window manager reads itself, such as Alt+F4, pressed in an active window."""
    window_manager.wait_active(window, f"window {window.id:#x}")
    xtest.keys(*chords, server=display.window_manager_connection())


def close_section(window):
    """A section window closed by Alt+F4, waited for until it is gone: it may cover what is
    clicked next."""
    press_for_window_manager(window, "alt+F4")
    if report.eventually(lambda: not windows.is_viewable(window)) is None:
        describe_focus(window)
        raise report.NeverCame(f"never came: window {window.id:#x} closed")


def describe_focus(window):
    """What the window manager and the server say of a window and of the focus, for a failure."""
    focus = display.connection().get_input_focus().focus
    report.note("FOCUS", f"active {window_manager.active_window()}, focused {focus}, "
                f"window {window.id}, state {windows.wm_state(window)}, "
                f"net state {windows.atom_names(window, '_NET_WM_STATE')}, "
                f"stacking {window_manager.stacking()}")


def start_with_start_up_box(program, content):
    """The viewer started without its map, so that its start-up error box comes before any
    window: the process, and the box once the window manager has made it active."""
    process = viewer.start(program, viewer.content_without(content, "Russia.bmp"))
    box = windows.visible_window(viewer.BOX_CAPTION)
    report.wait_for("error box active", lambda: window_manager.is_active(box))
    return process, box


def end_after_start_up_box(process):
    """Enter closes the start-up error box; the main window comes, and Alt+F4 in it ends the
    program with status 0."""
    xtest.keys("Return")
    main = windows.visible_window(viewer.MAIN_CAPTION)
    press_in(main, "alt+F4")
    viewer.expect_ended("the program ends with status 0 after the error box", process)
