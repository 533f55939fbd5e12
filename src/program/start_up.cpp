#include "program/start_up.h"

#include "controls/application_style.h"
#include "controls/fonts.h"
#include "program/dense_screens.h"
#include "program/entry_routine.h"
#include "program/plain_end_without_display.h"
#include "program/session_platform.h"
#include "program/silent_buses.h"
#include "program/toolkit_language.h"
#include "shell/application.h"
#include "shell/desktop_identity.h"
#include "shell/session_end.h"

#include <QApplication>
#include <QTranslator>
#include <array>
#include <optional>

int runViewer(char* programName, const std::function<void()>& whenReady) {
    SessionEnd::endAtOnceUntilLoopRuns();
    hideSilentBuses();
    // The toolkit takes options from the command line (-platform, -stylesheet, -style ...) and
    // takes them out of it; the viewer reads no argument, so it hands on its name alone, and the
    // platform where it picks one for the session.
    QByteArray platformOption = "-platform";
    const SessionDisplays session = sessionDisplays();
    QByteArray platform = chosenPlatform(session);
    int argumentCount = 0;
    std::array<char*, 4> arguments{};
    std::optional<QApplication> toolkit;
    const auto startToolkit = [&] {
        toolkit.reset();
        arguments = {programName, platformOption.data(), platform.data(), nullptr};
        argumentCount = platform.isEmpty() ? 1 : 3;
        {
            const PlainEndWithoutDisplay plainEnd(programName, session);
            toolkit.emplace(argumentCount, arguments.data());
        }
        // Before anything is measured: a dense screen's hold measures the menu bars in the
        // program's font.
        prepareFonts();
    };
    startToolkit();
    holdDenseScreens(startToolkit);
    installApplicationStyle();
    QTranslator russian;
    speakRussian(russian);
    presentToDesktop();
    TApplication application;
    const SessionEnd sessionEnd(application);
    if (whenReady)
        whenReady();
    return EntryRoutine();
}
