#include "program/dense_screens.h"

#include "program/largest_window.h"
#include "program/screen_scale.h"

#include <fontconfig/fontconfig.h>

namespace {

std::optional<QByteArray> environmentValue(const char* variable) {
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    return qgetenv(variable);
}

// Qt's variables for the screens' factors as the user left them, with the setting in them.
void putInEnvironment(const std::optional<ScaleSetting>& setting,
                      const std::optional<QByteArray>& userFactor) {
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    if (userFactor)
        qputenv("QT_SCALE_FACTOR", *userFactor);
    else
        qunsetenv("QT_SCALE_FACTOR");
    if (setting)
        qputenv(setting->variable, setting->value);
}

// Qt lets go of fontconfig's configuration as a toolkit ends, loading it only to do so where the
// toolkit used no font, and the next toolkit loads it all over again: 3 ms each with a desktop's
// fonts. A reference taken before a restart stands for the one the ending toolkit lets go of, so
// that the configuration is loaded once and the next toolkit finds it.
void restartKeepingFontConfiguration(const std::function<void()>& restartToolkit) {
    FcConfigReference(nullptr);
    restartToolkit();
}

} // namespace

// Qt takes its screens' factors only as it starts. What a screen is held to is judged first from
// the layouts' client areas: the menu bars' height needs the fonts, which a restarted toolkit
// would load all over again. The toolkit that is to show the windows then measures the bars, with
// the fonts the windows load anyway, and is started again only where they take the largest window
// past a quarter step.
void holdDenseScreens(const std::function<void()>& restartToolkit) {
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        return;
    const Screens screens = runningScreens();
    if (!anyScreenScaled(screens))
        return;
    const std::optional<QByteArray> userFactor = environmentValue("QT_SCALE_FACTOR");
    std::optional<ScaleSetting> held;
    const auto holdFor = [&](QSize window) {
        const std::optional<ScaleSetting> setting = heldScale(screens, window);
        if (setting == held)
            return;
        putInEnvironment(setting, userFactor);
        held = setting;
        restartKeepingFontConfiguration(restartToolkit);
    };
    holdFor(largestWindowWithoutMenuBars());
    holdFor(largestWindow());
}
