"""The frame of every desktop test: the session from the command line, then each step of the
test's table in turn, a step that never got what it waited for counted as failed.
    tst_NAME.py [--wm NAME] [--screen WxH] [--dpi N] VIEWER CONTENT_DIRECTORY
"""

import argparse
import sys

from . import report, session, viewer


def run(steps, own_session=True):
    """Runs (name, step) pairs, each step called with the viewer and the content directory, in
    a session of the test's own, or in the one it was started in."""
    parser = argparse.ArgumentParser()
    session.add_arguments(parser)
    parser.add_argument("viewer")
    parser.add_argument("content")
    arguments = parser.parse_args()
    session.end_on_termination()
    if not own_session:
        return run_steps(steps, arguments)
    with session.Session(arguments.wm, arguments.screen, arguments.dpi):
        return run_steps(steps, arguments)


def run_steps(steps, arguments):
    for name, step in steps:
        report.note("STEP", name)
        try:
            step(arguments.viewer, arguments.content)
        except report.NeverCame as missing:
            report.check(str(missing), False)
        finally:
            viewer.end_every()
    return report.summary()


def main(steps, own_session=True):
    sys.exit(run(steps, own_session))
