#pragma once

#include <QImage>

// How the desktop knows the program: by its icon and by its desktop entry, which the
// installation puts in share/applications under this name, with ".desktop".
inline constexpr const char* desktopEntryName = "rossiya";

// The program icon, MAINICON: 32 by 32 pixels in 16 colours at most, built into the program.
QImage programIcon();

// Gives every window of the program its icon and ties the windows to the desktop entry, so that
// taskbars and docks show them as the launched program.
void presentToDesktop();
