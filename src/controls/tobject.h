#pragma once

#include <QObject>

// The sender that every event handler receives.
using TObject = QObject;
