"""Checks on the viewer's windows as the X server and the window manager hold them: the border
of a window of fixed size, the whole frame on the screen, a box in the middle of it."""

from . import display, report, window_manager, windows

# Functions move and close only; decorations border, title and window menu only.
MOTIF_MOVE_AND_CLOSE = (36, 26)
# The main window's: minimizing and its button besides.
MOTIF_MOVE_MINIMIZE_AND_CLOSE = (44, 58)


def honours_minimize_hint():
    """openbox reads only moving and resizing from the Motif hints' functions, and keeps
    minimising a normal window or a dialog whatever it asks; the others take them as they
    are."""
    return report.window_manager_name() != "openbox"


def expect_dialog_border(what, window, minimizing=False):
    """The frame offers no resizing or maximizing, and minimizing only where asked for (the
    main window's), as far as the window manager honours the request and tells what it allows;
    the request itself is checked whatever the manager."""
    size = windows.size(window)
    report.expect(f"{what}: minimum and maximum size are the size", windows.size_limits(window),
                  (size, size))
    actions = windows.atom_names(window, "_NET_WM_ALLOWED_ACTIONS")
    if not actions:
        report.note("NOTE", f"{what}: the window manager tells no allowed actions")
    else:
        report.check(f"{what}: the window manager allows no resizing",
                     "_NET_WM_ACTION_RESIZE" not in actions)
        maximizing = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
        report.check(f"{what}: the window manager allows no maximizing",
                     not maximizing & set(actions))
        if minimizing:
            report.check(f"{what}: the window manager allows minimizing",
                         "_NET_WM_ACTION_MINIMIZE" in actions)
        elif honours_minimize_hint():
            report.check(f"{what}: the window manager allows no minimizing",
                         "_NET_WM_ACTION_MINIMIZE" not in actions)
    if minimizing:
        report.expect(f"{what}: Motif hints ask for moving, minimizing and closing only",
                      windows.motif_hints(window), MOTIF_MOVE_MINIMIZE_AND_CLOSE)
    else:
        report.expect(f"{what}: Motif hints ask for moving and closing only",
                      windows.motif_hints(window), MOTIF_MOVE_AND_CLOSE)


def expect_box_of(what, box, owner):
    """A message box: modal, off the taskbar, with the dialog border, and the dialog of the
    window it is over, which the window manager then keeps it above; a box shown before any
    window (owner None) is the dialog of none of the windows shown."""
    state = windows.atom_names(box, "_NET_WM_STATE")
    report.check(f"{what}: modal", "_NET_WM_STATE_MODAL" in state)
    report.check(f"{what}: off the taskbar", "_NET_WM_STATE_SKIP_TASKBAR" in state)
    expect_dialog_border(what, box)
    parent = windows.transient_for(box)
    if owner is not None:
        report.expect(f"{what}: WM_TRANSIENT_FOR names the window it is over", parent,
                      owner.id)
    else:
        report.check(f"{what}: WM_TRANSIENT_FOR names no window shown",
                     parent is None or not windows.is_viewable(display.window(parent)))


def expect_on_screen(what, window):
    """The window's whole frame lies on the screen; where it is goes to the output."""
    left, top, right, bottom = windows.frame_edges(window)
    width, height = windows.screen_size()
    report.note("PLACE", f"{what}: frame {left},{top} to {right},{bottom} on a {width} x "
                f"{height} screen, work area {window_manager.work_area()}")
    report.check(f"{what}: the whole frame on the screen",
                 left >= 0 and top >= 0 and right <= width and bottom <= height)


def pixel_span():
    """How many device pixels one of the program's pixels may take at most: the density the
    session gives the toolkit, in whole steps."""
    dpi = int(windows.resource("Xft.dpi") or 96)
    return (dpi + 95) // 96


def is_centred(window):
    """The frame stands in the middle of the screen, to one of the program's pixels either way:
    the program places its windows by its own pixels."""
    left, top, right, bottom = windows.frame_edges(window)
    width, height = windows.screen_size()
    limit = 2 * pixel_span()
    return abs(left + right - width) <= limit and abs(top + bottom - height) <= limit


def expect_centred(what, window):
    """The window comes to the middle of the screen: the program may place it again once the
    window manager has framed it."""
    if not report.expect_eventually(f"{what}: centred on the screen", lambda: is_centred(window)):
        report.note("FRAME", f"{what}: {windows.frame_edges(window)}")
