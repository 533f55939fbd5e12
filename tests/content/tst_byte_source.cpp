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
    void readsAheadInOrder_data();
    void readsAheadInOrder();
    void longReadsGoStraightThrough();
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

// Each step reads n bytes; together they take the whole source, which must come out whole and in
// order, however the steps meet the block's refills.
void TestByteSource::readsAheadInOrder_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("short reads across refills") << 64 << QList<int>{5, 7, 30, 40, 3, 1, 3000};
    QTest::newRow("long reads straight through") << 64 << QList<int>{3, 200, 1, 500, 2400};
    QTest::newRow("reads that end where refills do") << 64 << QList<int>{64, 64, 1, 63, 3000};
    QTest::newRow("a block larger than the source") << 4096 << QList<int>{1, 4095, 6000};
}

void TestByteSource::readsAheadInOrder() {
    QFETCH(int, blockSize);
    QFETCH(QList<int>, steps);
    QByteArray bytes(3001, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 256);
    MemorySource memory(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    ReadAhead ahead(memory, 0, static_cast<std::size_t>(blockSize));
    QByteArray taken;
    for (const int step : steps) {
        const auto left = static_cast<qsizetype>(ahead.remaining());
        QByteArray got(step, '\0');
        got.truncate(static_cast<qsizetype>(ahead.read(got.data(), got.size())));
        QCOMPARE(got.size(), std::min<qsizetype>(step, left));
        taken += got;
        QCOMPARE(ahead.remaining(), static_cast<std::uint64_t>(bytes.size() - taken.size()));
    }
    QCOMPARE(taken, bytes);
}

namespace {

// Remembers how much each read asked of the source beneath.
class RecordingSource : public MemorySource {
public:
    using MemorySource::MemorySource;
    std::size_t read(void* dst, std::size_t n) override {
        asked.push_back(n);
        return MemorySource::read(dst, n);
    }
    std::vector<std::size_t> asked;
};

} // namespace

// Once a long read has taken what is held, it and the long reads after it go to the source as
// they are: the bytes are not copied through the block a second time.
void TestByteSource::longReadsGoStraightThrough() {
    const QByteArray bytes(1000, 'x');
    RecordingSource source(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    ReadAhead ahead(source, 0, 64);
    std::array<std::byte, 64> buffer;
    ahead.read(buffer.data(), 5);
    for (int step = 0; step < 3; ++step)
        QCOMPARE(ahead.read(buffer.data(), buffer.size()), buffer.size());
    QCOMPARE(source.asked, (std::vector<std::size_t>{64, 5, 64, 64}));
}

QTEST_GUILESS_MAIN(TestByteSource)
#include "tst_byte_source.moc"
