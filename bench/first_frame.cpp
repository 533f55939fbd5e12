#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Any widget: a window whose opaque children cover it gets no paint event itself.
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint event is done, not inside it.
            QTimer::singleShot(0, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void afterFirstFrame(std::function<void()> action) {
    QCoreApplication::instance()->installEventFilter(new FirstFrame(std::move(action)));
}
