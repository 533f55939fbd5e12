#pragma once

#include <QObject>

class TApplication;

// The rules every window of the program lives by, whatever it is made of: closing the main
// window ends the program, closing any other only hides it; the other windows stay off the
// taskbar, so that the program has one entry there; every window lies whole on its monitor.
class WindowRules : public QObject {
public:
    explicit WindowRules(TApplication& application) : m_application(application) {}

    // Puts a window under the rules.
    void govern(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isMainWindow(const QObject& window) const;

    TApplication& m_application;
};
