"""D-Bus buses that fail a client as broken desktops do: one that takes connections and never
answers, one that completes the authentication and then says nothing, one that answers
everything late, and one that serves the first connection and stays mute to every later one.
Each listens on a unix socket or on TCP, in threads of the test's own, until it is closed:
    with unanswering_buses.Silent("tcp") as bus: ... bus.address ...
"""

import contextlib
import os
import socket
import subprocess
import tempfile
import threading
import time

from gi.repository import Gio, GLib
from Xlib import X, Xatom
from Xlib.display import Display

# The late bus's delay: every answer comes this much after the real bus gave it.
LATE_SECONDS = 1.5
GUID = "0123456789abcdef0123456789abcdef"


def connect_to(address):
    """A socket connected to the unix: bus at a D-Bus address, by path or abstract name."""
    fields = dict(field.split("=", 1) for field in address.split(":", 1)[1].split(","))
    place = fields["path"] if "path" in fields else "\0" + fields["abstract"]
    connection = socket.socket(socket.AF_UNIX)
    connection.connect(place)
    return connection


def session_bus_address():
    return os.environ["DBUS_SESSION_BUS_ADDRESS"]


def accessibility_bus_address():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


@contextlib.contextmanager
def named_on_the_root_window(address):
    """The accessibility bus as the X server names it to toolkits, in the root window's AT_SPI_BUS
    property (none where the address is None), for a while; then as it was."""
    connection = Display()
    root = connection.screen().root
    name = connection.intern_atom("AT_SPI_BUS")
    before = root.get_full_property(name, X.AnyPropertyType)
    if address is None:
        root.delete_property(name)
    else:
        root.change_property(name, Xatom.STRING, 8, address.encode())
    connection.sync()
    try:
        yield
    finally:
        if before is None:
            root.delete_property(name)
        else:
            root.change_property(name, before.property_type, before.format, before.value)
        connection.close()


class Bus:
    """A listening socket; serve() runs for every connection taken, in a thread of its own."""

    def __init__(self, transport):
        self.directory = tempfile.mkdtemp(prefix="bus-")
        if transport == "unix":
            path = os.path.join(self.directory, "socket")
            self.listener = socket.socket(socket.AF_UNIX)
            self.listener.bind(path)
            self.address = f"unix:path={path}"
        else:
            self.listener = socket.socket(socket.AF_INET)
            self.listener.bind(("127.0.0.1", 0))
            self.address = f"tcp:host=127.0.0.1,port={self.listener.getsockname()[1]}"
        self.listener.listen(64)
        self.connections = []
        self.taken = 0
        self.closed = False

    def __enter__(self):
        threading.Thread(target=self.take, daemon=True).start()
        return self

    def __exit__(self, *_):
        self.closed = True
        self.listener.close()
        for connection in self.connections:
            connection.close()
        for name in os.listdir(self.directory):
            os.remove(os.path.join(self.directory, name))
        os.rmdir(self.directory)

    def take(self):
        while not self.closed:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(connection)
            self.taken += 1
            threading.Thread(target=self.serve, args=(connection, self.taken),
                             daemon=True).start()

    def serve(self, connection, number):
        raise NotImplementedError


class Silent(Bus):
    """Takes every connection and never reads or answers one, as a stopped daemon's socket."""

    def __enter__(self):
        return self  # the kernel takes the connections; nothing accepts them


class AuthenticationOnly(Bus):
    """Accepts any authentication, then reads everything and answers nothing, not even Hello."""

    ANSWERS = {b"AUTH": f"OK {GUID}\r\n".encode(), b"NEGOTIATE_UNIX_FD": b"AGREE_UNIX_FD\r\n"}

    def serve(self, connection, number):
        lines = b""
        while b"BEGIN\r\n" not in lines:
            received = connection.recv(4096)
            if not received:
                return
            lines += received
            *whole, lines = lines.split(b"\r\n")
            for line in whole:
                for command, answer in self.ANSWERS.items():
                    if line.lstrip(b"\0").startswith(command):
                        connection.sendall(answer)
                if line == b"BEGIN":
                    lines = b"BEGIN\r\n"
        while connection.recv(4096):
            pass


class Relay(Bus):
    """Passes connections on to a real bus; how the answers come back is the subclass's."""

    def __init__(self, transport, real_address):
        super().__init__(transport)
        self.real_address = real_address

    def serve(self, connection, number):
        real = connect_to(self.real_address)
        self.connections.append(real)
        threading.Thread(target=self.pass_on, args=(connection, real), daemon=True).start()
        self.answer(real, connection, number)

    @staticmethod
    def pass_on(source, target):
        try:
            while received := source.recv(65536):
                target.sendall(received)
        except OSError:
            pass

    def answer(self, real, client, number):
        self.pass_on(real, client)


class Late(Relay):
    """Every answer of the real bus comes LATE_SECONDS after it was given."""

    def answer(self, real, client, number):
        try:
            while received := real.recv(65536):
                time.sleep(LATE_SECONDS)
                client.sendall(received)
        except OSError:
            pass


class MuteAfterFirst(Relay):
    """The first connection is the real bus's; every later one is taken and never answered."""

    def serve(self, connection, number):
        if number == 1:
            super().serve(connection, number)
        else:
            while connection.recv(4096):
                pass


class HandingOutAccessibilityBus:
    """A session bus of its own whose accessibility service, org.a11y.Bus, hands out the address
    of the given bus."""

    INTERFACE = ("<node><interface name='org.a11y.Bus'><method name='GetAddress'>"
                 "<arg type='s' direction='out'/></method></interface></node>")

    def __init__(self, accessibility_bus):
        self.accessibility_bus = accessibility_bus

    def __enter__(self):
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE)
        self.address = self.daemon.stdout.readline().decode().strip()
        self.service = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        interface = Gio.DBusNodeInfo.new_for_xml(self.INTERFACE).interfaces[0]
        self.service.register_object(
            "/org/a11y/bus", interface,
            lambda *call: call[-1].return_value(GLib.Variant("(s)", (self.accessibility_bus.address,))),
            None, None)
        self.service.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "RequestName",
                               GLib.Variant("(su)", ("org.a11y.Bus", 0)), None,
                               Gio.DBusCallFlags.NONE, 5000, None)
        self.loop = GLib.MainLoop()
        threading.Thread(target=self.loop.run, daemon=True).start()
        return self

    def __exit__(self, *_):
        self.loop.quit()
        self.service.close_sync(None)
        self.daemon.terminate()
        self.daemon.wait()
