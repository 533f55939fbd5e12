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
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {

// The box holds the whole program, so it never stays minimised: a window manager that offers
// minimising it anyway gets it back at once.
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

// Over the program's active window, which is its parent, so that every window manager keeps it
// above that window (a start-up box, shown before any window, has none), in the middle of the
// monitor that holds that window, or of the primary one before any window is shown. The toolkit settles the box's size only as it shows it, and places
// it before that, so the box is placed here as it is shown, by the frame it is expected to get,
// and once more when it first becomes active, by the frame the window manager has given it.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                      QWidget* active)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, active),
          m_monitor(active ? active->screen() : QGuiApplication::primaryScreen()) {}

protected:
    // A box the window manager gives back after minimising stays where the user left it.
    // The frame's hints go on before each mapping, after the toolkit has set its own.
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

// Gives the activation back to the window that had it before the box. A window manager that
// hands the focus on by its own choice once the box is gone (xfwm4 does, a moment later) may
// override the request, so a first activation of another window of the program is put right.
void giveActivationBack(QWidget& window) {
    activateForUser(window);
    auto* correction = new QObject(&window);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, correction,
                     [correction, &window](QWindow* focused) {
                         if (focused && focused != window.windowHandle() && window.isVisible())
                             activateForUser(window);
                         correction->deleteLater();
                     });
    QTimer::singleShot(1000, correction, &QObject::deleteLater);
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
    keepOffTaskbar(*box);
    keepOnMonitorWhenMapped(*box);
    box->exec();
    delete box.data();
    if (previouslyActive && previouslyActive->isVisible())
        giveActivationBack(*previouslyActive);
}
