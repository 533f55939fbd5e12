#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QIODevice;

// What a window's stored layout says of the window's size, read from the layout itself rather
// than by making the window: its name, its client area (ClientWidth, ClientHeight) and the
// captions of its menu bar's items, none where it has no menu bar.
struct StoredWindow {
    QString name;
    QSize clientArea;
    std::optional<QStringList> menuBar;
};

// Reads a Designer layout.
StoredWindow readStoredWindow(QIODevice& layout);

// The program's windows, from the layouts compiled into it, in the order of their names.
const std::vector<StoredWindow>& storedWindows();
