#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether the process has its handlers for the session's signals in place: from then on they
// no longer end it by default.
bool catchesSessionSignals(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
        const qulonglong wanted = (1ull << (SIGTERM - 1)) | (1ull << (SIGHUP - 1));
        return (caught & wanted) == wanted;
    }
    return false;
}

// A copy of the bundled content, in which the viewer runs.
struct ContentCopy {
    ContentCopy() {
        for (const QString& name : QDir(ROSSIYA_DATA_DIR).entryList(QDir::Files))
            QFile::copy(QString(ROSSIYA_DATA_DIR "/") + name, directory.filePath(name));
    }
    QTemporaryDir directory;
};

// A session bus that takes connections and never answers, as a stopped daemon does: the socket
// listens, so the kernel takes every connection, but nothing accepts or reads them.
struct SilentBus {
    SilentBus() {
        sockaddr_un socketName{};
        socketName.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(directory.filePath("bus"));
        std::memcpy(socketName.sun_path, path.constData(), std::size_t(path.size()));
        listening = ::bind(socket, reinterpret_cast<const sockaddr*>(&socketName),
                           sizeof socketName) == 0 &&
                    ::listen(socket, 16) == 0;
        address = "unix:path=" + QString::fromLocal8Bit(path);
    }
    ~SilentBus() { ::close(socket); }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

    QTemporaryDir directory;
    int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool listening = false;
    QString address;

    // Whether someone has connected and waits for an answer.
    bool hasCaller() const {
        pollfd caller{socket, POLLIN, 0};
        return ::poll(&caller, 1, 0) == 1;
    }
};

// The viewer started in a content directory, then ended by a signal once isReady says it can
// take one.
int endedBySignal(
    const QString& directory, const QStringList& arguments, int signal,
    const std::function<bool(qint64)>& isReady = catchesSessionSignals,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.setWorkingDirectory(directory);
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    viewer.start(ROSSIYA_VIEWER, arguments);
    if (!viewer.waitForStarted())
        return -1;
    // Until then the signal would end it the default way, with 128 + its number.
    for (int tries = 0; !isReady(viewer.processId()); ++tries) {
        if (tries == 1000 || viewer.waitForFinished(10))
            return -2; // it ended, or never got that far
    }
    ::kill(pid_t(viewer.processId()), signal);
    if (!viewer.waitForFinished(30000) || viewer.exitStatus() != QProcess::NormalExit)
        return -3;
    return viewer.exitCode();
}

// An X display that no server holds: no server's socket is there.
QString displayWithNoServer() {
    int number = 4000;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QString(":%1").arg(number);
}

} // namespace

// The viewer as a process: what it takes from the command line, how the session's end reaches
// it, and the libraries it loads.
class ViewerProcessTest : public QObject {
    Q_OBJECT

private slots:
    void sessionEndGivesStatusZero_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signal");
        QTest::newRow("logout, shutdown: SIGTERM") << QStringList() << SIGTERM;
        QTest::newRow("session gone: SIGHUP") << QStringList() << SIGHUP;
        // Taken by the toolkit, either would end the viewer at once or change it.
        QTest::newRow("toolkit option -platform ignored")
            << QStringList{"-platform", "nonexistent"} << SIGTERM;
        QTest::newRow("toolkit option -stylesheet ignored")
            << QStringList{"-stylesheet", "/nonexistent.qss", "-qwindowtitle", "x"} << SIGTERM;
    }
    void sessionEndGivesStatusZero() {
        QFETCH(QStringList, arguments);
        QFETCH(int, signal);
        const ContentCopy content;
        QCOMPARE(endedBySignal(content.directory.path(), arguments, signal), 0);
    }

    // The viewer asks the session bus at start-up, before any message loop runs; a signal while
    // it waits for a bus that never answers still ends it, with status 0.
    void sessionEndWhileStartUpWaitsForASilentBus() {
        const ContentCopy content;
        const SilentBus bus;
        QVERIFY(bus.listening);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        const auto waitsForTheBus = [&bus](qint64) { return bus.hasCaller(); };
        QCOMPARE(endedBySignal(content.directory.path(), {}, SIGTERM, waitsForTheBus, environment),
                 0);
    }

    // Where the toolkit can open no display it aborts; the viewer ends plainly instead, with the
    // toolkit's message, its own line naming the displays and status 1.
    void noDisplayThatOpensEndsPlainly_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("wayland");
        QTest::newRow("X alone, with no server") << QString() << QString();
        QTest::newRow("X and Wayland, neither there") << QString() << "nonexistent-wayland";
        QTest::newRow("the user's Wayland, not there") << "wayland"
                                                       << "nonexistent-wayland";
    }
    void noDisplayThatOpensEndsPlainly() {
        QFETCH(QString, asked);
        QFETCH(QString, wayland);
        const ContentCopy content;
        const QString x = displayWithNoServer();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        if (!asked.isEmpty())
            environment.insert("QT_QPA_PLATFORM", asked);
        if (!wayland.isEmpty())
            environment.insert("WAYLAND_DISPLAY", wayland);
        environment.insert("DISPLAY", x);
        QProcess viewer;
        viewer.setProcessEnvironment(environment);
        viewer.setWorkingDirectory(content.directory.path());
        viewer.start(ROSSIYA_VIEWER, QStringList());
        QVERIFY(viewer.waitForFinished(30000));
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(viewer.readAllStandardError());
        QVERIFY2(errors.contains("no Qt platform plugin could be initialized"), qPrintable(errors));
        const QString displays = QString("Rossiya: no display of the session could be opened "
                                         "(DISPLAY=\"%1\", WAYLAND_DISPLAY=\"%2\")")
                                     .arg(x, wayland);
        QVERIFY2(errors.contains(displays), qPrintable(errors));
    }

    // The loader looks for libraries in the current directory when a run path has an empty or
    // relative entry; the viewer's is the content directory.
    void librariesPlantedAmongTheContentAreNotLoaded() {
        const ContentCopy content;
        for (const char* name : {"libxcb.so.1", "libQt6Core.so.6", "libstdc++.so.6", "libc.so.6"})
            QVERIFY(QFile::copy(ROSSIYA_PLANTED_LIBRARY, content.directory.filePath(name)));
        QCOMPARE(endedBySignal(content.directory.path(), {}, SIGTERM), 0);
        QVERIFY(!QFile::exists(content.directory.filePath("planted-library-ran")));
    }
};

QTEST_MAIN(ViewerProcessTest)
#include "tst_viewer_process.moc"
