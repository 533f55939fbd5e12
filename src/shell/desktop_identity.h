#pragma once

#include <QImage>

// The program icon, MAINICON: 32 by 32 pixels in 16 colours at most, built into the program.
QImage programIcon();

// Gives every window of the program its icon and ties the windows to the desktop entry, so that
// taskbars and docks show them as the launched program: the desktop file name it presents, which
// Wayland compositors also take as its app_id, is the build's application ID, after which the
// installation names the entry.
void presentToDesktop();
