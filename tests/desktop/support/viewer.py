"""The viewer under test, started as a user starts it: in its content directory, with no
argument. Every viewer a step started is ended by its process id when the step is over."""

import os
import shutil
import subprocess
import tempfile

from . import report

MAIN_CAPTION = "Российская Федерация"
# The section windows, in the order of the main window's buttons.
SECTION_CAPTIONS = ["Вооруженные силы", "Военные действия", "Глава правительства",
                    "Государственные символы"]
# The about box and the error boxes take the program's title.
BOX_CAPTION = "Rossiya"

started = []
copies = []


def start(program, content, errors=None, **environment):
    """Started with these variables besides the session's, its error output to a file if
    given."""
    return start_command([os.path.abspath(program)], content, errors, **environment)


def start_command(command, directory, errors=None, **environment):
    process = subprocess.Popen(command, cwd=directory, env=dict(os.environ, **environment),
                               stderr=errors)
    started.append(process)
    return process


def start_read_aloud(program, content, **environment):
    """Started with its accessibility bridge on, as a screen reader turns it on."""
    return start(program, content, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **environment)


def content_without(content, *names):
    """A copy of the content directory lacking the named files."""
    copy = tempfile.mkdtemp(prefix="content-")
    copies.append(copy)
    shutil.copytree(content, copy, dirs_exist_ok=True)
    for name in names:
        os.remove(os.path.join(copy, name))
    return copy


def expect_ended(what, process):
    try:
        status = process.wait(timeout=report.WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        status = "still running"
    report.expect(what, status, 0)


def end_every():
    for process in started:
        if process.poll() is None:
            process.kill()
            process.wait()
    started.clear()
    for copy in copies:
        shutil.rmtree(copy, ignore_errors=True)
    copies.clear()
