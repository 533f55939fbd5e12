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

// Every screen is named with its factor, the held ones with theirs. Qt takes a list whose
// factors are all 1 for no list at all, so where every screen comes down to 100 % the global
// factor brings them there instead.
std::optional<ScaleSetting> heldScale(const Screens& screens, QSize window) {
    QStringList factors;
    bool held = false;
    bool allAtOne = true;
    qreal densest = 1;
    for (const ScreenDensity& screen : screens.screens) {
        const qreal kept = heldFactor(screen.factor, screen.workArea, window);
        held = held || kept < screen.factor;
        allAtOne = allAtOne && kept == 1;
        densest = std::max(densest, screen.factor);
        factors << QString("%1=%2").arg(screen.name).arg(kept / screens.userFactor);
    }
    if (!held)
        return std::nullopt;
    if (allAtOne)
        return ScaleSetting{"QT_SCALE_FACTOR", QByteArray::number(screens.userFactor / densest)};
    return ScaleSetting{"QT_SCREEN_SCALE_FACTORS", factors.join(';').toUtf8()};
}
