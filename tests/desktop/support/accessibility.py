"""What a screen reader reads of the viewer over AT-SPI, on the session's accessibility bus."""

import pyatspi

from . import report

PROGRAM = "Rossiya"


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def wait_for_application():
    return report.wait_for("the viewer on the accessibility bus", application)


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and node.name == name)


def first_of_role(root, role):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role)


def every_of_role(root, role):
    return pyatspi.findAllDescendants(root, lambda node: node.getRole() == role)


def frame(app, caption):
    for window in app:
        if window.getRole() == pyatspi.ROLE_FRAME and window.name == caption:
            return window
    return None


def window_named(app, caption):
    """A top-level window of any role, such as a box, by its caption."""
    return next((window for window in app if window.name == caption), None)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def has_state(node, state):
    return node.getState().contains(state)


def focused(node):
    return has_state(node, pyatspi.STATE_FOCUSED)


def place(node):
    """The node's top-left corner on the screen."""
    return node.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)


def size(node):
    return node.queryComponent().getSize()
