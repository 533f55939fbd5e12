#pragma once

#include <QSize>

// The widest and the tallest of the program's windows at 100 %, with the menu bar and room for
// a window manager's frame round it. Makes each window once and lets it go again; the toolkit
// must be up.
QSize largestWindow();
