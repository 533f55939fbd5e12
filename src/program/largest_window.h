#pragma once

#include <QSize>

struct StoredWindow;

// A title bar and borders as the common window managers draw them at 100 %, with some to spare.
inline constexpr QSize kFrameAllowance(16, 48);

// The size the toolkit lays a stored window out to at 100 %: its client area with the menu bar
// above it. The toolkit must be up.
QSize laidOutSize(const StoredWindow& window);

// The widest and the tallest of the program's windows at 100 %, with room for a window manager's
// frame round it: learnt from their stored layouts, without making them. The toolkit must be up;
// measuring the menu bars loads its fonts.
QSize largestWindow();

// The same without the menu bars, and so without loading a font: no taller than largestWindow().
QSize largestWindowWithoutMenuBars();
