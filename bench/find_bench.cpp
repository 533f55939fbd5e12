// Finding words across the topics, from Enter to the list's hits, against reading the same texts
// alone, in one run so that the ratios compare like with like:
//   find/bundled/read          every bundled text read as a pane is given it, nothing looked for
//   find/bundled/search-texts  the same texts searched, words of none of them
//   find/bundled/search-topics every topic of the section windows searched, as the find box does
//   find/large/read            an 8 MiB text read
//   find/large/search          the same text searched
// Usage: bench_find <bundled content directory> <inputs directory> [benchmark options]; the
// large text is text-a.txt among the inputs.
#include "content/text_file.h"
#include "controls/reader_tools.h"
#include "controls/text_find.h"
#include "controls/text_search.h"
#include "controls/topic_search.h"
#include "shell/application.h"
#include "viewer_windows.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Words of no text, so that every text is looked through to its end.
const QString kAbsentWords = QStringLiteral("Щучье озеро");

void readEvery(benchmark::State& state, const std::vector<std::string>& files) {
    for (auto _ : state)
        for (const std::string& file : files)
            benchmark::DoNotOptimize(readText(file).shown.size());
}

void searchEvery(benchmark::State& state, const std::vector<std::string>& files) {
    const QString words = foldedForFind(kAbsentWords);
    for (auto _ : state)
        for (const std::string& file : files)
            benchmark::DoNotOptimize(findInTextFile(file, words).context.has_value());
}

void searchTopicsOfWindows(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(searchTopics(readerWindows(), kAbsentWords).hits.size());
}

std::vector<std::string> textsIn(const QDir& directory) {
    std::vector<std::string> files;
    for (const QString& name : directory.entryList({"*.txt"}, QDir::Files, QDir::Name))
        files.push_back(directory.filePath(name).toStdString());
    return files;
}

void registerBenchmark(const char* name, auto function, auto... arguments) {
    benchmark::RegisterBenchmark(name, function, arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    QApplication toolkit(argc, argv);
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("usage: bench_find <bundled content directory> <inputs directory> "
                   "[benchmark options]\n",
                   stderr);
        return 2;
    }
    TApplication application("Rossiya");
    createWindows(application);

    const std::vector<std::string> bundled = textsIn(QDir::current());
    const std::vector<std::string> large{QDir(argv[2]).filePath("text-a.txt").toStdString()};
    registerBenchmark("find/bundled/read", readEvery, bundled);
    registerBenchmark("find/bundled/search-texts", searchEvery, bundled);
    registerBenchmark("find/bundled/search-topics", searchTopicsOfWindows);
    registerBenchmark("find/large/read", readEvery, large);
    registerBenchmark("find/large/search", searchEvery, large);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
