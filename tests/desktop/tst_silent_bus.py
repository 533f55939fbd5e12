"""No bus holds the viewer up: a session or accessibility bus that takes connections and then
never answers, answers only the authentication or answers late, over a unix socket or TCP. The
main window comes within a bound, answers a click, and a session-end signal ends the viewer
within a second, also while its main thread waits on a bus.
    tst_silent_bus.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import signal
import subprocess
import time

from support import desktop_test, report, user, viewer, windows
from support import unanswering_buses as buses
from support.viewer import MAIN_CAPTION, SECTION_CAPTIONS

SHOWN_WITHIN_SECONDS = 3
ENDED_WITHIN_SECONDS = 1


def ends_within_a_second(process, what):
    sent = time.monotonic()
    process.send_signal(signal.SIGTERM)
    try:
        status = process.wait(timeout=report.WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        report.check(f"{what}: ended by SIGTERM (still running)", False)
        return
    took = time.monotonic() - sent
    report.expect(f"{what}: ended by SIGTERM, status", status, 0)
    report.check(f"{what}: ended within {ENDED_WITHIN_SECONDS} s (took {took:.2f} s)",
                 took <= ENDED_WITHIN_SECONDS)


def comes_and_answers(program, content, what, **environment):
    started = time.monotonic()
    process = viewer.start_read_aloud(program, content, **environment)
    main = windows.visible_window(MAIN_CAPTION)
    took = time.monotonic() - started
    report.check(f"{what}: the main window within {SHOWN_WITHIN_SECONDS} s (took {took:.2f} s)",
                 took <= SHOWN_WITHIN_SECONDS)
    user.click_button(main, 1)
    windows.visible_window(SECTION_CAPTIONS[0])
    report.check(f"{what}: a click on the first button shows its section", True)
    ends_within_a_second(process, what)


# The session buses, each as a user meets it.
SESSION_BUSES = {
    "a session bus that never answers": lambda transport: buses.Silent(transport),
    "a session bus that answers only the authentication":
        lambda transport: buses.AuthenticationOnly(transport),
    f"a session bus that answers {buses.LATE_SECONDS} s late":
        lambda transport: buses.Late(transport, buses.session_bus_address()),
}


def session_bus_case(name, transport):
    def step(program, content):
        with SESSION_BUSES[name](transport) as bus:
            comes_and_answers(program, content, f"{name}, on {transport}",
                              DBUS_SESSION_BUS_ADDRESS=bus.address)
    return step


def mute_accessibility_bus(program, content):
    with buses.Silent("unix") as mute, buses.HandingOutAccessibilityBus(mute) as session:
        comes_and_answers(program, content, "a mute accessibility bus",
                          DBUS_SESSION_BUS_ADDRESS=session.address)


def mute_accessibility_bus_given(program, content):
    with buses.Silent("unix") as bus:
        comes_and_answers(program, content, "a mute accessibility bus named to the viewer",
                          AT_SPI_BUS_ADDRESS=bus.address)


def mute_accessibility_bus_on_the_root_window(program, content):
    with buses.Silent("unix") as mute, buses.named_on_the_root_window(mute.address):
        comes_and_answers(program, content, "a mute accessibility bus named by the X server")


def signal_while_waiting_on_a_bus(program, content):
    # The accessibility bus answers the viewer's first look, so that it is used, and then falls
    # silent: the toolkit's own connection holds the main thread. Asked of the session bus rather
    # than read from the X server, the address comes once the message loop runs.
    real = buses.accessibility_bus_address()
    with buses.MuteAfterFirst("unix", real) as bus, \
            buses.HandingOutAccessibilityBus(bus) as session, \
            buses.named_on_the_root_window(None):
        process = viewer.start_read_aloud(program, content,
                                          DBUS_SESSION_BUS_ADDRESS=session.address)
        windows.visible_window(MAIN_CAPTION)
        report.wait_for("the toolkit's own connection to the bus", lambda: bus.taken >= 2)
        ends_within_a_second(process, "the main thread waiting on a bus")


STEPS = [
    *[(f"{name}, on {transport}", session_bus_case(name, transport))
      for name in SESSION_BUSES for transport in ("unix", "tcp")],
    ("an accessibility service handing out a mute bus", mute_accessibility_bus),
    ("a mute accessibility bus named to the viewer", mute_accessibility_bus_given),
    ("a mute accessibility bus named by the X server", mute_accessibility_bus_on_the_root_window),
    ("a session-end signal while the main thread waits on a bus", signal_while_waiting_on_a_bus),
]

if __name__ == "__main__":
    desktop_test.main(STEPS)
