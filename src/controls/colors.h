#pragma once

#include <QColor>
#include <QString>

// The colour that a stored layout names ("clGray", "clBackground", ...); black for an unknown
// name.
QColor namedColor(const QString& name);
