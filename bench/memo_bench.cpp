// A whole text load into a reading pane against what the toolkit alone spends on it: setting the
// already decoded text on the same pane. Both alternate two 8 MiB texts, so that the pane really
// changes every time. Usage: bench_memo <inputs directory> [benchmark options]; the texts are
// text-a.txt and text-b.txt there.
#include "content/line_breaks.h"
#include "content/text_file.h"
#include "content/windows1251.h"
#include "controls/tmemo.h"
#include "controls/tmemo_strings.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const char* const kTexts[] = {"text-a.txt", "text-b.txt"};

TMemo& pane() {
    static TMemo* memo = [] {
        auto* shown = new TMemo;
        shown->resize(537, 585);
        shown->show();
        return shown;
    }();
    return *memo;
}

void loadFromFile(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state)
        pane().Lines->LoadFromFile(kTexts[next++ % 2]);
}

QString decodedText(const char* name) {
    return decodeWindows1251(normalizeLineBreaks(readTextFile(name, kMemoCapacity)));
}

void setPlainText(benchmark::State& state) {
    const QString decoded[] = {decodedText(kTexts[0]), decodedText(kTexts[1])};
    std::size_t next = 0;
    for (auto _ : state)
        pane().setPlainText(decoded[next++ % 2]);
}

// The same with the pane's updates held off meanwhile, as SetText does.
void setPlainTextUpdatesOff(benchmark::State& state) {
    const QString decoded[] = {decodedText(kTexts[0]), decodedText(kTexts[1])};
    std::size_t next = 0;
    for (auto _ : state) {
        pane().setUpdatesEnabled(false);
        pane().setPlainText(decoded[next++ % 2]);
        pane().setUpdatesEnabled(true);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("usage: bench_memo <inputs directory> [benchmark options]\n", stderr);
        return 2;
    }
    benchmark::RegisterBenchmark("memo/load-from-file", loadFromFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("memo/set-plain-text", setPlainText)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("memo/set-plain-text-updates-off", setPlainTextUpdatesOff)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
