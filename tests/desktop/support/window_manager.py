"""What the window manager says of the windows it manages, on the root window, and what a test
asks of it the way a pager or a title bar button asks."""

import time

from Xlib import X
from Xlib.protocol import event

from . import display, report, windows
from .display import WINDOW_GONE


def active_window():
    found = windows.cardinals(display.root(), "_NET_ACTIVE_WINDOW")
    return found[0] if found else None


def is_active(window):
    return active_window() == window.id


def stacking():
    """The managed windows' ids, bottom to top."""
    return windows.cardinals(display.root(), "_NET_CLIENT_LIST_STACKING")


def is_above(upper, lower):
    order = stacking()
    return upper.id in order and lower.id in order and \
        order.index(upper.id) > order.index(lower.id)


def work_area():
    """The first desktop's work area as left, top, right, bottom, right and bottom exclusive."""
    x, y, width, height = windows.cardinals(display.root(), "_NET_WORKAREA")[:4]
    return x, y, x + width, y + height


def is_normal(window):
    """Mapped, and neither minimised nor hidden by the manager."""
    try:
        return windows.is_viewable(window) and windows.wm_state(window) == "Normal"
    except WINDOW_GONE:
        return False


def ask(window, message, *words):
    request = event.ClientMessage(window=window, client_type=display.atom(message),
                                  data=(32, [*words, 0, 0, 0, 0, 0][:5]))
    display.root().send_event(
        request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    display.connection().flush()


def activate(window):
    """Asks for the window to be made the active one, as a pager asks, and says whether it was
    within a second."""
    ask(window, "_NET_ACTIVE_WINDOW", 2, X.CurrentTime)
    deadline = time.monotonic() + 1
    while not is_active(window):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.025)
    return True


def wait_active(window, what):
    """Asks until the window manager has made the window active."""
    report.wait_for(f"{what} activated", lambda: activate(window))


def minimise(window):
    """Asks for the window to be minimised, as its title bar button asks."""
    ask(window, "WM_CHANGE_STATE", 3)


def move(window, x, y):
    """Asks for the window at another place, and waits, bounded, until it has moved."""
    before = windows.origin(window)
    window.configure(x=x, y=y)
    display.connection().flush()
    report.eventually(lambda: windows.origin(window) != before, seconds=5)
