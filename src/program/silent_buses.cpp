#include "program/silent_buses.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Working buses answer the child's few calls in milliseconds. The toolkit makes about as many
// calls as the child, so a bus that passes costs the start-up no more than this again.
constexpr int kAnswerWaitMs = 1000;

constexpr char kSessionBusVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char kAccessibilityBusVariable[] = "AT_SPI_BUS_ADDRESS";
// A transport D-Bus does not know: the toolkit's connection fails at once, as with no bus.
constexpr char kNoBus[] = "none:";

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The accessibility bus that the X server names in its root window's AT_SPI_BUS, where the bus's
// launcher leaves it for programs that share no session bus with it.
QString rootWindowAccessibilityBus() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    QString address;
    constexpr std::string_view name = "AT_SPI_BUS";
    const ReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, true, name.size(), name.data()),
                              nullptr),
        &std::free);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
        const ReplyPointer<xcb_get_property_reply_t> property(
            xcb_get_property_reply(
                server, xcb_get_property(server, false, root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                nullptr),
            &std::free);
        if (property && property->format == 8)
            address = QString::fromLocal8Bit(
                static_cast<const char*>(xcb_get_property_value(property.get())),
                xcb_get_property_value_length(property.get()));
    }
    xcb_disconnect(server);
    return address;
}

// Where the toolkit finds the accessibility bus: the address it is given alone, or else, with a
// session bus, the one the bus's accessibility service hands out and the one the X server names.
QStringList accessibilityBusAddresses(const QDBusConnection& session) {
    if (const QString given = qEnvironmentVariable(kAccessibilityBusVariable); !given.isEmpty())
        return {given};
    if (!session.isConnected())
        return {};
    QStringList addresses;
    const QDBusReply<QString> handedOut = session.call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (handedOut.isValid() && !handedOut.value().isEmpty())
        addresses << handedOut.value();
    if (const QString named = rootWindowAccessibilityBus(); !named.isEmpty())
        addresses << named;
    return addresses;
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
    for (const QString& address : accessibilityBusAddresses(session))
        QDBusConnection::connectToBus(address, address);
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
