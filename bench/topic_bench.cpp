// A topic chosen in every section window, from the click on its caption to the window repainted
// with its text, and its picture where it has one: topic/<window>/<topic>. The pane is emptied
// between the rounds, so that every click really changes its text. Usage: bench_topics <bundled
// content directory> [benchmark options].
#include "controls/fonts.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/topic_search.h"
#include "shell/application.h"
#include "viewer_windows.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ranges>
#include <string>

namespace {

void chooseTopic(benchmark::State& state, TopicBinding topic) {
    TMemo* pane = topic.window->findChild<TMemo*>();
    for (auto _ : state) {
        topic.label->Click();
        topic.window->repaint();
        state.PauseTiming();
        pane->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void registerTopicsOf(TForm& window) {
    window.show();
    for (const TopicBinding& topic : topicsOf(window)) {
        const std::string name = "topic/" + window.windowTitle().toStdString() + "/" +
                                 topic.label->text().trimmed().toStdString();
        benchmark::RegisterBenchmark(name.c_str(), chooseTopic, topic)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    QApplication toolkit(argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("usage: bench_topics <bundled content directory> [benchmark options]\n", stderr);
        return 2;
    }
    prepareFonts();
    TApplication application("Rossiya");
    createWindows(application);
    // The main window has no topics.
    for (TForm* window : allWindows() | std::views::drop(1))
        registerTopicsOf(*window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
