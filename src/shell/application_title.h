#pragma once

#include <QString>

// The application title, worked out from the executable's full path: the file name without its
// directory and without everything from its first full stop on, every character after the
// first in lower case. It captions the error boxes and the about message.
QString applicationTitle(const QString& executablePath);
