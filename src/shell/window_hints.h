#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Window-manager hints that Qt has no setting for. They are X11 properties, so on any other
// platform (offscreen, Wayland) these do nothing.

// Keeps a window that is about to be shown off the taskbar and the pager, so that the program
// has one taskbar entry, its main window's. Call it while the window is hidden: the window
// manager reads the hint when it maps the window and drops it when the window is hidden again.
void keepOffTaskbar(QWidget& window);

// Asks for the dialog border: a title bar with only the close button, and a window menu that
// only moves and closes the window. Call it while the window is hidden, after Qt has set its
// own hints from the window flags.
void offerOnlyMovingAndClosing(QWidget& window);

// Makes a window the active one again when the user's own act, such as closing a box, hands it
// back: the window manager is asked as on behalf of the user, which xfwm4's prevention of focus
// stealing would otherwise weigh against the key that closed the box.
void activateForUser(QWidget& window);

// The frame the window manager has given a window, as it tells the X server, in the program's
// own pixels: none on another platform, or before the window is framed.
QMargins frameExtents(const QWidget& window);

// Where the window manager has put a window's frame, as the X server has it at this moment, in
// device pixels: none on another platform, or before the window is framed. Qt's own idea of the
// place may lag behind the server's while the window manager is framing the window.
QRect framePlace(const QWidget& window);
