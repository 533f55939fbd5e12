"""A user's keys and pointer, through the XTest extension: the server takes them as it takes a
real keyboard's and mouse's, and hands them to whichever window the window manager focused."""

import time

from Xlib import X, XK
from Xlib.ext import xtest

from . import display, report, windows

# The pause after each key, as a hand leaves between keys, so that a menu opened by one is up
# for the next.
KEY_PAUSE = 0.012
# Between the clicks of a double click, well inside the toolkit's interval.
CLICK_PAUSE = 0.1

MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}

# Letters given keys of their own: keysym to keycode and whether Shift reaches it.
bound = {}


def keysym(name):
    if name in MODIFIERS:
        name = MODIFIERS[name]
    if len(name) == 5 and name.startswith("U"):
        return 0x1000000 + int(name[1:], 16)
    found = XK.string_to_keysym(name)
    if not found:
        raise ValueError(f"no key is named {name}")
    return found


def keycode(symbol, server):
    """The key that types the symbol, and whether it needs Shift."""
    if symbol in bound:
        return bound[symbol]
    for code, index in server.keysym_to_keycodes(symbol):
        if index in (0, 1):
            return code, index == 1
    raise ValueError(f"no key types keysym {symbol:#x}")


def fake(kind, detail, server=None):
    xtest.fake_input(server or display.connection(), kind, detail)


def hold(name):
    server = display.connection()
    fake(X.KeyPress, keycode(keysym(name), server)[0])
    server.sync()


def let_go(name):
    server = display.connection()
    fake(X.KeyRelease, keycode(keysym(name), server)[0])
    server.sync()


def press(chord, server):
    """One chord, such as "Return", "ctrl+shift+f" or "U0432"."""
    *modifiers, name = chord.split("+")
    code, shifted = keycode(keysym(name), server)
    held = [keycode(keysym(modifier), server)[0] for modifier in modifiers]
    if shifted and "shift" not in modifiers:
        held.append(keycode(keysym("shift"), server)[0])
    for modifier in held:
        fake(X.KeyPress, modifier, server)
    fake(X.KeyPress, code, server)
    fake(X.KeyRelease, code, server)
    for modifier in reversed(held):
        fake(X.KeyRelease, modifier, server)
    server.sync()
    time.sleep(KEY_PAUSE)


def keys(*chords, server=None):
    """Keys pressed in turn, on the session's server unless another is given."""
    for chord in chords:
        press(chord, server or display.connection())


def spare_keycodes():
    """Keys that type nothing a test needs, unbound ones and those of a media keyboard, and that
    no other client, such as a window manager taking the volume keys, has grabbed."""
    connection = display.connection()
    first = connection.display.info.min_keycode
    count = connection.display.info.max_keycode - first + 1
    for offset, symbols in enumerate(connection.get_keyboard_mapping(first, count)):
        media = all(symbol == 0 or 0x1008FE00 <= symbol <= 0x1008FFFF for symbol in symbols)
        if media and not grabbed_by_another(first + offset):
            yield first + offset


def grabbed_by_another(code):
    """A grab of the key with any modifiers is refused where another client holds one of it."""
    connection, refused = display.connection(), []
    root = connection.screen().root
    root.grab_key(code, X.AnyModifier, False, X.GrabModeAsync, X.GrabModeAsync,
                  onerror=lambda *error: refused.append(error))
    connection.sync()
    if not refused:
        root.ungrab_key(code, X.AnyModifier)
        connection.sync()
    return bool(refused)


def bind_letters(letters):
    """Gives each letter, with its capital on Shift, a key of its own, and says how many it
    bound. Before the program starts: a program may hear of a new keyboard map only after the
    key that needs it has come."""
    pairs = list(zip(spare_keycodes(), sorted(set(letters))))
    for code, letter in pairs:
        lower, upper = keysym(f"U{ord(letter):04X}"), keysym(f"U{ord(letter.upper()):04X}")
        display.connection().change_keyboard_mapping(code, [(lower, upper)])
        bound[lower] = (code, False)
        bound[upper] = (code, True)
    display.connection().sync()
    return len(pairs)


def point_at(x, y):
    """The pointer to a place on the screen, once the server has it there."""
    xtest.fake_input(display.connection(), X.MotionNotify, x=x, y=y)
    display.connection().sync()
    report.wait_for(f"the pointer at {x},{y}", lambda: pointer_place() == (x, y))


def pointer_place():
    pointer = display.root().query_pointer()
    return pointer.root_x, pointer.root_y


def point_in(window, x, y):
    left, top = windows.origin(window)
    point_at(left + x, top + y)


def click(button=1, times=1):
    for time_clicked in range(times):
        if time_clicked:
            time.sleep(CLICK_PAUSE)
        fake(X.ButtonPress, button)
        fake(X.ButtonRelease, button)
        display.connection().sync()


def click_in(window, x, y, button=1):
    """A user's click at a place inside a window."""
    point_in(window, x, y)
    click(button)
