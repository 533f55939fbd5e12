#include "bitmap_file.h"
#include "content/bitmap_reader.h"
#include "content/byte_source.h"
#include "content/content_file.h"
#include "content/picture_file.h"
#include "content/text_file.h"
#include "content_directory.h"
#include "failure_of.h"
#include "failures/exceptions.h"

#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Words of the alphabet, each ended by a blank.
QByteArray numbered(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += i % 27 == 26 ? ' ' : static_cast<char>('a' + i % 27);
    return bytes;
}

// A picture with a colour table and rows of differing indices, as a file.
QByteArray pictureFile() {
    QImage picture(64, 32, QImage::Format_Indexed8);
    picture.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        picture.setColor(i, qRgb(i, 255 - i, i / 2));
    for (int y = 0; y < picture.height(); ++y)
        std::fill_n(picture.scanLine(y), picture.width(), static_cast<uchar>(y * 7));
    return bitmapBytes(picture);
}

QImage decodedFromMemory(const QByteArray& bytes) {
    MemorySource source(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    return readBitmap(source);
}

// A file system without leases, or a file of another owner, leaves the file free to change
// while it is open: giving the lease up lets the test change it.
void giveUpLease(const ContentFile& file) {
    QCOMPARE(::fcntl(file.descriptor(), F_SETLEASE, F_UNLCK), 0);
}

void rewrite(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs work in a child process, whose exit code it gives. The suite starts no threads, so the
// child may do whatever the test does.
pid_t startChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A file held open in the given mode until the object goes, by this process or by a child.
class HeldOpen {
public:
    HeldOpen(const char* name, int mode, bool byAChild) {
        if (!byAChild) {
            m_holding = (m_descriptor = ::open(name, mode)) >= 0;
            return;
        }
        if (::pipe(m_ready) != 0 || ::pipe(m_done) != 0)
            return;
        m_child = startChild([&] {
            const char held = ::open(name, mode) >= 0 ? 'y' : 'n';
            char letGo = 0;
            return ::write(m_ready[1], &held, 1) == 1 && ::read(m_done[0], &letGo, 1) == 1 ? 0 : 1;
        });
        char held = 0;
        m_holding = ::read(m_ready[0], &held, 1) == 1 && held == 'y';
    }
    ~HeldOpen() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (m_child > 0) {
            ::write(m_done[1], "x", 1);
            ::waitpid(m_child, nullptr, 0);
        }
        for (const int descriptor : {m_ready[0], m_ready[1], m_done[0], m_done[1]})
            if (descriptor >= 0)
                ::close(descriptor);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool holding() const { return m_holding; }

private:
    bool m_holding = false;
    int m_descriptor = -1;
    pid_t m_child = 0;
    int m_ready[2] = {-1, -1};
    int m_done[2] = {-1, -1};
};

// Whether this process holds a lease that a writer is now waiting to break.
bool leaseBreaking() {
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mine = " " + QByteArray::number(::getpid()) + " ";
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.contains("LEASE") && line.contains("BREAKING") && line.contains(mine))
            return true;
    }
    return false;
}

constexpr uid_t kNobody = 65534;

} // namespace

