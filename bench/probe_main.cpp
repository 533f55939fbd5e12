// The viewer as main.cpp starts it, ending where a benchmark needs it to. Usage:
//   rossiya_probe start   ends after the main window's first frame
//   rossiya_probe tour    then loads every topic of every window once, and ends
//   rossiya_probe idle    then opens the first section window and waits
#include "controls/fonts.h"
#include "controls/tlabel.h"
#include "first_frame.h"
#include "program/entry_routine.h"
#include "shell/application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <string_view>

namespace {

void clickEveryTopic(TForm& form) {
    form.Show();
    for (TLabel* label : form.findChildren<TLabel*>()) {
        label->Click();
        QCoreApplication::processEvents();
    }
}

void tour() {
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5})
        clickEveryTopic(*form);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication platform(argc, argv);
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "start")
        afterFirstFrame(QCoreApplication::quit);
    else if (mode == "tour")
        afterFirstFrame(tour);
    else if (mode == "idle")
        afterFirstFrame([] { Form2->Show(); });
    else
        return 2;
    substituteMissingFonts();
    TApplication application;
    return EntryRoutine();
}
