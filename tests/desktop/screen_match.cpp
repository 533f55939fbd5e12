#include "screen_match.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Where the X server has the window's client area, whatever the toolkit believes of it.
QPoint clientOriginOnServer(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_translate_coordinates(
        connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

bool nearlyEqual(QRgb a, QRgb b) {
    constexpr int kTolerance = 8;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += nearlyEqual(rowA[x], rowB[x]) ? 0 : 1;
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace

ScreenMatch compareWithScreen(QWidget& window) {
    ScreenMatch match;
    match.drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = clientOriginOnServer(window);
    const QSize size = match.drawn.size();
    // The root window's pixels are the server's own framebuffer, as a user sees it.
    match.onScreen = window.screen()
                         ->grabWindow(0, origin.x(), origin.y(), size.width(), size.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
    match.differingShare = differingShare(match.onScreen, match.drawn);
    return match;
}

ScreenMatch waitUntilOnScreen(QWidget& window) {
    // Generous, for a loaded machine; a window that is not drawn stays so for good.
    QDeadlineTimer deadline(5000);
    ScreenMatch match = compareWithScreen(window);
    while (!match.agrees() && !deadline.hasExpired()) {
        QTest::qWait(100);
        match = compareWithScreen(window);
    }
    return match;
}

void saveForReader(const ScreenMatch& match, const QString& step, const QString& directory) {
    QDir().mkpath(directory);
    static int saved = 0;
    const QString name =
        QString("%1/%2-%3").arg(directory).arg(++saved, 2, 10, QChar('0')).arg(step);
    match.onScreen.save(name + "-screen.png");
    match.drawn.save(name + "-drawn.png");
}