// Content files that change, vanish or are not files at all, at the level of opening and
// reading them.
class FileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The length is taken when the file is opened: a file that grows since gives that length,
    // one that shrinks gives what is left.
    void textChangingAfterOpening_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("shrunk") << numbered(400);
        QTest::newRow("emptied") << QByteArray();
        QTest::newRow("grown") << numbered(5000);
        QTest::newRow("rewritten, same length") << QByteArray(1000, 'z');
    }
    void textChangingAfterOpening() {
        QFETCH(QByteArray, after);
        const ContentDirectory content;
        const QByteArray before = numbered(1000);
        content.write("1.4.txt", before);
        const ContentFile file("1.4.txt");
        giveUpLease(file);
        rewrite("1.4.txt", after);
        QCOMPARE(readText(file).shown, QString::fromLatin1(after.left(before.size())));
    }

    // Pixel data cut short reads as zero past its end; a longer file is read to its old length.
    void pictureChangingAfterOpening_data() {
        QTest::addColumn<int>("newLength");
        QTest::newRow("shrunk inside the pixels") << 1500;
        QTest::newRow("shrunk to its headers and table") << 14 + 40 + 1024;
        QTest::newRow("grown") << 10000;
    }
    void pictureChangingAfterOpening() {
        QFETCH(int, newLength);
        const ContentDirectory content;
        const QByteArray before = pictureFile();
        content.write("5.bmp", before);
        const ContentFile file("5.bmp");
        giveUpLease(file);
        const QByteArray after = before.left(newLength) + numbered(newLength - before.size());
        rewrite("5.bmp", after);
        FileSource source(file.descriptor(), file.size());
        QByteArray expected = after.left(before.size());
        expected.append(before.size() - expected.size(), '\0');
        QCOMPARE(readBitmap(source), decodedFromMemory(expected));
    }

    // Nothing but a regular file is read: these are refused at once, without blocking.
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("dangling symbolic link") << "dangling";
        QTest::newRow("directory in place of the file") << "directory";
        QTest::newRow("symbolic link to a directory") << "link to directory";
        QTest::newRow("symbolic link to a device") << "link to device";
    }
    void notARegularFile() {
        QFETCH(QString, kind);
        const ContentDirectory content;
        for (const char* name : {"2.3.txt", "Gerb.bmp"}) {
            content.write(name, "was a file");
            content.remove(name);
            if (kind == "fifo")
                QCOMPARE(::mkfifo(name, 0644), 0);
            else if (kind == "dangling")
                QCOMPARE(::symlink("nowhere.txt", name), 0);
            else if (kind == "directory")
                QCOMPARE(::mkdir(name, 0755), 0);
            else if (kind == "link to directory")
                QCOMPARE(::symlink(".", name), 0);
            else
                QCOMPARE(::symlink("/dev/zero", name), 0);
        }
        QCOMPARE(failureOf([] { readText("2.3.txt"); }), QString("Cannot open file 2.3.txt"));
        QCOMPARE(failureOf([] { loadPictureFile("Gerb.bmp"); }),
                 QString("Cannot open file Gerb.bmp"));
    }

    // Permissions are checked as an ordinary user: root reads anything, so the reading is done
    // by a child process that has become nobody.
    void fileWithoutReadPermission() {
        const ContentDirectory content;
        QCOMPARE(::chmod(".", 0755), 0);
        content.write("3.txt", "secret");
        content.write("4.txt", "public");
        QCOMPARE(::chmod("3.txt", 0200), 0);
        QCOMPARE(::chmod("4.txt", 0644), 0);
        const bool root = ::geteuid() == 0;
        const pid_t reader = startChild([root] {
            if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return 3;
            if (!failureOf([] { readText("4.txt"); }).isEmpty())
                return 2;
            const QString refused = failureOf([] { readText("3.txt"); });
            return refused == "Cannot open file 3.txt" ? 0 : 1;
        });
        const int result = exitCodeOf(reader);
        if (result == 3)
            QSKIP("the test runs as root and cannot become an ordinary user here");
        QCOMPARE(result, 0);
    }

    // A file held open for writing, by another program or by this one, is refused, as read-only
    // sharing refuses it on Windows; once the writer has closed it, the file opens.
    void fileHeldOpenForWriting_data() {
        QTest::addColumn<bool>("anotherProgram");
        QTest::addColumn<int>("mode");
        QTest::newRow("another program, writing only") << true << O_WRONLY;
        QTest::newRow("this program, reading and writing") << false << O_RDWR;
    }
    void fileHeldOpenForWriting() {
        QFETCH(bool, anotherProgram);
        QFETCH(int, mode);
        const ContentDirectory content;
        content.write("Gimn.txt", "text");
        {
            const HeldOpen writer("Gimn.txt", mode, anotherProgram);
            QVERIFY(writer.holding());
            QCOMPARE(failureOf([] { ContentFile("Gimn.txt"); }),
                     QString("Cannot open file Gimn.txt"));
        }
        QCOMPARE(failureOf([] { ContentFile("Gimn.txt"); }), QString());
    }

    // A program opening the file for writing while it is being read is told to wait by the
    // kernel, which tells this program by a signal that must not end it; the read gets the whole
    // text, and the writer gets the file once it is closed.
    void writerOpeningDuringTheRead() {
        const ContentDirectory content;
        const QByteArray text = numbered(3000);
        content.write("Flag.txt", text);
        int closing[2];
        QCOMPARE(::pipe(closing), 0);
        QCOMPARE(::fcntl(closing[0], F_SETFL, O_NONBLOCK), 0);
        pid_t writer = 0;
        {
            const ContentFile file("Flag.txt");
            writer = startChild([&] {
                // The copy of the reader's descriptor would hold its lease for as long.
                ::close(file.descriptor());
                const int descriptor = ::open("Flag.txt", O_WRONLY);
                char signal = 0;
                const bool waited = ::read(closing[0], &signal, 1) == 1;
                return descriptor >= 0 && waited ? 0 : 1;
            });
            QTRY_VERIFY_WITH_TIMEOUT(leaseBreaking(), 10000);
            QCOMPARE(readText(file).shown, QString::fromLatin1(text));
            QCOMPARE(::write(closing[1], "x", 1), 1);
        }
        QCOMPARE(exitCodeOf(writer), 0);
        ::close(closing[0]);
        ::close(closing[1]);
    }
};

QTEST_APPLESS_MAIN(FileFaultsTest)
#include "tst_file_faults.moc"
