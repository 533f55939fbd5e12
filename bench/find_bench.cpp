// Finding words across the topics, from Enter to the list's hits, against reading the same texts
// alone, in one run so that the ratios compare like with like:
//   find/bundled/read            every bundled text read as a pane is given it, nothing looked for
//   find/bundled/search-texts    the same texts searched, words of none of them
//   find/bundled/search-topics   every topic of the section windows searched, as the find box
//                                does: the time to its last hit
//   find/capacity/search-topics  the same with every topic's text near a pane's capacity
//   find/large/read              an 8 MiB text read
//   find/large/search            the same text searched
// Each also gives the longest the GUI thread went without turning its event loop
// (longest_block_ms): the whole work where the GUI thread does it, the longest gap while a search
// across the topics runs, its start included.
// Usage: bench_find <bundled content directory> <inputs directory> [benchmark options]; the
// large text is text-a.txt among the inputs.
#include "content/text_capacity.h"
#include "content/text_file.h"
#include "content/text_find.h"
#include "content/text_search.h"
#include "controls/fonts.h"
#include "controls/reader_tools.h"
#include "controls/topic_search.h"
#include "shell/application.h"
#include "viewer_windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Words of no bundled text, so that every text is looked through to its end.
const QString kAbsentWords = QStringLiteral("Щучье озеро");
// The same words in Windows-1251, as the last line of each text near capacity.
const QByteArray kAbsentWordsLine = "\xd9\xf3\xf7\xfc\xe5 \xee\xe7\xe5\xf0\xee\r\n";
// Words of every bundled text, the last topic's too.
const QString kBundledWords = QStringLiteral("Росси");

void reportLongestBlock(benchmark::State& state, double seconds) {
    state.counters["longest_block_ms"] = seconds * 1e3;
}

// Work the GUI thread does itself holds it for as long as the work takes.
template <class Work> void onGuiThread(benchmark::State& state, const Work& work) {
    QElapsedTimer clock;
    qint64 longest = 0;
    for (auto _ : state) {
        clock.start();
        work();
        longest = std::max(longest, clock.nsecsElapsed());
    }
    reportLongestBlock(state, longest / 1e9);
}

void readEvery(benchmark::State& state, const std::vector<std::string>& files) {
    onGuiThread(state, [&files] {
        for (const std::string& file : files)
            benchmark::DoNotOptimize(readText(file).shown.size());
    });
}

void searchEvery(benchmark::State& state, const std::vector<std::string>& files) {
    const FindWords words(kAbsentWords);
    onGuiThread(state, [&files, &words] {
        for (const std::string& file : files)
            benchmark::DoNotOptimize(findInTextFile(file, words).context.has_value());
    });
}

// One search across the topics, in seconds: from its start to its last hit, and the longest gap
// between two turns of the event loop, counted by a timer that fires at every turn.
struct SearchTiming {
    double lastHit = 0;
    double longestBlock = 0;
    std::size_t hits = 0;
    std::size_t failures = 0;
};

SearchTiming timeSearch(const QString& words) {
    SearchTiming timing;
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    const auto turned = [&] {
        const qint64 now = clock.nsecsElapsed();
        timing.longestBlock = std::max(timing.longestBlock, (now - lastTurn) / 1e9);
        lastTurn = now;
    };
    TopicSearch search;
    QEventLoop loop;
    QObject::connect(&search, &TopicSearch::found, [&] {
        timing.lastHit = clock.nsecsElapsed() / 1e9;
        ++timing.hits;
    });
    QObject::connect(&search, &TopicSearch::unreadable, [&] { ++timing.failures; });
    QObject::connect(&search, &TopicSearch::finished, &loop, &QEventLoop::quit);
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, turned);
    turn.start();
    clock.start();
    search.Start(readerWindows(), words);
    loop.exec();
    turned();
    return timing;
}

std::size_t topicCount() {
    std::size_t topics = 0;
    for (TForm* window : readerWindows())
        topics += topicsOf(*window).size();
    return topics;
}

// Every topic must be found, or the figure would time something else than a whole search.
void searchTopics(benchmark::State& state, const QString& directory, const QString& words) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory);
    double longestBlock = 0;
    for (auto _ : state) {
        const SearchTiming timing = timeSearch(words);
        if (timing.hits != topicCount() || timing.failures > 0) {
            state.SkipWithError("a topic was not found");
            break;
        }
        state.SetIterationTime(timing.lastHit);
        longestBlock = std::max(longestBlock, timing.longestBlock);
    }
    reportLongestBlock(state, longestBlock);
    QDir::setCurrent(previous);
}

std::vector<std::string> textsIn(const QDir& directory) {
    std::vector<std::string> files;
    for (const QString& name : directory.entryList({"*.txt"}, QDir::Files, QDir::Name))
        files.push_back(directory.filePath(name).toStdString());
    return files;
}

// A text near a pane's capacity, of the prose of the large text, with the words on its last line
// so that a search reads it to its end. The margin is more than its line breaks, each counted as
// CR LF, can add.
QByteArray nearCapacityText(const QString& prose) {
    constexpr std::size_t kMargin = 128 << 10;
    QFile file(prose);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll().repeated(2).left(kPaneCapacity.bytes - kMargin);
    text.truncate(text.lastIndexOf('\n') + 1);
    return text + kAbsentWordsLine;
}

// Every topic's text, each a file of its own, as the bundled content has them.
bool writeNearCapacityTopics(const QDir& directory, const QString& prose) {
    const QByteArray text = nearCapacityText(prose);
    for (TForm* window : readerWindows()) {
        for (const TopicBinding& topic : topicsOf(*window)) {
            QFile file(directory.filePath(QString::fromStdString(topic.textFile)));
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                return false;
        }
    }
    return !text.isEmpty();
}

void registerBenchmark(const char* name, auto function, auto... arguments) {
    benchmark::RegisterBenchmark(name, function, arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void registerSearchOfTopics(const char* name, const QString& directory, const QString& words) {
    benchmark::RegisterBenchmark(name, searchTopics, directory, words)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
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
    prepareFonts();
    TApplication application("Rossiya");
    createWindows(application);

    const QDir inputs(QString::fromLocal8Bit(argv[2]));
    const QTemporaryDir capacity(inputs.filePath("capacity-XXXXXX"));
    if (!capacity.isValid() ||
        !writeNearCapacityTopics(capacity.path(), inputs.filePath("text-a.txt"))) {
        std::fputs("bench_find: cannot write the texts near capacity\n", stderr);
        return 1;
    }
    const std::vector<std::string> bundled = textsIn(QDir::current());
    const std::vector<std::string> large{inputs.filePath("text-a.txt").toStdString()};
    registerBenchmark("find/bundled/read", readEvery, bundled);
    registerBenchmark("find/bundled/search-texts", searchEvery, bundled);
    registerSearchOfTopics("find/bundled/search-topics", QDir::currentPath(), kBundledWords);
    registerSearchOfTopics("find/capacity/search-topics", capacity.path(), kAbsentWords);
    registerBenchmark("find/large/read", readEvery, large);
    registerBenchmark("find/large/search", searchEvery, large);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
