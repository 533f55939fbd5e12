#include "program/start_up.h"

#include "controls/application_style.h"
#include "controls/fonts.h"
#include "program/entry_routine.h"
#include "program/toolkit_language.h"
#include "shell/application.h"
#include "shell/desktop_identity.h"
#include "shell/session_end.h"

#include <QApplication>
#include <QTranslator>

int runViewer(char* programName, const std::function<void()>& whenReady) {
    // The toolkit takes options from the command line (-platform, -stylesheet, -style ...);
    // the viewer reads no argument, so it hands on its name alone.
    int argumentCount = 1;
    char* arguments[] = {programName, nullptr};
    QApplication platform(argumentCount, arguments);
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
