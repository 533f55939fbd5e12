#pragma once

class QObject;
class QWidget;

// Events of a stored layout are bound by name: a control stores, for an event such as "OnClick",
// the name of its window's handler ("Label2Click"), and the handler is a slot of the window
// taking the sender, `void Label2Click(TObject* Sender)`.

// Checks that every handler the window's layout names exists; a layout that names a missing
// one cannot make the window.
void checkEventBindings(QWidget& form);

// Runs the handler bound to `event` of `sender` inside the failure guard, so no failure returns
// to the toolkit; an event with no handler bound does nothing.
void fireEvent(QObject& sender, const char* event);
