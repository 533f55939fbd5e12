"""The test's one connection to the X server of its session, opened at its first use."""

import functools
import os

from Xlib import error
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
    return Display(os.environ.get("ROSSIYA_HOST_DISPLAY") or os.environ["DISPLAY"])
