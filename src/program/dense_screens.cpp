#include "program/dense_screens.h"

#include "program/largest_window.h"
#include "program/screen_scale.h"

#include <fontconfig/fontconfig.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::optional<QByteArray> environmentValue(const char* variable) {
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    return qgetenv(variable);
}

// The variables by which a user scales Qt's windows, with their values, if set.
using UserScale = std::vector<std::pair<const char*, std::optional<QByteArray>>>;

UserScale userScale() {
    UserScale scale;
    for (const char* variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        scale.emplace_back(variable, environmentValue(variable));
    return scale;
}

// Qt's variables for the screens' factors: as the user left them, or holding every screen to
// its factor. Every screen is then named, so the platform's density has no say, and Qt takes a
// list of ones as 100 % rather than as no list at all.
void putInEnvironment(const std::optional<QByteArray>& heldFactors, const UserScale& user) {
    for (const auto& [variable, value] : user) {
        if (value)
            qputenv(variable, *value);
        else
            qunsetenv(variable);
    }
    if (!heldFactors)
        return;
    qputenv("QT_SCREEN_SCALE_FACTORS", *heldFactors);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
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

// Qt takes its screens' factors only as it starts. A factor the user set, for every screen or
// for one, is held as the screen's density is: it is in the factor the toolkit reports. What a
// screen is held to is judged first from the layouts' client areas: the menu bars' height needs the
// fonts, which a restarted toolkit would load all over again. The toolkit that is to show the
// windows then measures the bars, with the fonts the windows load anyway, and is started again only
// where they take the largest window past a quarter step.
void holdDenseScreens(const std::function<void()>& restartToolkit) {
    const Screens screens = runningScreens();
    if (!anyScreenScaled(screens))
        return;
    const UserScale user = userScale();
    std::optional<QByteArray> held;
    const auto holdFor = [&](QSize window) {
        const std::optional<QByteArray> factors = heldScreenFactors(screens, window);
        if (factors == held)
            return;
        putInEnvironment(factors, user);
        held = factors;
        restartKeepingFontConfiguration(restartToolkit);
    };
    holdFor(largestWindowWithoutMenuBars());
    holdFor(largestWindow());
}
