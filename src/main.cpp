#include "controls/fonts.h"
#include "entry_routine.h"
#include "shell/application.h"
#include "shell/desktop_identity.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication platform(argc, argv);
    substituteMissingFonts();
    presentToDesktop();
    TApplication application;
    return EntryRoutine();
}
