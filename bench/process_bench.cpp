// Whole-process figures of the viewer beside two Qt Widgets programs showing a window of the
// same size, one empty and one with the main window's picture and four captioned buttons, all
// through the same harness on the X server named by DISPLAY (with a window manager):
//   startup/<program>  from spawning the program until the X server has shown its window with
//                      its final image, as DAMAGE reports it; peak_rss_mib is the peak resident
//                      memory up to then
//   memory/<program>   peak resident memory (MiB) after every topic has been loaded once
// Each program's window and final image are taken first, from a run left alone until nothing
// more is drawn.
// Usage: bench_process NAME=PROGRAM... [benchmark options], run in the content directory; each
// program takes the modes "show" and "tour" (rossiya_probe, picture_window, minimal_window).
// NAME@DPI=PROGRAM runs the program at that density: the server's Xft.dpi, which the toolkit
// reads as it starts, is DPI for its runs and the session's own for the others, so that one run
// compares densities in random interleaving.
#include "painted_window.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <span>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct WindowSize {
    int width;
    int height;
};

struct Program {
    std::string path;
    std::optional<int> dpi; // the session's own where none is named
    WindowSize window{};
    PaintedWindowWatch::Pixels finalImage;
};

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// What the harness asks of the X server besides the watching: the resources a toolkit reads its
// density from, and where a program's window is.
class Server {
public:
    Server() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("no X server at DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_sessionResources = resources();
        m_processAtom = atom("_NET_WM_PID");
    }
    ~Server() {
        setDensity(std::nullopt);
        xcb_disconnect(m_connection);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Xft.dpi as the next program to start will read it: dpi, or the session's own.
    void setDensity(std::optional<int> dpi) {
        const std::string resources = dpi ? withDpi(m_sessionResources, *dpi) : m_sessionResources;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, XCB_ATOM_RESOURCE_MANAGER,
                            XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(resources.size()),
                            resources.data());
        // Answered only once the change is made, before the program can ask.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // The size of the process's viewable top-level window, once it has one: a child of the root
    // window, or of the frame a window manager put round it.
    std::optional<WindowSize> shownWindow(pid_t process) {
        for (const xcb_window_t topLevel : children(m_root)) {
            std::vector<xcb_window_t> candidates = children(topLevel);
            candidates.push_back(topLevel);
            for (const xcb_window_t window : candidates) {
                if (processOf(window) == process && viewable(window))
                    return sizeOf(window);
            }
        }
        return std::nullopt;
    }

private:
    static std::string withDpi(const std::string& resources, int dpi) {
        std::istringstream lines(resources);
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("Xft.dpi:"))
                kept += line + '\n';
        }
        return kept + "Xft.dpi:\t" + std::to_string(dpi) + '\n';
    }

    std::string resources() const {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_root,
                                                    XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                                                    1 << 20),
                                   nullptr),
            &std::free);
        if (!reply)
            return {};
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return std::string(text,
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    xcb_atom_t atom(const char* name) const {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0,
                                                  static_cast<std::uint16_t>(std::strlen(name)),
                                                  name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::vector<xcb_window_t> children(xcb_window_t window) const {
        const Owned<xcb_query_tree_reply_t> reply(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr),
            &std::free);
        if (!reply)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(reply.get());
        return {first, first + xcb_query_tree_children_length(reply.get())};
    }

    std::optional<pid_t> processOf(xcb_window_t window) const {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, m_processAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return static_cast<pid_t>(
            *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
    }

    bool viewable(xcb_window_t window) const {
        const Owned<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    WindowSize sizeOf(xcb_window_t window) const {
        const Owned<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            &std::free);
        return reply ? WindowSize{reply->width, reply->height} : WindowSize{};
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    std::string m_sessionResources;
    xcb_atom_t m_processAtom = XCB_ATOM_NONE;
};

Server& server() {
    static Server server;
    return server;
}

// A running program at its density, its output dropped so that it does not mix with the report.
class Child {
public:
    Child(const Program& program, const char* mode) {
        server().setDensity(program.dpi);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string& path = program.path;
        char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), nullptr};
        m_spawned = PaintedWindowWatch::Clock::now();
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

    pid_t pid() const { return m_pid; }
    PaintedWindowWatch::Clock::time_point spawned() const { return m_spawned; }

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
    PaintedWindowWatch::Clock::time_point m_spawned;
};

// The size of the window the program shows, which its density decides.
WindowSize shownWindowOf(const Program& program) {
    Child child(program, "show");
    const auto deadline = PaintedWindowWatch::Clock::now() + 20s;
    while (PaintedWindowWatch::Clock::now() < deadline) {
        if (const std::optional<WindowSize> size = server().shownWindow(child.pid()))
            return *size;
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error(program.path + " showed no window");
}

PaintedWindowWatch::Pixels finalImageOf(const Program& program) {
    PaintedWindowWatch watch(program.window.width, program.window.height);
    Child child(program, "show");
    const auto pixels = watch.waitForSettledPixels(1s, 20s);
    child.end(true);
    if (!pixels)
        throw std::runtime_error(program.path + " showed no final image");
    return *pixels;
}

void startup(benchmark::State& state, const Program& program) {
    long peak = 0;
    for (auto _ : state) {
        // A watch of its own for each run, so that no run reads what the server reported of
        // the runs before it.
        PaintedWindowWatch watch(program.window.width, program.window.height);
        Child child(program, "show");
        const auto painted = watch.waitForPixels(program.finalImage, 10s);
        peak = child.end(true);
        if (!painted) {
            state.SkipWithError("the window never showed its final image");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*painted - child.spawned()).count());
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void memory(benchmark::State& state, const Program& program) {
    long peak = 0;
    for (auto _ : state) {
        peak = Child(program, "tour").end(false);
        if (peak < 0)
            state.SkipWithError("the program failed");
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024;
}

void registerProgram(const std::string& name, Program program) {
    program.window = shownWindowOf(program);
    program.finalImage = finalImageOf(program);
    benchmark::RegisterBenchmark(("startup/" + name).c_str(), startup, program)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("memory/" + name).c_str(), memory, program)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

// The density a program's name asks for after an "@": none where it asks for none, 0 where what
// follows is not a number of dots per inch.
std::optional<int> dpiOf(std::string_view name) {
    const std::size_t at = name.find('@');
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = name.substr(at + 1);
    int dpi = 0;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), dpi);
    return failed == std::errc() && end == digits.data() + digits.size() ? std::max(dpi, 0) : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fputs("usage: bench_process NAME[@DPI]=PROGRAM... [benchmark options]\n", stderr);
        return 2;
    }
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::optional<int> dpi = dpiOf(name);
        if (equals == std::string_view::npos || dpi == 0) {
            std::fprintf(stderr, "bench_process: %s is not NAME[@DPI]=PROGRAM\n", argument.data());
            return 2;
        }
        registerProgram(std::string(name),
                        Program{std::string(argument.substr(equals + 1)), dpi, {}, {}});
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
