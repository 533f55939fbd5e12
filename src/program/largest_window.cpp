#include "program/largest_window.h"

#include "program/stored_window.h"

#include <QMenuBar>
#include <algorithm>

namespace {

// As a main window lays its menu bar out above a client area of that width: the bar's height
// for the width, never less than the height it asks for.
int menuBarHeight(const QStringList& captions, int width) {
    QMenuBar bar;
    for (const QString& caption : captions)
        bar.addAction(caption);
    return std::max(bar.heightForWidth(width), bar.sizeHint().height());
}

template <typename Size> QSize largestFramed(Size sizeOf) {
    QSize largest;
    for (const StoredWindow& window : storedWindows())
        largest = largest.expandedTo(sizeOf(window) + kFrameAllowance);
    return largest;
}

} // namespace

QSize laidOutSize(const StoredWindow& window) {
    if (!window.menuBar)
        return window.clientArea;
    const int bar = menuBarHeight(*window.menuBar, window.clientArea.width());
    return window.clientArea + QSize(0, bar);
}

QSize largestWindow() {
    return largestFramed(laidOutSize);
}

QSize largestWindowWithoutMenuBars() {
    return largestFramed([](const StoredWindow& window) { return window.clientArea; });
}
