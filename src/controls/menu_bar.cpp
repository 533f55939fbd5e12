#include "controls/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <utility>

namespace {

// The toolkit's own keyboard use of a menu bar, which its style may leave off, and the
// highlight of the bar's current menu while the bar has the keyboard, which it may not draw.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem highlighted = *static_cast<const QStyleOptionMenuItem*>(option);
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// F10 does what a lone Alt does: the bar takes the keyboard, or gives it back.
class F10ReachesMenuBar : public QObject {
public:
    explicit F10ReachesMenuBar(QMenuBar& bar) : QObject(&bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier)
            return false;
        tapAlt();
        return true;
    }

private:
    void tapAlt() {
        // The events of a real tap, as the platform delivers them: the press is offered to the
        // shortcuts first.
        QWidget* window = m_bar.window();
        const std::pair<QEvent::Type, Qt::KeyboardModifiers> tap[] = {
            {QEvent::ShortcutOverride, Qt::AltModifier},
            {QEvent::KeyPress, Qt::AltModifier},
            {QEvent::KeyRelease, Qt::NoModifier}};
        for (const auto& [type, modifiers] : tap) {
            QKeyEvent event(type, Qt::Key_Alt, modifiers);
            QCoreApplication::sendEvent(window, &event);
        }
    }

    QMenuBar& m_bar;
};

// A command chosen from the keyboard may show a box while the bar holds the focus; when it is
// done, the focus goes back to the control that had it before the bar took it.
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QMenuBar& bar) : QObject(&bar), m_bar(bar) {
        connect(qApp, &QApplication::focusChanged, this, &FocusReturn::remember);
        connect(&bar, &QMenuBar::triggered, this, &FocusReturn::giveBack);
    }

private:
    void remember(QWidget* old, QWidget* now) {
        if (now == &m_bar && old && old->window() == m_bar.window())
            m_before = old;
    }

    void giveBack() {
        if (m_bar.window()->focusWidget() == &m_bar && m_before)
            m_before->setFocus(Qt::MenuBarFocusReason);
    }

    QMenuBar& m_bar;
    QPointer<QWidget> m_before;
};

void plainSeparators(const QWidget& menus) {
    for (QAction* action : menus.actions())
        if (action->isSeparator())
            action->setText({});
}

} // namespace

void prepareMenuBar(QMenuBar& bar) {
    auto* style = new KeyboardMenuBarStyle;
    style->setParent(&bar);
    bar.setStyle(style);
    bar.window()->installEventFilter(new F10ReachesMenuBar(bar));
    new FocusReturn(bar);
    for (const QMenu* menu : bar.findChildren<QMenu*>())
        plainSeparators(*menu);
}
