// A whole text load into a reading pane against what the toolkit alone spends on it: setting the
// already decoded text on the same pane. Both alternate two 8 MiB texts, so that the pane really
// changes every time. Then the worst texts the pane takes, each at the capacity, from the click
// to the text shown, and from Ctrl+End, Ctrl+A, PageDown and a step of the text size in it to the
// pane repainted, also in a pane whose text is at its largest size. Usage: bench_memo <inputs
// directory> [benchmark options]; the texts are text-a.txt and text-b.txt there.
#include "content/text_file.h"
#include "controls/fonts.h"
#include "controls/text_zoom.h"
#include "controls/tmemo.h"
#include "controls/tmemo_strings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const char* const kTexts[] = {"text-a.txt", "text-b.txt"};

// The narrowest reading pane, the military actions window's, in its face, with its reader's
// text size: the narrower and the larger the letters, the more lines the toolkit lays out.
struct ShownPane {
    ShownPane() {
        QFont face("Liberation Sans");
        face.setBold(true);
        face.setPixelSize(16);
        memo->setFont(face);
        memo->resize(425, 569);
        memo->show();
    }

    TMemo* memo = new TMemo;
    TextZoom* zoom = new TextZoom(*memo);
};

ShownPane& designedTextPane() {
    static ShownPane* shown = new ShownPane;
    return *shown;
}

TMemo& pane() {
    return *designedTextPane().memo;
}

// A pane whose reader has made its text as large as it goes: three times as many lines to lay
// out and draw.
ShownPane& largestTextPane() {
    static ShownPane* shown = [] {
        auto* largest = new ShownPane;
        for (int step = 0; step < 20; ++step)
            largest->zoom->Enlarge();
        return largest;
    }();
    return *shown;
}

void loadFromFile(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state)
        pane().Lines->LoadFromFile(kTexts[next++ % 2]);
}

