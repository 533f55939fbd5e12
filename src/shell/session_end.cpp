#include "shell/session_end.h"

#include "failures/exceptions.h"
#include "shell/application.h"

#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP};

// The pipe's two ends: the handler writes, the loop reads. One process has one of them.
int sessionPipe[2] = {-1, -1};

// Whether a message loop has run since the handlers were put in place, and whether a notice
// waits in the pipe for one. Any thread may take the signal.
std::atomic<bool> loopHasRun = false;
std::atomic<bool> noticeWaits = false;
static_assert(std::atomic<bool>::is_always_lock_free);

// Once the loop has been told, it has this long to end the program in order. A main thread held
// elsewhere (a bus that does not answer, a long layout) takes no message, and is not waited for.
constexpr long kOrderlyEndNs = 500'000'000;
timer_t orderlyEndDeadline;
bool deadlineMade = false;

void endNow(sigval) {
    ::_exit(0);
}

// A timer whose expiry ends the process from a thread of its own, armed from the handler.
void makeDeadline() {
    if (deadlineMade)
        return;
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_THREAD;
    expiry.sigev_notify_function = endNow;
    deadlineMade = ::timer_create(CLOCK_MONOTONIC, &expiry, &orderlyEndDeadline) == 0;
}

void setDeadline(long nanoseconds) {
    if (!deadlineMade)
        return;
    itimerspec after{};
    after.it_value.tv_nsec = nanoseconds;
    ::timer_settime(orderlyEndDeadline, 0, &after, nullptr);
}

void noteSessionEnd(int) {
    // Only a message loop reads the pipe. Before the first one runs (start-up), or while the main
    // thread keeps an earlier notice waiting, the program is ended here, with the status it
    // always ends with: nothing is saved, so there is nothing to wait for.
    if (!loopHasRun || noticeWaits)
        ::_exit(0);
    noticeWaits = true;
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a notice, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(sessionPipe[1], &byte, 1);
    setDeadline(kOrderlyEndNs);
    errno = savedErrno;
}

void handleSessionSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSessionSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

void SessionEnd::endAtOnceUntilLoopRuns() {
    makeDeadline();
    handleSessionSignals(noteSessionEnd);
}

SessionEnd::SessionEnd(TApplication& application) : m_application(application) {
    if (::pipe2(sessionPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        raiseLastOSError(errno);
    m_notifier = std::make_unique<QSocketNotifier>(sessionPipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SessionEnd::endProgram);
    QTimer::singleShot(0, this, [] { loopHasRun = true; });
    makeDeadline();
    handleSessionSignals(noteSessionEnd);
}

SessionEnd::~SessionEnd() {
    handleSessionSignals(SIG_DFL);
    setDeadline(0); // zero disarms it
    loopHasRun = false;
    noticeWaits = false;
    m_notifier.reset();
    for (int& end : sessionPipe)
        ::close(std::exchange(end, -1));
}

void SessionEnd::endProgram() {
    char notices[16];
    while (::read(sessionPipe[0], notices, sizeof notices) > 0) {
    }
    noticeWaits = false;
    m_application.Terminate();
}
