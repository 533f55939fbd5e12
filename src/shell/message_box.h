#pragma once

#include <QMessageBox>

// A message box with one OK button centred below its text, modal for the whole program, the
// dialog of the program's active window (of none before any window is shown), with the dialog
// border, its text shown as plain text, whole on its monitor and never left minimised. It
// returns when the user has closed it, by OK, Enter, Esc or its close button; the window that
// was active before is active again afterwards.
void showMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
