#include "shell/session_end.h"

#include "failures/exceptions.h"
#include "shell/application.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP};

// The pipe's two ends: the handler writes, the loop reads. One process has one of them.
int sessionPipe[2] = {-1, -1};

void noteSessionEnd(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a notice, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(sessionPipe[1], &byte, 1);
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

SessionEnd::SessionEnd(TApplication& application) : m_application(application) {
    if (::pipe2(sessionPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        raiseLastOSError(errno);
    m_notifier = std::make_unique<QSocketNotifier>(sessionPipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SessionEnd::endProgram);
    handleSessionSignals(noteSessionEnd);
}

SessionEnd::~SessionEnd() {
    handleSessionSignals(SIG_DFL);
    m_notifier.reset();
    for (int& end : sessionPipe)
        ::close(std::exchange(end, -1));
}

void SessionEnd::endProgram() {
    char notices[16];
    while (::read(sessionPipe[0], notices, sizeof notices) > 0) {
    }
    m_application.Terminate();
}
