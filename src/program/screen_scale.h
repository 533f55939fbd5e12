#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// Qt scales every window by its screen's density; on a dense screen of few pixels that makes the
// program's windows larger than the screen's work area. There the screen's scale is held down,
// for every window alike, to the largest quarter step at which the largest window fits, never
// below 100 %: quarter steps keep lines on whole pixels every four.

// The factor a screen of that work area (in device pixels) is held to, for a window of that size
// at 100 %: its own where the window fits.
qreal heldFactor(qreal factor, QSize workArea, QSize window);

// A screen as the toolkit found it before any was held: its name, Qt's factor for it (with the
// user's global factor in it) and its work area in device pixels.
struct ScreenDensity {
    QString name;
    qreal factor;
    QSize workArea;
};

// The screens of a toolkit that holds none, and the global factor the user asked of Qt for
// every screen, which Qt multiplies with a screen's own.
struct Screens {
    std::vector<ScreenDensity> screens;
    qreal userFactor;
};

// The running toolkit's.
Screens runningScreens();

// Whether Qt scales any of the screens above 100 %.
bool anyScreenScaled(const Screens& screens);

// The factor of every screen, as QT_SCREEN_SCALE_FACTORS names them, that holds the screens for a
// window of that size at 100 %; none where every screen keeps its own factor. Each is without
// the user's global factor, which Qt multiplies in.
std::optional<QByteArray> heldScreenFactors(const Screens& screens, QSize window);
