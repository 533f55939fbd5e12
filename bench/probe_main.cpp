// The viewer as its executable starts it, through the same start-up function, ending where a
// benchmark needs it to. Usage:
//   rossiya_probe show   runs as the program does, until it is ended
//   rossiya_probe tour   after the main window's first frame, shows every section window and
//                        loads each of its topics once, printing what each window added to the
//                        resident memory beside the size of its backing store, and ends
//   rossiya_probe idle   after the first frame, opens the first section window and waits
#include "controls/tlabel.h"
#include "first_frame.h"
#include "program/start_up.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QBackingStore>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

long backingStoreKiB(const TForm& form) {
    const QSize size = form.backingStore()->size() * form.devicePixelRatio();
    return static_cast<long>(size.width()) * size.height() * 4 / 1024;
}

// Shows the window and returns once it has been drawn, its backing store sized to it.
void showAndPaint(TForm& form) {
    form.Show();
    while (!form.backingStore() || form.backingStore()->size().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

void clickEveryTopic(TForm& form) {
    const long before = residentKiB();
    showAndPaint(form);
    const long shown = residentKiB();
    for (TLabel* label : form.findChildren<TLabel*>()) {
        label->Click();
        QCoreApplication::processEvents();
    }
    std::printf("%s: shown +%ld KiB (backing store %ld KiB), its topics loaded +%ld KiB\n",
                qPrintable(form.objectName()), shown - before, backingStoreKiB(form),
                residentKiB() - shown);
}

void tour() {
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5})
        clickEveryTopic(*form);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "show")
        return runViewer(argv[0]);
    if (mode == "tour")
        return runViewer(argv[0], [] { afterFirstFrame(tour); });
    if (mode == "idle")
        return runViewer(argv[0], [] { afterFirstFrame([] { Form2->Show(); }); });
    return 2;
}
