// Whole-process figures, the viewer against a minimal Qt Widgets program, through the same
// harness: each run is spawned, waited for and its peak resident memory taken from the kernel.
//   startup/<program>  from spawning to exit right after the first frame
//   memory/<program>   peak resident memory (MiB) after every topic has been loaded once
// The minimal program runs bare, and labelled with a line of text, which starts the fonts.
// Usage: bench_process <rossiya_probe> <minimal_window> [benchmark options], run in the content
// directory, with the platform chosen by QT_QPA_PLATFORM.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// A program and the arguments after its mode.
struct Program {
    std::string path;
    std::vector<std::string> arguments;
};

// Runs the program to its end; returns its peak resident memory in KiB, or -1 if it failed.
long runToEnd(const Program& program, const char* mode) {
    std::vector<char*> arguments{const_cast<char*>(program.path.c_str()), const_cast<char*>(mode)};
    for (const std::string& argument : program.arguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.path.c_str(), nullptr, nullptr, arguments.data(), environ) !=
        0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void startup(benchmark::State& state, const Program& program) {
    for (auto _ : state) {
        if (runToEnd(program, "start") < 0)
            state.SkipWithError("the program failed");
    }
}

void memory(benchmark::State& state, const Program& program) {
    long peak = 0;
    for (auto _ : state) {
        peak = runToEnd(program, "tour");
        if (peak < 0)
            state.SkipWithError("the program failed");
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void registerProgram(const char* name, const Program& program) {
    benchmark::RegisterBenchmark((std::string("startup/") + name).c_str(), startup, program)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("memory/") + name).c_str(), memory, program)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fputs("usage: bench_process <rossiya_probe> <minimal_window> [options]\n", stderr);
        return 2;
    }
    registerProgram("rossiya", {argv[1], {}});
    registerProgram("minimal", {argv[2], {}});
    registerProgram("minimal-labelled", {argv[2], {"labelled"}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