QString decodedText(const char* name) {
    return readText(name).shown;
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

std::size_t costOf(const QByteArray& text) {
    std::size_t cost = 0;
    for (const char byte : text)
        cost += byteCost(byte);
    return cost;
}

// Lines of the longest length, made of a unit over and over, to as many bytes and lines as the
// pane takes.
QByteArray linesOf(const QByteArray& unit, std::size_t lineLength) {
    const TextCapacity& capacity = kPaneCapacity;
    QByteArray line = unit.repeated(qsizetype(lineLength / costOf(unit)));
    line += "\r\n";
    const std::size_t lines = std::min(capacity.lines - 1, capacity.bytes / costOf(line));
    return line.repeated(qsizetype(lines));
}

// The longest lines of the longest runs of one byte, a blank between them.
QByteArray runsOf(char byte) {
    const QByteArray run(qsizetype(kPaneCapacity.unbreakableRun / byteCost(byte)), byte);
    return linesOf(run + " ", kPaneCapacity.lineLength);
}

QByteArray prose() {
    QByteArray paragraph;
    while (paragraph.size() < 448)
        paragraph += "\xf1\xeb\xee\xe2\xee "; // "слово "
    return linesOf(paragraph, std::size_t(paragraph.size()));
}

struct WorstText {
    const char* name;
    QByteArray (*make)();
};

const WorstText kWorstTexts[] = {
    {"longest words",
     [] {
         const QByteArray word = QByteArray(qsizetype(kPaneCapacity.unbreakableRun), '\xe9') + " ";
         return linesOf(word, kPaneCapacity.lineLength);
     }},
    {"line feeds only", [] { return QByteArray(qsizetype(kPaneCapacity.lines - 1), '\n'); }},
    {"short words, longest lines", [] { return linesOf("ab ", kPaneCapacity.lineLength); }},
    {"prose", prose},
    // Every class of byte in the longest runs: the letters the bounds were set by, a wide one,
    // the control characters, the form feed and the Windows-1251 bytes with no glyph of their own.
    {"runs of а", [] { return runsOf('\xe0'); }},
    {"runs of Щ", [] { return runsOf('\xd9'); }},
    {"runs of 0x01", [] { return runsOf('\x01'); }},
    {"runs of 0x0B", [] { return runsOf('\x0b'); }},
    {"runs of 0x0C", [] { return runsOf('\x0c'); }},
    {"runs of 0x1F", [] { return runsOf('\x1f'); }},
    {"runs of 0x7F", [] { return runsOf('\x7f'); }},
    {"runs of 0x85", [] { return runsOf('\x85'); }},
    {"runs of 0x98", [] { return runsOf('\x98'); }},
    {"runs of 0xA0", [] { return runsOf('\xa0'); }},
    {"runs of 0xAD", [] { return runsOf('\xad'); }},
};

// From the click to the text shown: the load, with its repaint, of a text that differs from the
// pane's, which is emptied between the rounds.
void loadWorstText(benchmark::State& state, ShownPane& (*target)(), const QString& name) {
    TMemo& memo = *target().memo;
    for (auto _ : state) {
        memo.Lines->LoadFromFile(name.toStdString());
        state.PauseTiming();
        memo.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void press(TMemo& memo, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&memo, &event);
}

// A step of the text size is Ctrl+plus, or Ctrl+minus in a pane already at its largest size.
bool atLargest(const ShownPane& pane) {
    return &pane == &largestTextPane();
}

// What the reader does in a pane just loaded with the text, to the pane repainted; what it
// changed is taken back while the clock is stopped.
struct ReaderStep {
    const char* name;
    void (*take)(ShownPane&);
    void (*takeBack)(ShownPane&);
};

const ReaderStep kReaderSteps[] = {
    {"/ctrl+end", [](ShownPane& pane) { press(*pane.memo, Qt::Key_End, Qt::ControlModifier); },
     [](ShownPane&) {}},
    {"/ctrl+a", [](ShownPane& pane) { press(*pane.memo, Qt::Key_A, Qt::ControlModifier); },
     [](ShownPane&) {}},
    {"/pagedown", [](ShownPane& pane) { press(*pane.memo, Qt::Key_PageDown, Qt::NoModifier); },
     [](ShownPane&) {}},
    {"/text-size step",
     [](ShownPane& pane) { atLargest(pane) ? pane.zoom->Reduce() : pane.zoom->Enlarge(); },
     [](ShownPane& pane) { atLargest(pane) ? pane.zoom->Enlarge() : pane.zoom->Reduce(); }},
};

void stepInWorstText(benchmark::State& state, ShownPane& (*target)(), const QString& name,
                     const ReaderStep& step) {
    ShownPane& shown = target();
    for (auto _ : state) {
        state.PauseTiming();
        shown.memo->clear();
        QCoreApplication::processEvents();
        shown.memo->Lines->LoadFromFile(name.toStdString());
        shown.memo->repaint();
        state.ResumeTiming();
        step.take(shown);
        shown.memo->repaint();
        state.PauseTiming();
        step.takeBack(shown);
        state.ResumeTiming();
    }
}

struct PaneKind {
    std::string prefix;
    ShownPane& (*pane)();
};

const PaneKind kPaneKinds[] = {{"memo/worst/", designedTextPane},
                               {"memo/worst-largest-text/", largestTextPane}};

void registerWorstTexts(const QTemporaryDir& directory) {
    int number = 0;
    for (const WorstText& text : kWorstTexts) {
        const QString path = directory.filePath(QString("worst-%1.txt").arg(++number));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.make()) < 0)
            std::abort();
        for (const PaneKind& kind : kPaneKinds) {
            const std::string name = kind.prefix + text.name;
            benchmark::RegisterBenchmark(name.c_str(), loadWorstText, kind.pane, path)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3);
            for (const ReaderStep& step : kReaderSteps)
                benchmark::RegisterBenchmark((name + step.name).c_str(), stepInWorstText, kind.pane,
                                             path, step)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Iterations(3);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    prepareFonts();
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
    const QTemporaryDir worstTexts;
    registerWorstTexts(worstTexts);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
