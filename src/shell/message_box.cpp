#include "shell/message_box.h"

#include "shell/monitor_rule.h"
#include "shell/window_hints.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <utility>

namespace {

// The box holds the whole program, so it never stays minimised: a window manager that minimises
// it anyway, as its title bar button or a pager asks, gets it back at once. Needed still with the
// box the dialog of its window: openbox, which offers minimising every dialog, and metacity leave
// a minimised about box minimised, xfwm4 a minimised start-up box.
class NeverMinimised : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && box->isMinimized())
            QMetaObject::invokeMethod(
                box,
                [box] {
                    box->showNormal();
                    box->activateWindow();
                },
                Qt::QueuedConnection);
        return false;
    }
};

// The dialog of the program's active window, which every window manager then keeps it above (a
// start-up box, shown before any window, belongs to none), in the middle of the monitor that
// holds that window, or of the primary one before any window is shown. The toolkit settles the
// box's size only as it shows it, and places it before that, so the box is placed here as it is
// shown, by the frame it is expected to get, and once more when it first becomes active, by the
// frame the window manager has given it.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                      QWidget* active)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, active),
          m_monitor(active ? active->screen() : QGuiApplication::primaryScreen()) {}

protected:
    // The dialog border is asked for before each mapping, after the toolkit has set its own
    // hints. A box the window manager gives back after minimising stays where the user left it.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        offerOnlyMovingAndClosing(*this);
        centre();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && !std::exchange(m_placedByItsFrame, true))
            centre();
        return QMessageBox::event(event);
    }

private:
    void centre() {
        if (m_monitor)
            centreOnMonitor(*this, *m_monitor);
    }

    QPointer<QScreen> m_monitor;
    bool m_placedByItsFrame = false;
};

// As the system's message box: its button centred below the text, with no icon on it.
void centreButton(QMessageBox& box) {
    box.findChild<QDialogButtonBox*>()->setCenterButtons(true);
    box.button(QMessageBox::Ok)->setIcon({});
}

} // namespace

void showMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // The box belongs to the window it is over, so it is freed here unless that window took it
    // along as it went.
    const QPointer<CentredMessageBox> box =
        new CentredMessageBox(icon, caption, text, previouslyActive);
    box->setTextFormat(Qt::PlainText); // a file name is never markup
    box->setWindowModality(Qt::ApplicationModal);
    centreButton(*box);
    box->installEventFilter(new NeverMinimised(box));
    // xfwm4 and metacity keep a dialog of a window off the taskbar by themselves, but not a
    // start-up box, and openbox no box at all.
    keepOffTaskbar(*box);
    keepOnMonitorWhenMapped(*box);
    box->exec();
    delete box.data();
    // The window the box was over has the activation back, asked for on the user's behalf:
    // openbox and xfwm4 hand it to the main window as the box goes (openbox passes over the box's
    // window, whose focus it still hands to the closing box), and xfwm4's prevention of focus
    // stealing turns down the program's own request.
    if (previouslyActive && previouslyActive->isVisible())
        activateForUser(*previouslyActive);
}
