#include "program/start_up.h"

#include "controls/application_style.h"
#include "controls/fonts.h"
#include "program/entry_routine.h"
#include "program/largest_window.h"
#include "program/screen_scale.h"
#include "program/toolkit_language.h"
#include "shell/application.h"
#include "shell/desktop_identity.h"
#include "shell/session_end.h"

#include <QApplication>
#include <QTranslator>
#include <optional>

namespace {

// Qt takes its screens' factors only as it starts, so where a dense screen is to be held the
// toolkit is started once more with them; at 100 % nothing is measured. Factors the user has
// given stand as they are.
void holdDenseScreens(std::optional<QApplication>& platform, int& argumentCount, char** arguments) {
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") || !anyScreenScaled())
        return;
    const std::optional<ScaleSetting> held = heldScale(largestWindow());
    if (!held)
        return;
    platform.reset();
    qputenv(held->variable, held->value);
    platform.emplace(argumentCount, arguments);
}

} // namespace

int runViewer(char* programName, const std::function<void()>& whenReady) {
    // The toolkit takes options from the command line (-platform, -stylesheet, -style ...);
    // the viewer reads no argument, so it hands on its name alone.
    int argumentCount = 1;
    char* arguments[] = {programName, nullptr};
    std::optional<QApplication> platform(std::in_place, argumentCount, arguments);
    holdDenseScreens(platform, argumentCount, arguments);
    installApplicationStyle();
    QTranslator russian;
    speakRussian(russian);
    substituteMissingFonts();
    presentToDesktop();
    TApplication application;
    const SessionEnd sessionEnd(application);
    if (whenReady)
        whenReady();
    return EntryRoutine();
}
