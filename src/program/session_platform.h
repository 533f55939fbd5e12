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

// The platforms the toolkit is to try in turn, where the program picks them; empty where the
// toolkit's own choice, or the user's, stands. On a Wayland desktop that also offers an X display
// (XWayland, as GNOME, KDE and sway do) the X one comes first: only there do the windows open at
// their places, come to the front when shown, and the boxes stand in the middle of the screen.
// Wayland follows, for an X display that cannot be opened (no server, or no authority to it).
QByteArray chosenPlatform(const SessionDisplays& session);
