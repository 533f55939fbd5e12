// The viewer as its executable starts it, through the same start-up function, ending where a
// benchmark needs it to. Usage:
//   rossiya_probe show   runs as the program does, until it is ended
//   rossiya_probe tour   after the main window's first frame, shows every section window and
//                        loads each of its topics once, printing what each window added to the
//                        resident memory beside the size of its backing store, and which of
//                        the process's mappings grew when it was shown, and ends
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
#include <map>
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

// The resident KiB of each mapping of the process, by the file it maps ("[heap]", "[anon]" ...).
std::map<std::string, long> residentByMapping() {
    std::map<std::string, long> resident;
    std::ifstream maps("/proc/self/smaps");
    std::string mapping;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("Rss:")) {
            resident[mapping] += std::stol(line.substr(4));
            continue;
        }
        const std::size_t range = line.find('-');
        if (range == std::string::npos || range == 0 || line.find(':') < range)
            continue;
        // A mapping's line: range, permissions, offset, device, inode, then the name if any.
        std::size_t field = 0;
        for (int skipped = 0; skipped < 5 && field != std::string::npos; ++skipped)
            field = line.find_first_not_of(' ', line.find(' ', field));
        mapping = field == std::string::npos ? "[anon]" : line.substr(field);
    }
    return resident;
}

void printGrowth(const std::map<std::string, long>& before,
                 const std::map<std::string, long>& after) {
    for (const auto& [mapping, kib] : after) {
        const auto earlier = before.find(mapping);
        const long grown = kib - (earlier == before.end() ? 0 : earlier->second);
        if (grown >= 16)
            std::printf("    +%ld KiB %s\n", grown, mapping.c_str());
    }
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
    const std::map<std::string, long> mappingsBefore = residentByMapping();
    showAndPaint(form);
    const long shown = residentKiB();
    const std::map<std::string, long> mappingsShown = residentByMapping();
    for (TLabel* label : form.findChildren<TLabel*>()) {
        label->Click();
        QCoreApplication::processEvents();
    }
    std::printf("%s: shown +%ld KiB (backing store %ld KiB), its topics loaded +%ld KiB\n",
                qPrintable(form.objectName()), shown - before, backingStoreKiB(form),
                residentKiB() - shown);
    printGrowth(mappingsBefore, mappingsShown);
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
