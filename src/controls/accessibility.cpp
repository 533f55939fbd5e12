#include "controls/accessibility.h"

#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpicture.h"

#include <QAccessibleWidget>

namespace {

class AccessibleTopicLabel : public QAccessibleWidget {
public:
    explicit AccessibleTopicLabel(TLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return label()->text().trimmed();
        return QAccessibleWidget::text(kind);
    }

    // Pressing is the only action: the label never takes the focus.
    QStringList actionNames() const override { return {pressAction()}; }

    // The click runs from the event loop, as a mouse click would, so that the request returns
    // at once even when the topic brings up an error box.
    void doAction(const QString& name) override {
        if (name != pressAction())
            return;
        QMetaObject::invokeMethod(label(), &TLabel::Click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
};

class AccessiblePictureBox : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePictureBox(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name given to the box, or else its name in the layout.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? widget()->objectName() : given;
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return image()->Picture->Graphic().size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

private:
    TImage* image() const { return static_cast<TImage*>(widget()); }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String("TLabel"))
        return new AccessibleTopicLabel(static_cast<TLabel*>(object));
    if (className == QLatin1String("TImage"))
        return new AccessiblePictureBox(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

void nameReadingPanes(QWidget& window) {
    for (TMemo* pane : window.findChildren<TMemo*>())
        pane->setAccessibleName(pane->objectName());
}
