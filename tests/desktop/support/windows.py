"""What the X server holds of a window: its title, place and size, its frame, and the properties
the program and the window manager set on it."""

from Xlib import X, Xatom

from . import display, report
from .display import WINDOW_GONE


def title(window):
    name = window.get_full_property(display.atom("_NET_WM_NAME"), display.atom("UTF8_STRING"))
    if name is None:
        name = window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
    if name is None:
        return None
    value = name.value
    return value.decode("utf-8", "replace") if isinstance(value, bytes) else value


def is_viewable(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except WINDOW_GONE:
        return False


def every_window(parent=None):
    parent = parent or display.root()
    try:
        children = parent.query_tree().children
    except WINDOW_GONE:
        return
    for child in children:
        yield child
        yield from every_window(child)


def shown_with_title(caption):
    """The first viewable window with exactly this title, if there is one."""
    for window in every_window():
        try:
            if is_viewable(window) and title(window) == caption:
                return window
        except WINDOW_GONE:
            continue
    return None


def is_shown(caption):
    return shown_with_title(caption) is not None


def visible_window(caption):
    """The viewable window with exactly this title, once it is there."""
    return report.wait_for(f"window '{caption}'", lambda: shown_with_title(caption))


def cardinals(window, name):
    found = window.get_full_property(display.atom(name), X.AnyPropertyType)
    return list(found.value) if found is not None else []


def atom_names(window, name):
    return [display.atom_name(number) for number in cardinals(window, name)]


def size(window):
    geometry = window.get_geometry()
    return geometry.width, geometry.height


def origin(window):
    """Where the client area's top-left corner is on the screen."""
    place = display.root().translate_coords(window, 0, 0)
    return place.x, place.y


def frame_extents(window):
    """The frame's left, right, top and bottom widths."""
    return tuple(cardinals(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0))


def frame_corner(window):
    """The outer top-left corner of the window's frame: the client's place less the frame."""
    x, y = origin(window)
    left, _, top, _ = frame_extents(window)
    return x - left, y - top


def frame_edges(window):
    """The outer frame as left, top, right, bottom, the right and bottom edges exclusive."""
    left, top = frame_corner(window)
    width, height = size(window)
    extent_left, extent_right, extent_top, extent_bottom = frame_extents(window)
    return (left, top, left + width + extent_left + extent_right,
            top + height + extent_top + extent_bottom)


def size_limits(window):
    """The minimum and the maximum size the window asks for, where it asks for them."""
    hints = window.get_wm_normal_hints()
    minimum = (hints.min_width, hints.min_height) if hints.flags & 16 else None
    maximum = (hints.max_width, hints.max_height) if hints.flags & 32 else None
    return minimum, maximum


def motif_hints(window):
    """The _MOTIF_WM_HINTS functions and decorations words."""
    words = cardinals(window, "_MOTIF_WM_HINTS")
    return tuple(words[1:3])


def transient_for(window):
    """The id of the window this one is a dialog of, by its WM_TRANSIENT_FOR, or None."""
    found = window.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
    return found.value[0] if found is not None and len(found.value) else None


def first_icon_size(window):
    return tuple(cardinals(window, "_NET_WM_ICON")[:2])


def wm_state(window):
    """The ICCCM state: Withdrawn, Normal or Iconic."""
    state = cardinals(window, "WM_STATE")
    return {0: "Withdrawn", 1: "Normal", 3: "Iconic"}.get(state[0]) if state else None


def screen_size():
    geometry = display.root().get_geometry()
    return geometry.width, geometry.height


def resource(name):
    """A resource the session set, as xrdb reads it."""
    found = display.root().get_full_property(display.atom("RESOURCE_MANAGER"), Xatom.STRING)
    for line in found.value.decode().splitlines() if found else []:
        key, _, value = line.partition(":")
        if key == name:
            return value.strip()
    return None


def has_keyboard(window):
    """The server's input focus is on the window, where the keys go."""
    return display.connection().get_input_focus().focus == window
