#include "controls/fonts.h"
#include "entry_routine.h"
#include "shell/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication platform(argc, argv);
    substituteMissingFonts();
    TApplication application;
    return EntryRoutine();
}
