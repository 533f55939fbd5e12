"""Checks on the viewer's windows as the X server and the window manager hold them: the border
of a window of fixed size, the whole frame in the work area the window manager gives, a box in
the middle of it."""

import math
import os

from . import display, report, window_manager, windows

# Functions move and close only; decorations border, title and window menu only.
MOTIF_MOVE_AND_CLOSE = (36, 26)


def honours_minimize_hint():
    """openbox reads only moving and resizing from the Motif hints' functions, and keeps
    minimising a normal window or a dialog whatever it asks; the others take them as they
    are."""
    return report.window_manager_name() != "openbox"


def expect_dialog_border(what, window):
    """The frame offers no resizing, minimizing or maximizing, as far as the window manager
    honours the request and tells what it allows; the request itself is checked whatever the
    manager."""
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
        if honours_minimize_hint():
            report.check(f"{what}: the window manager allows no minimizing",
                         "_NET_WM_ACTION_MINIMIZE" not in actions)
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


def is_in_work_area(window):
    left, top, right, bottom = windows.frame_edges(window)
    area_left, area_top, area_right, area_bottom = window_manager.work_area()
    return left >= area_left and top >= area_top and right <= area_right and \
        bottom <= area_bottom


def expect_in_work_area(what, window):
    """The window's whole frame comes to lie in the work area, clear of the window manager's
    panels: the program may place it again once the window manager has framed it. Where it is
    goes to the output."""
    report.expect_eventually(f"{what}: the whole frame in the work area",
                             lambda: is_in_work_area(window))
    left, top, right, bottom = windows.frame_edges(window)
    width, height = windows.screen_size()
    report.note("PLACE", f"{what}: frame {left},{top} to {right},{bottom} on a {width} x "
                f"{height} screen, work area {window_manager.work_area()}")


def asked_scale():
    """The scale the session and the user ask of the toolkit: the user's factor for the screens
    (one for every screen, as the tests set it) or else the density's, times the user's global
    factor."""
    density = int(windows.resource("Xft.dpi") or 96) / 96
    screen_factor = float(os.environ.get("QT_SCREEN_SCALE_FACTORS") or density)
    return screen_factor * float(os.environ.get("QT_SCALE_FACTOR") or 1)


def pixel_span():
    """How many device pixels one of the program's pixels may take at most: the scale asked of
    the toolkit, in whole steps."""
    return math.ceil(asked_scale())


def is_centred(window):
    """The frame stands in the middle of the work area, to one of the program's pixels either
    way: the program places its windows by its own pixels."""
    left, top, right, bottom = windows.frame_edges(window)
    area_left, area_top, area_right, area_bottom = window_manager.work_area()
    limit = 2 * pixel_span()
    return abs(left + right - area_left - area_right) <= limit and \
        abs(top + bottom - area_top - area_bottom) <= limit


def expect_centred(what, window):
    """The window comes to the middle of the work area: the program may place it again once the
    window manager has framed it."""
    if not report.expect_eventually(f"{what}: centred in the work area",
                                    lambda: is_centred(window)):
        report.note("FRAME", f"{what}: {windows.frame_edges(window)}")
