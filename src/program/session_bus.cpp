#include "program/session_bus.h"

#include <QByteArray>
#include <QByteArrayList>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A bus daemon answers at once; this only bounds the wait for one that never does.
constexpr int kAnswerWaitMs = 2000;

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// A transport D-Bus does not know: the toolkit's connection fails at once, as with no bus.
constexpr char kNoBus[] = "none:";

enum class Bus { Answers, Silent, Unreachable, Unknown };

// The value of a key=value field of one D-Bus address, unescaped.
std::optional<QByteArray> field(const QByteArray& fields, const QByteArray& key) {
    for (const QByteArray& pair : fields.split(',')) {
        if (pair.startsWith(key + '='))
            return QByteArray::fromPercentEncoding(pair.mid(key.size() + 1));
    }
    return std::nullopt;
}

// The socket address of a unix: D-Bus address, if it names one by path or abstract name.
std::optional<sockaddr_un> socketAddress(const QByteArray& address) {
    if (!address.startsWith("unix:"))
        return std::nullopt;
    const QByteArray fields = address.mid(5);
    const std::optional<QByteArray> path = field(fields, "path");
    const std::optional<QByteArray> abstract = field(fields, "abstract");
    const QByteArray name = path ? *path : abstract ? *abstract : QByteArray();
    sockaddr_un socket{};
    socket.sun_family = AF_UNIX;
    const std::size_t offset = abstract && !path ? 1 : 0; // an abstract name starts with NUL
    if (name.isEmpty() || offset + std::size_t(name.size()) >= sizeof socket.sun_path)
        return std::nullopt;
    std::memcpy(socket.sun_path + offset, name.constData(), std::size_t(name.size()));
    return socket;
}

// Whether the bus at a socket answers the first words of a connection, an empty credentials
// byte and an authentication request naming no mechanism, which a daemon rejects at once.
Bus ask(const sockaddr_un& address) {
    const int bus = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bus < 0)
        return Bus::Unknown;
    Bus answer = Bus::Unreachable;
    static constexpr char kRequest[] = "\0AUTH\r\n";
    if (::connect(bus, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        answer = Bus::Silent;
        pollfd reply{bus, POLLIN, 0};
        if (::send(bus, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) < 0 ||
            ::poll(&reply, 1, kAnswerWaitMs) != 0)
            answer = Bus::Answers; // an answer, a closed connection or an error: no wait
    }
    ::close(bus);
    return answer;
}

// The bus of the first address that can be reached, as D-Bus tries them in order.
Bus busAt(const QByteArray& addresses) {
    for (const QByteArray& address : addresses.split(';')) {
        const std::optional<sockaddr_un> socket = socketAddress(address);
        if (!socket)
            return Bus::Unknown; // another transport, which is the toolkit's to try
        if (const Bus bus = ask(*socket); bus != Bus::Unreachable)
            return bus;
    }
    return Bus::Unreachable;
}

// Where the toolkit finds the session bus: the address it is given, or else the user's bus in
// the runtime directory.
QByteArray sessionBusAddresses() {
    if (const char* given = std::getenv(kAddressVariable); given && *given)
        return given;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return "unix:path=" + QByteArray(runtime).toPercentEncoding("/") + "/bus";
    return {};
}

} // namespace

void hideSilentSessionBus() {
    const QByteArray addresses = sessionBusAddresses();
    if (!addresses.isEmpty() && busAt(addresses) == Bus::Silent)
        ::setenv(kAddressVariable, kNoBus, 1);
}
