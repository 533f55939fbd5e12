#pragma once

#include <QByteArray>

// The displays a desktop session offers, as its variables name them, and the toolkit's platform
// the user has asked for, if any.
struct SessionDisplays {
    QByteArray askedPlatform;  // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray xDisplay;       // DISPLAY
};

// This process's session, from its environment.
SessionDisplays sessionDisplays();

// The platform the toolkit is to run on, where the program picks one; empty where the toolkit's
// own choice, or the user's, stands. On a Wayland desktop that also offers an X display
// (XWayland, as GNOME, KDE and sway do) that is the X one: only there do the windows open at
// their places, come to the front when shown, and the boxes stand in the middle of the screen.
QByteArray chosenPlatform(const SessionDisplays& session);
