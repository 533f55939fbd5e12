#pragma once

#include <QImage>
#include <QString>

class QWidget;

// What the X server shows of a window's client area, beside what the window draws of itself in
// the same state: a window that is black, see-through, stale or drawn elsewhere differs from its
// own rendering, while the two agree to the pixel once the window's drawing has reached the
// screen.
struct ScreenMatch {
    QImage onScreen;
    QImage drawn;
    double differingShare = 1.0; // of the pixels, 0 to 1

    // A blinking caret may change between the two captures; nothing else may.
    bool agrees() const { return differingShare <= 0.005; }
};

ScreenMatch compareWithScreen(QWidget& window);

// Waits, bounded, until the window on the screen agrees with its own rendering, and returns the
// last comparison.
ScreenMatch waitUntilOnScreen(QWidget& window);

// Saves both pictures of a comparison into a directory for a reader of a failed run, named
// after the step.
void saveForReader(const ScreenMatch& match, const QString& step, const QString& directory);
