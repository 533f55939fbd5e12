"""A session bus that takes connections but never answers, as a stopped daemon does, holds up
neither the start-up nor the end: the toolkit's accessibility bridge would wait for it on the
main thread for good.
    tst_silent_bus.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import os
import signal
import socket
import tempfile

from support import desktop_test, report, viewer, windows
from support.viewer import MAIN_CAPTION


def silent_bus(program, content):
    with tempfile.TemporaryDirectory() as directory, socket.socket(socket.AF_UNIX) as bus:
        # Listens, so the kernel takes every connection, and never reads or answers one.
        path = os.path.join(directory, "socket")
        bus.bind(path)
        bus.listen(64)
        process = viewer.start(program, content, DBUS_SESSION_BUS_ADDRESS=f"unix:path={path}")
        windows.visible_window(MAIN_CAPTION)
        report.check("the main window shown with a silent session bus", True)
        process.send_signal(signal.SIGTERM)
        viewer.expect_ended("ended by SIGTERM, status", process)


STEPS = [("the viewer on a session bus that never answers", silent_bus)]

if __name__ == "__main__":
    desktop_test.main(STEPS)
