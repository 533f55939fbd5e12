#include "shell/message_box.h"

#include "shell/monitor_rule.h"
#include "shell/window_hints.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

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
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a file name is never markup
    box.setWindowModality(Qt::ApplicationModal);
    centreButton(box);
    NeverMinimised neverMinimised;
    box.installEventFilter(&neverMinimised);
    keepOffTaskbar(box);
    keepOnMonitorWhenMapped(box);
    box.exec();
    if (previouslyActive && previouslyActive->isVisible())
        giveActivationBack(*previouslyActive);
}
