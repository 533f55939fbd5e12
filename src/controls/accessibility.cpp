#include "controls/accessibility.h"

#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpicture.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>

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

    // Pressing chooses the topic; the label takes the focus as from the keyboard.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    // The click runs from the event loop, as a mouse click would, so that the request returns
    // at once even when the topic brings up an error box.
    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(label(), &TLabel::Click, Qt::QueuedConnection);
        else if (name == setFocusAction())
            label()->setFocus(Qt::OtherFocusReason);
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

    // The name given to the box, or else what it is to a person.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? QStringLiteral("Рисунок") : given;
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return image()->Picture->Graphic().size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

private:
    TImage* image() const { return static_cast<TImage*>(widget()); }
};

// The program's pop-up menus of their own (the pane's), open now. Menus that drop from the menu
// bar are not among them: they are read as the bar's.
QList<QMenu*> openPopUpMenus() {
    QList<QMenu*> menus;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(window);
        if (menu && menu->isVisible() && !menu->parentWidget())
            menus.append(menu);
    }
    return menus;
}

// The toolkit lists the program's windows but leaves every pop-up out, so a screen reader would
// never find the pane's menu; here the open ones follow the windows.
class AccessibleProgram : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(openPopUpMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openPopUpMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child)
            return window;
        const int menu = int(openPopUpMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String("TLabel"))
        return new AccessibleTopicLabel(static_cast<TLabel*>(object));
    if (className == QLatin1String("TImage"))
        return new AccessiblePictureBox(static_cast<TImage*>(object));
    if (object == qApp)
        return new AccessibleProgram;
    // A frame would be read as a window of its own; the find box is a part of its window.
    if (className == QLatin1String("FindBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

void nameReadingPanes(QWidget& window) {
    for (TMemo* pane : window.findChildren<TMemo*>())
        pane->setAccessibleName(QStringLiteral("Текст темы"));
}
