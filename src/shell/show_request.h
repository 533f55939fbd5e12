#pragma once

class QWidget;

// How the launcher asked for the program's first window to be shown.
enum class ShowRequest { Normal, Maximized, MinimizedWithoutActivation };

// Linux launchers hand a program no show request, so the answer is always the normal state;
// the request is kept as a value so that showing by it stays one small, testable step.
ShowRequest launcherShowRequest();

// Shows the main window as the request asks: maximized, minimized to the taskbar (shown in the
// normal state when restored), or normally at its designed place.
void showMainWindow(QWidget& mainWindow, ShowRequest request);
