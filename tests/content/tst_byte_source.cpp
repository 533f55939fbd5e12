#include "content/byte_source.h"
#include "descriptor.h"
#include "failures/exceptions.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTest>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

class TestByteSource : public QObject {
    Q_OBJECT

private slots:
    void readsInPiecesUpToItsSize();
    void readsWithinItsWindow();
    void resumesShortReads_data();
    void resumesShortReads();
    void reportsReadErrors();
};

void TestByteSource::readsInPiecesUpToItsSize() {
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    QTemporaryFile file;
    const Descriptor opened{openForReading(file, bytes)};
    QVERIFY(opened.fd >= 0);
    std::vector<std::byte> buffer(bytes.size());

    const int allowed = 4001;
    FileSource source(opened.fd, allowed);
    std::size_t total = 0;
    for (std::size_t piece = 1; total < buffer.size(); piece = 1 + piece % 3) {
        const std::size_t got =
            source.read(buffer.data() + total, std::min(piece, buffer.size() - total));
        if (got == 0)
            break;
        total += got;
    }
    QCOMPARE(total, std::size_t{allowed});
    QCOMPARE(source.remaining(), std::uint64_t{0});
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), allowed),
             bytes.left(allowed));
}

void TestByteSource::readsWithinItsWindow() {
    QTemporaryFile file;
    const Descriptor opened{openForReading(file, "0123456789")};
    QVERIFY(opened.fd >= 0);
    QCOMPARE(::lseek(opened.fd, 3, SEEK_SET), 3);
    FileSource source(opened.fd, 5);
    QVERIFY(file.write("grown") == 5 && file.flush());

    char buffer[100] = {};
    QCOMPARE(source.read(buffer, sizeof buffer), std::size_t{5});
    QCOMPARE(QByteArray(buffer), "34567");
    QCOMPARE(source.read(buffer, sizeof buffer), std::size_t{0});
}

void TestByteSource::resumesShortReads_data() {
    QTest::addColumn<bool>("withoutBlocking");
    QTest::newRow("blocking") << false;
    // Read faster than it is written, it has nothing to give at times.
    QTest::newRow("opened without blocking") << true;
}

// A pipe hands over at most its buffer at a time, so each read is resumed several times.
void TestByteSource::resumesShortReads() {
    QFETCH(bool, withoutBlocking);
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    QCOMPARE(::fcntl(ends[0], F_SETFL, withoutBlocking ? O_NONBLOCK : 0), 0);
    const Descriptor readEnd{ends[0]};
    QByteArray bytes(300 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 13 + i / 4096);
    std::thread writer([&] {
        const Descriptor writeEnd{ends[1]};
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t n =
                ::write(writeEnd.fd, bytes.constData() + written, bytes.size() - written);
            if (n <= 0)
                return;
            written += n;
        }
    });
    // Apart, so that a part overrun or a resumed read put in the wrong place shows.
    std::array<std::vector<std::byte>, 3> buffers{
        std::vector<std::byte>(1000), std::vector<std::byte>(200 * 1024),
        std::vector<std::byte>(bytes.size() - 1000 - 200 * 1024)};
    FileSource source(readEnd.fd, bytes.size());
    std::size_t got = 0;
    for (std::vector<std::byte>& buffer : buffers)
        got += source.read(buffer.data(), buffer.size());
    writer.join();

    QCOMPARE(got, std::size_t(bytes.size()));
    QByteArray filled;
    for (const std::vector<std::byte>& buffer : buffers)
        filled.append(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    QCOMPARE(filled, bytes);
}

void TestByteSource::reportsReadErrors() {
    const Descriptor directory{::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY)};
    QVERIFY(directory.fd >= 0);
    FileSource source(directory.fd, 100);
    std::array<std::byte, 16> buffer;
    try {
        source.read(buffer.data(), buffer.size());
    } catch (const EOSError& failure) {
        QCOMPARE(failure.ErrorCode(), EISDIR);
        return;
    }
    QFAIL("a directory was read");
}

QTEST_GUILESS_MAIN(TestByteSource)
#include "tst_byte_source.moc"
