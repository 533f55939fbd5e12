#include "controls/accessibility.h"

#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpicture.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>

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

// A window, with the editing menu of its reading pane among its children while it is open: the
// toolkit leaves pop-up menus out of the tree of windows, and reaches only those of a menu bar
// through the bar.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(openPaneMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QMenu*> menus = openPaneMenus();
        return index - own < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - own])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = openPaneMenus().indexOf(qobject_cast<QMenu*>(child->object()));
        return index < 0 ? QAccessibleWidget::indexOfChild(child)
                         : QAccessibleWidget::childCount() + index;
    }

private:
    QList<QMenu*> openPaneMenus() const {
        QList<QMenu*> menus;
        for (TMemo* pane : widget()->findChildren<TMemo*>())
            for (QMenu* menu : pane->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
                if (menu->isVisible())
                    menus << menu;
        return menus;
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm"))
        return new AccessibleForm(static_cast<TForm*>(object));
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
