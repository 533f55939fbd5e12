"""The test's one connection to the X server of its session, opened at its first use."""

import functools
import os

from Xlib import error
from Xlib.protocol import display as protocol_display, event as protocol_event
from Xlib.display import Display

# What the server answers of a window that went while it was asked about (a menu closing, a box
# just closed): such a window is no longer there to be found.
WINDOW_GONE = (error.BadWindow, error.BadDrawable, error.BadMatch)


@functools.cache
def connection():
    return Display()


def root():
    return connection().screen().root


def atom(name):
    return connection().intern_atom(name)


def atom_name(number):
    return connection().get_atom_name(number)


def window(identifier):
    return connection().create_resource_object("window", identifier)


@functools.cache
def window_manager_connection():
    """The server the window manager takes its input from: a Wayland compositor nested in the
    session reads the keys of the server it runs in, not those of its XWayland."""
    host = os.environ.get("ROSSIYA_HOST_DISPLAY")
    session = os.environ.get("DISPLAY")
    if not host or host == session:
        return connection()
    if session:
        # Xlib keeps the extensions' event codes in one table for every connection, which a
        # second server with other extensions breaks: each connection gets a table of its own.
        first = connection().display
        first.event_classes = dict(first.event_classes)
        protocol_display.Display.event_classes = protocol_event.event_class.copy()
    return Display(host)
