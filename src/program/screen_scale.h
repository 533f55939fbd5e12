#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

// Qt scales every window by its screen's density; on a dense screen of few pixels that makes the
// program's windows larger than the screen's work area. There the screen's scale is held down,
// for every window alike, to the largest quarter step at which the largest window fits, never
// below 100 %: quarter steps keep lines on whole pixels every four.

// The factor a screen of that work area (in device pixels) is held to, for a window of that size
// at 100 %: its own where the window fits.
qreal heldFactor(qreal factor, QSize workArea, QSize window);

// Whether Qt scales any screen of the running toolkit above 100 %.
bool anyScreenScaled();

// What Qt is to be told as it starts, in one of its variables, to hold the screens of the running
// toolkit for a window of that size at 100 %; none where every screen keeps its own factor.
struct ScaleSetting {
    const char* variable;
    QByteArray value;
};
std::optional<ScaleSetting> heldScale(QSize window);
