#pragma once

class QObject;
class QWidget;

// Events of a stored layout are bound by name: a control stores, for an event such as "OnClick",
// the name of its window's handler ("Label2Click"), and the handler is a slot of the window
// taking the sender, `void Label2Click(TObject* Sender)`. Names are resolved once, when the
// window reads its layout.
class EventHandler {
public:
    // The handler that component's layout names for the event, looked up among the window's;
    // empty where none is named. A name the window has no handler of cannot make the window.
    static EventHandler named(QObject& form, const QObject& component, const char* event);

    EventHandler() = default;

    // Runs the handler with the sender inside the failure guard, so no failure returns to the
    // toolkit; an empty handler does nothing.
    void operator()(QObject& sender) const;

    explicit operator bool() const { return m_form != nullptr; }

private:
    EventHandler(QObject* form, int method) : m_form(form), m_method(method) {}

    QObject* m_form = nullptr;
    int m_method = -1;
};

// Binds the OnClick handler that the layout names for each button, topic label and menu item
// of the window.
void bindClicks(QWidget& form);
