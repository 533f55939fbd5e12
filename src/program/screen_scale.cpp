#include "program/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kStep = 0.25;

qreal userFactor() {
    bool given = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given && factor > 0 ? factor : 1.0;
}

} // namespace

qreal heldFactor(qreal factor, QSize workArea, QSize window) {
    const qreal fits = std::min(qreal(workArea.width()) / window.width(),
                                qreal(workArea.height()) / window.height());
    if (factor <= 1 || fits >= factor)
        return factor;
    return std::max(1.0, std::floor(fits / kStep) * kStep);
}

Screens runningScreens() {
    Screens running{{}, userFactor()};
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal factor = screen->devicePixelRatio();
        const QSize workArea = (QSizeF(screen->availableGeometry().size()) * factor).toSize();
        running.screens.push_back({screen->name(), factor, workArea});
    }
    return running;
}

bool anyScreenScaled(const Screens& screens) {
    return std::ranges::any_of(screens.screens,
                               [](const ScreenDensity& screen) { return screen.factor > 1; });
}

// Every screen is named with its factor, the held ones with theirs.
std::optional<QByteArray> heldScreenFactors(const Screens& screens, QSize window) {
    QStringList factors;
    bool held = false;
    for (const ScreenDensity& screen : screens.screens) {
        const qreal kept = heldFactor(screen.factor, screen.workArea, window);
        held = held || kept < screen.factor;
        factors << QString("%1=%2").arg(screen.name).arg(kept / screens.userFactor);
    }
    if (!held)
        return std::nullopt;
    return factors.join(';').toUtf8();
}
