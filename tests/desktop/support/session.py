"""An X session of a test's own, as a user's desktop has one: a virtual X server on a display no
other server holds, a D-Bus session bus, the accessibility bus on it, and a window manager, each
started here and ended by its process id.

As a command it runs another one in such a session and exits with its status:
    session.py [--wm openbox|xfwm4|metacity|fluxbox|none] [--screen WxH] [--dpi N] COMMAND...
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom
from Xlib.display import Display

# What each window manager is started with, and the environment it needs besides the session's.
# xfwm4 and metacity without a compositor, as on a plain X desktop; none of them with a user's
# own settings: xfwm4 and metacity keep theirs in memory, fluxbox in the session's directory.
WINDOW_MANAGERS = {
    "openbox": (["openbox"], {}),
    "xfwm4": (["xfwm4", "--compositor=off", "--sm-client-disable"], {}),
    "metacity": (["metacity", "--no-composite"], {"GSETTINGS_BACKEND": "memory"}),
    "fluxbox": (["fluxbox"], {"HOME": "{session}"}),
}

# Settings a window manager finds in the session's directory, its home, by their paths there.
# fluxbox's style would set a wallpaper through a tool that fails under Xvfb and then shows a box
# of its own, at some moment after start-up, that takes the focus and covers the screen's middle.
WINDOW_MANAGER_FILES = {
    "fluxbox": {".fluxbox/overlay": "background: none\n"},
}

# Where a tool the session needs comes from.
PACKAGES = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus",
    "dbus-send": "dbus",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "openbox": "openbox",
    "xfwm4": "xfwm4",
    "metacity": "metacity",
    "fluxbox": "fluxbox",
}


class SessionFailed(Exception):
    """A server or window manager that did not start, with what it said."""


def skip_without(tool):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is missing (Debian package {PACKAGES[tool]})", flush=True)
        sys.exit(77)


def bus_has(name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        capture_output=True, text=True)
    return "boolean true" in reply.stdout


class Session:
    """The session, entered with `with`; inside it, os.environ leads every client there."""

    def __init__(self, window_manager="openbox", screen="1920x1080", dpi=96):
        self.window_manager = window_manager
        self.screen = screen
        self.dpi = dpi
        self.processes = []

    def __enter__(self):
        for tool in ("Xvfb", "dbus-daemon", "dbus-send", "/usr/libexec/at-spi-bus-launcher"):
            skip_without(tool)
        if self.window_manager != "none":
            skip_without(WINDOW_MANAGERS[self.window_manager][0][0])
        self.directory = tempfile.mkdtemp(prefix="x-session-")
        try:
            self.start_server()
            self.start_bus()
            self.start_accessibility_bus()
            if self.window_manager != "none":
                self.start_window_manager()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes.clear()
        shutil.rmtree(self.directory, ignore_errors=True)

    def write(self, path, text):
        """A file of the session's own, at a path inside its directory."""
        full = os.path.join(self.directory, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as written:
            written.write(text)

    def log(self, name):
        return open(os.path.join(self.directory, f"{name}.log"), "w")

    def fail(self, name):
        with open(os.path.join(self.directory, f"{name}.log")) as log:
            said = "".join(f"    {line}" for line in log)
        raise SessionFailed(f"{name} did not start; it said:\n{said}")

    def start(self, name, command, environment=None):
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=self.log(name),
                                   env=environment, pass_fds=())
        self.processes.append(process)
        return process

    def start_server(self):
        # The server picks a free display itself, and names it once it takes connections, so
        # that sessions started side by side never race for one.
        server = self.start("Xvfb", ["Xvfb", "-displayfd", "1", "-screen", "0",
                                     f"{self.screen}x24", "-dpi", str(self.dpi),
                                     "-nolisten", "tcp", "-noreset"])
        display = server.stdout.readline().strip()
        if not display:
            self.fail("Xvfb")
        os.environ["DISPLAY"] = f":{display.decode()}"
        os.environ["ROSSIYA_WM"] = self.window_manager
        # Toolkits read the density from the resources, as a desktop session sets them.
        connection = Display()
        connection.screen().root.change_property(
            connection.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
            f"Xft.dpi:\t{self.dpi}\n".encode())
        connection.close()

    def start_bus(self):
        bus = self.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                         "--print-address=1"])
        address = bus.stdout.readline().strip()
        if not address:
            self.fail("dbus-daemon")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address.decode()

    def start_accessibility_bus(self):
        launcher = self.start("at-spi-bus-launcher",
                              ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.wait_until("at-spi-bus-launcher", launcher, lambda: bus_has("org.a11y.Bus"))

    def start_window_manager(self):
        command, extra = WINDOW_MANAGERS[self.window_manager]
        for path, text in WINDOW_MANAGER_FILES.get(self.window_manager, {}).items():
            self.write(path, text)
        environment = dict(os.environ, **{name: value.format(session=self.directory)
                                          for name, value in extra.items()})
        manager = self.start(self.window_manager, command, environment)
        # A window mapped before the window manager manages the screen would get no frame.
        self.wait_until(self.window_manager, manager, self.window_manager_ready)

    def window_manager_ready(self):
        if not window_manager_announced():
            return False
        # xfwm4 announces itself before it has its settings, which it asks of xfconfd over the
        # bus; meanwhile it maps windows without focusing them.
        return self.window_manager != "xfwm4" or bus_has("org.xfce.Xfconf")

    def wait_until(self, name, process, ready):
        while not ready():
            if process.poll() is not None:
                self.fail(name)
            time.sleep(0.05)


def window_manager_announced():
    connection = Display()
    try:
        root = connection.screen().root
        check = root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"),
                                       X.AnyPropertyType)
        return check is not None and len(check.value) > 0
    finally:
        connection.close()


def end_on_termination():
    """CTest ends a test past its time with SIGTERM: the session still ends by its ids."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))


def add_arguments(parser):
    parser.add_argument("--wm", default="openbox", choices=[*WINDOW_MANAGERS, "none"])
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--dpi", type=int, default=96)


def main():
    parser = argparse.ArgumentParser(description="Runs a command in an X session of its own.")
    add_arguments(parser)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    end_on_termination()
    with Session(arguments.wm, arguments.screen, arguments.dpi):
        return subprocess.run(arguments.command).returncode


if __name__ == "__main__":
    sys.exit(main())
