// A topic chosen in every section window, from the click on its caption to the window repainted
// with its text, and its picture where it has one: topic/<window>/<topic>. The pane is emptied
// between the rounds, so that every click really changes its text. Usage: bench_topics <bundled
// content directory> [benchmark options].
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/topic_search.h"
#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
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
    TApplication application("Rossiya");
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    for (TForm* window : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
                          static_cast<TForm*>(Form4), static_cast<TForm*>(Form5)})
        registerTopicsOf(*window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
