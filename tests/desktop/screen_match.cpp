#include "screen_match.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* x11Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(x11Connection())).data->root;
}

template <class Reply> using Replied = std::unique_ptr<Reply, decltype(&std::free)>;

// Where the X server has the window's client area, whatever the toolkit believes of it.
QPoint clientOriginOnServer(const QWidget& window) {
    const auto cookie = xcb_translate_coordinates(
        x11Connection(), static_cast<xcb_window_t>(window.winId()), rootWindow(), 0, 0);
    const Replied<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(x11Connection(), cookie, nullptr), &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

// The root window's pixels, in the server's own device pixels: its framebuffer, as a user sees
// it. A 24-bit screen gives 32 bits a pixel, as QImage's RGB32 holds them.
QImage screenArea(const QRect& area) {
    const auto cookie = xcb_get_image(
        x11Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, rootWindow(), static_cast<int16_t>(area.x()),
        static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
        static_cast<uint16_t>(area.height()), ~0u);
    const Replied<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(x11Connection(), cookie, nullptr), &std::free);
    if (!reply || reply->depth != 24)
        return {};
    const QImage image(xcb_get_image_data(reply.get()), area.width(), area.height(),
                       area.width() * 4, QImage::Format_RGB32);
    return image.copy();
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
    // In device pixels, as the server counts them.
    match.drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    match.drawn.setDevicePixelRatio(1);
    match.onScreen = screenArea(QRect(clientOriginOnServer(window), match.drawn.size()));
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
