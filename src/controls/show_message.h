#pragma once

#include <QString>

// Shows a message in a modal box captioned with the application title, without icon, with one
// OK button; returns when the user has closed it.
void ShowMessage(const QString& Msg);
