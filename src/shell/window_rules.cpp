#include "shell/window_rules.h"

#include "shell/application.h"
#include "shell/monitor_rule.h"
#include "shell/window_hints.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QWidget>

void WindowRules::govern(QWidget& window) {
    window.installEventFilter(this);
}

bool WindowRules::isMainWindow(const QObject& window) const {
    return m_application.MainForm() == &window;
}

bool WindowRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && isMainWindow(*watched)) {
        // The main window is not hidden first: the program ends with every window as it is.
        event->ignore();
        m_application.Terminate();
        return true;
    }
    // The hints are read when the window is mapped, so they go on before every showing; a
    // spontaneous show is the window manager's restoring, with the window already mapped.
    if (event->type() != QEvent::Show || static_cast<QShowEvent*>(event)->spontaneous())
        return false;
    auto& window = *static_cast<QWidget*>(watched);
    if (!isMainWindow(window))
        keepOffTaskbar(window);
    offerOnlyMovingAndClosing(window);
    keepOnMonitorWhenMapped(window);
    keepOnMonitor(window);
    return false;
}
