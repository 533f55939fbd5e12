"""What a desktop test found: each check passed or failed, in order, on the standard output, and
the waits that bound every check on a window manager or the viewer."""

import os
import sys
import time

passes = 0
failures = 0

# Generous, for a loaded machine: a window that does not come in this long does not come.
WAIT_SECONDS = 30


def check(what, holds):
    global passes, failures
    if holds:
        passes += 1
        print(f"PASS: {what}", flush=True)
    else:
        failures += 1
        print(f"FAIL: {what}", flush=True)
    return holds


def expect(what, actual, expected):
    if actual == expected:
        return check(what, True)
    return check(f"{what}: got {actual!r}, expected {expected!r}", False)


def note(kind, text):
    """A fact for the reader of a run, not a check."""
    print(f"{kind}: {text}", flush=True)


def eventually(find, seconds=WAIT_SECONDS):
    """The first true answer of find(), asked until it comes, within a bound; else None."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found or time.monotonic() > deadline:
            return found or None
        time.sleep(0.025)


def expect_eventually(what, holds):
    return check(what, eventually(holds) is not None)


class NeverCame(Exception):
    """What the rest of a step needs did not come: the step ends as failed."""


def wait_for(what, find):
    found = eventually(find)
    if not found:
        raise NeverCame(f"never came: {what}")
    return found


def skip(reason):
    """Ends the test as skipped, which CTest reads from status 77."""
    print(f"SKIP: {reason}", flush=True)
    sys.exit(77)


def summary():
    """The closing line, and the test's status: 0 when nothing failed."""
    print(f"{passes} passed, {failures} failed", flush=True)
    return 0 if failures == 0 else 1


def window_manager_name():
    """The session's window manager, which a check may have to allow for."""
    return os.environ.get("ROSSIYA_WM", "")
