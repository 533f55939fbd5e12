#include "controls/events.h"

#include "controls/tlabel.h"
#include "controls/tobject.h"
#include "shell/application.h"

#include <QAbstractButton>
#include <QAction>
#include <QVariant>

EventHandler EventHandler::named(QObject& form, const QObject& component, const char* event) {
    const QString handler = component.property(event).toString();
    if (handler.isEmpty())
        return {};
    const QByteArray signature = handler.toLatin1() + "(TObject*)";
    const int method = form.metaObject()->indexOfMethod(signature.constData());
    if (method < 0)
        throw Exception("Invalid property value: " + component.objectName().toStdString() + "." +
                        event + " = " + handler.toStdString());
    return {&form, method};
}

void EventHandler::operator()(QObject& sender) const {
    if (!m_form)
        return;
    Application->Guard([&] {
        // Called through the window's own meta-call, which moc generates into the program, so a
        // failure of the handler unwinds through none of the toolkit's frames before the guard.
        TObject* senderArgument = &sender;
        void* arguments[] = {nullptr, &senderArgument};
        m_form->qt_metacall(QMetaObject::InvokeMetaMethod, m_method, arguments);
    });
}

namespace {

template <class Component, class Signal> void bindClicksOf(QWidget& form, Signal signal) {
    for (Component* component : form.findChildren<Component*>()) {
        const EventHandler handler = EventHandler::named(form, *component, "OnClick");
        if (!handler)
            continue;
        QObject::connect(component, signal, &form, [handler, component] { handler(*component); });
    }
}

} // namespace

void bindClicks(QWidget& form) {
    bindClicksOf<QAbstractButton>(form, &QAbstractButton::clicked);
    bindClicksOf<TLabel>(form, &TLabel::clicked);
    bindClicksOf<QAction>(form, &QAction::triggered);
}
