#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Watches for modal message boxes and closes each by clicking its OK button, as a user would,
// recording what it showed. Meant to live for one test.
class ModalBoxes : public QObject {
    Q_OBJECT

public:
    struct Shown {
        QString caption;
        QString text;
        bool errorIcon;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        // The window the box belongs to: the one it is over, if any.
        const QWidget* over;
    };

    ModalBoxes();

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList texts() const;

    // Called while each box is up, before it is closed.
    void whileShown(std::function<void()> action) { m_whileShown = std::move(action); }

    // Called once no box is up; useful to end a message loop after start-up.
    void whenIdle(std::function<void()> action) { m_whenIdle = std::move(action); }

private:
    void poll();

    QTimer m_timer;
    std::vector<Shown> m_shown;
    std::function<void()> m_whileShown;
    std::function<void()> m_whenIdle;
};
