#include "program/silent_buses.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Working buses answer the child's few calls in milliseconds. The toolkit makes about as many
// calls as the child, so a bus that passes costs the start-up no more than this again.
constexpr int kAnswerWaitMs = 1000;

constexpr char kSessionBusVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char kAccessibilityBusVariable[] = "AT_SPI_BUS_ADDRESS";
// A transport D-Bus does not know: the toolkit's connection fails at once, as with no bus.
constexpr char kNoBus[] = "none:";

// Where the toolkit finds the accessibility bus: the address it is given, or else the one the
// session bus's accessibility service hands out.
QString accessibilityBusAddress(const QDBusConnection& session) {
    if (const QString given = qEnvironmentVariable(kAccessibilityBusVariable); !given.isEmpty())
        return given;
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    return address.isValid() ? address.value() : QString();
}

// In the child: connects to both buses as the toolkit would, with D-Bus's own handshakes over
// any transport, then ends. A bus that is not there fails at once, which is no wait either.
[[noreturn]] void askBuses(pid_t parent) {
    // A viewer ended while the child waits takes the child with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(0);
    // The toolkit's own warnings about an absent bus would read as the viewer's.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    int argumentCount = 1;
    char name[] = "bus";
    char* arguments[] = {name, nullptr};
    const QCoreApplication core(argumentCount, arguments);
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (const QString address = accessibilityBusAddress(session); !address.isEmpty())
        QDBusConnection::connectToBus(address, "accessibility");
    ::_exit(0);
}

// Whether a child asking the buses ended within the bound. Its end closes the pipe's writing end.
bool busesAnswerInTime() {
    int ended[2];
    if (::pipe2(ended, O_CLOEXEC) != 0)
        return true;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ended[0]);
        askBuses(parent);
    }
    ::close(ended[1]);
    pollfd end{ended[0], POLLIN, 0};
    const bool inTime = child < 0 || ::poll(&end, 1, kAnswerWaitMs) != 0;
    ::close(ended[0]);
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return inTime;
}

} // namespace

void hideSilentBuses() {
    if (busesAnswerInTime())
        return;
    ::setenv(kSessionBusVariable, kNoBus, 1);
    ::unsetenv(kAccessibilityBusVariable);
}
