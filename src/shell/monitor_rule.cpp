#include "shell/monitor_rule.h"

#include "shell/window_hints.h"

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

QMargins frameMargins(const QWidget& window) {
    return {window.geometry().left() - window.frameGeometry().left(),
            window.geometry().top() - window.frameGeometry().top(),
            window.frameGeometry().right() - window.geometry().right(),
            window.frameGeometry().bottom() - window.geometry().bottom()};
}

// The frame a window will have: its own once Qt knows it, or else the widest frame among the
// program's visible windows, which the window manager draws alike.
QMargins expectedFrame(const QWidget& window) {
    QMargins frame = frameMargins(window);
    if (!frame.isNull())
        return frame;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible())
            continue;
        const QMargins margins = frameMargins(*other);
        frame = QMargins(
            std::max(frame.left(), margins.left()), std::max(frame.top(), margins.top()),
            std::max(frame.right(), margins.right()), std::max(frame.bottom(), margins.bottom()));
    }
    return frame;
}

// The frame a window has or will have. The window manager's word comes first: Qt may have
// measured the frame while the window manager was still putting the window into it, and keeps
// that measure for a while.
QMargins frameOf(const QWidget& window, const QMargins& told) {
    return !told.isNull() ? told : expectedFrame(window);
}

constexpr const char* kMappingWatchName = "mapping watch";

// Whether the window manager tells the program where it has framed a window: only on X11. On
// another platform the frame Qt knows at the mapping is all there is.
bool framesAreTold() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Watches the native window from a placing of the program's until the window manager has
// framed it, and places it again then. fluxbox exposes a window before it frames it, so the
// watch waits for the frame to be told. A window the window manager brings back from minimised
// is not judged again: openbox animates its frame from below the screen, and a frame read on the
// way would be pulled into the screen's corner.
class MappingWatch : public QObject {
public:
    explicit MappingWatch(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(kMappingWatchName);
    }

    void awaitFraming(std::function<void()> placing) { m_placing = std::move(placing); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool placed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
        if (!m_placing || !placed || !m_window.windowHandle()->isExposed())
            return false;
        const std::function<void()> placing = m_placing;
        if (!framesAreTold() || !framePlace(m_window).isNull())
            m_placing = nullptr;
        placing();
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_placing;
};

// Places the window again once the window manager has framed it after this showing; the latest
// placing asked for is the one done.
void placeWhenFramed(QWidget& window, std::function<void()> placing) {
    QWindow* native = window.windowHandle();
    if (!native)
        return;
    // The watch is a plain QObject to Qt's casts; its name finds it.
    auto* watch = static_cast<MappingWatch*>(
        window.findChild<QObject*>(kMappingWatchName, Qt::FindDirectChildrenOnly));
    if (!watch) {
        watch = new MappingWatch(window);
        native->installEventFilter(watch);
    }
    watch->awaitFraming(std::move(placing));
}

} // namespace

QPoint cornerOnArea(const QRect& frame, const QRect& area) {
    return {std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()))};
}

QPoint centredCornerOnArea(const QSize& frame, const QRect& area) {
    const QPoint middle(area.left() + (area.width() - frame.width()) / 2,
                        area.top() + (area.height() - frame.height()) / 2);
    return cornerOnArea(QRect(middle, frame), area);
}

QRect inProgramPixels(const QRect& device, const QPoint& screenCorner, qreal ratio) {
    const auto logical = [&](int x, int y) {
        return (QPointF(x, y) - screenCorner) / ratio + screenCorner;
    };
    const QPointF topLeft = logical(device.x(), device.y());
    const QPointF end = logical(device.x() + device.width(), device.y() + device.height());
    return {QPoint(int(std::floor(topLeft.x())), int(std::floor(topLeft.y()))),
            QPoint(int(std::ceil(end.x())) - 1, int(std::ceil(end.y())) - 1)};
}

void keepOnMonitor(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Once framed, the frame stands where the server says, whatever Qt believes of it; before,
    // where Qt is to put the frame's corner, which is the widget's position. Qt keeps a screen's
    // corner where it is and scales the rest from it.
    const QRect device = framePlace(window);
    const QRect frame =
        device.isNull()
            ? QRect(window.pos(), window.size().grownBy(expectedFrame(window)))
            : inProgramPixels(device, screen->geometry().topLeft(), window.devicePixelRatioF());
    const QPoint corner = cornerOnArea(frame, screen->availableGeometry());
    if (corner == frame.topLeft())
        return;
    window.move(corner);
    // Before the window manager has framed the window, only the native window's frame position
    // places the frame's corner rather than the client's.
    if (QWindow* native = window.windowHandle())
        native->setFramePosition(corner);
}

void centreOnMonitor(QWidget& window, const QScreen& monitor) {
    const QMargins frame = frameOf(window, frameExtents(window));
    const QPoint corner =
        centredCornerOnArea(window.size().grownBy(frame), monitor.availableGeometry());
    // Qt moves a window by where it believes the frame's corner to be, which is the client's
    // until it knows of a frame, and may be wrong while its measure is stale; so the client is
    // put where the frame puts it.
    const QPoint client = corner + QPoint(frame.left(), frame.top());
    window.move(client - (window.geometry().topLeft() - window.pos()));
    // Centred by a frame it was expected to get: once more by the frame it gets.
    if (framesAreTold() && frameExtents(window).isNull())
        placeWhenFramed(window, [&window, screen = QPointer<const QScreen>(&monitor)] {
            if (screen)
                centreOnMonitor(window, *screen);
        });
}

void keepOnMonitorWhenMapped(QWidget& window) {
    placeWhenFramed(window, [&window] { keepOnMonitor(window); });
}
