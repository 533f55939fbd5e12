#include "controls/events.h"

#include "controls/tobject.h"
#include "shell/application.h"

#include <QMetaMethod>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* boundEvents[] = {"OnClick", "OnCreate"};

int handlerIndex(const QObject& form, const QString& handler) {
    const QByteArray signature = handler.toLatin1() + "(TObject*)";
    return form.metaObject()->indexOfMethod(signature.constData());
}

QString handlerName(const QObject& sender, const char* event) {
    return sender.property(event).toString();
}

// The window whose handlers a component's events call: the window that holds it, or the
// window itself for its own events.
QObject* formOf(QObject& component) {
    if (auto* widget = qobject_cast<QWidget*>(&component))
        return widget->window();
    QObject* owner = component.parent();
    while (owner && !(owner->isWidgetType() && static_cast<QWidget*>(owner)->isWindow()))
        owner = owner->parent();
    return owner;
}

void callHandler(QObject& form, int index, QObject& sender) {
    // Called through the window's own meta-call, which moc generates into the program, so a
    // failure of the handler unwinds through none of the toolkit's frames before the guard.
    TObject* senderArgument = &sender;
    void* arguments[] = {nullptr, &senderArgument};
    form.qt_metacall(QMetaObject::InvokeMetaMethod, index, arguments);
}

void checkBindingsOf(const QObject& form, const QObject& component) {
    for (const char* event : boundEvents) {
        const QString handler = handlerName(component, event);
        if (!handler.isEmpty() && handlerIndex(form, handler) < 0)
            throw Exception("Invalid property value: " + component.objectName().toStdString() +
                            "." + event + " = " + handler.toStdString());
    }
}

} // namespace

void checkEventBindings(QWidget& form) {
    checkBindingsOf(form, form);
    for (const QObject* component : form.findChildren<QObject*>())
        checkBindingsOf(form, *component);
}

void fireEvent(QObject& sender, const char* event) {
    Application->Guard([&] {
        const QString handler = handlerName(sender, event);
        QObject* form = formOf(sender);
        if (handler.isEmpty() || !form)
            return;
        const int index = handlerIndex(*form, handler);
        if (index >= 0)
            callHandler(*form, index, sender);
    });
}
