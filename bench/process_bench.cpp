// Whole-process figures of the viewer beside two Qt Widgets programs showing a window of the
// same size, one empty and one with the main window's picture and four captioned buttons, all
// through the same harness on the X server named by DISPLAY (with a window manager):
//   startup/<program>  from spawning the program until the X server has shown its 689 x 521
//                      window with its final image, as DAMAGE reports it; peak_rss_mib is the
//                      peak resident memory up to then
//   memory/<program>   peak resident memory (MiB) after every topic has been loaded once
// Each program's final image is taken first, from a run left alone until nothing more is drawn.
// Usage: bench_process NAME=PROGRAM... [benchmark options], run in the content directory; each
// program takes the modes "show" and "tour" (rossiya_probe, picture_window, minimal_window).
#include "painted_window.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <span>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int windowWidth = 689;
constexpr int windowHeight = 521;

struct Program {
    std::string path;
    PaintedWindowWatch::Pixels finalImage;
};

// A running program, its output dropped so that it does not mix with the report.
class Child {
public:
    Child(const std::string& path, const char* mode) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), nullptr};
        const int failed =
            ::posix_spawn(&m_pid, path.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("cannot start " + path);
    }
    ~Child() {
        if (m_pid > 0)
            end(true);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the program's end, killing it first when told; returns its peak resident memory
    // in KiB, or -1 if it did not end by itself with status 0.
    long end(bool kill) {
        if (kill)
            ::kill(m_pid, SIGKILL);
        int status = 0;
        rusage usage{};
        const bool ended = ::wait4(m_pid, &status, 0, &usage) == m_pid;
        m_pid = 0;
        if (!ended || (!kill && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)))
            return -1;
        return usage.ru_maxrss;
    }

private:
    pid_t m_pid = 0;
};

PaintedWindowWatch& watch() {
    static PaintedWindowWatch watch(windowWidth, windowHeight);
    return watch;
}

PaintedWindowWatch::Pixels finalImageOf(const std::string& path) {
    Child child(path, "show");
    const auto pixels = watch().waitForSettledPixels(1s, 20s);
    child.end(true);
    if (!pixels)
        throw std::runtime_error(path + " showed no window");
    return *pixels;
}

void startup(benchmark::State& state, const Program& program) {
    long peak = 0;
    for (auto _ : state) {
        const auto spawned = PaintedWindowWatch::Clock::now();
        Child child(program.path, "show");
        const auto painted = watch().waitForPixels(program.finalImage, 10s);
        peak = child.end(true);
        if (!painted) {
            state.SkipWithError("the window never showed its final image");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*painted - spawned).count());
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void memory(benchmark::State& state, const Program& program) {
    long peak = 0;
    for (auto _ : state) {
        peak = Child(program.path, "tour").end(false);
        if (peak < 0)
            state.SkipWithError("the program failed");
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void registerProgram(const std::string& name, const std::string& path) {
    const Program program{path, finalImageOf(path)};
    benchmark::RegisterBenchmark(("startup/" + name).c_str(), startup, program)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("memory/" + name).c_str(), memory, program)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fputs("usage: bench_process NAME=PROGRAM... [benchmark options]\n", stderr);
        return 2;
    }
    for (const std::string_view named : std::span(argv + 1, argv + argc)) {
        const std::size_t equals = named.find('=');
        if (equals == std::string_view::npos) {
            std::fprintf(stderr, "bench_process: %s is not NAME=PROGRAM\n", named.data());
            return 2;
        }
        registerProgram(std::string(named.substr(0, equals)),
                        std::string(named.substr(equals + 1)));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
