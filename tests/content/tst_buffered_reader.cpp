#include "content/buffered_reader.h"
#include "content/byte_source.h"

#include <QTest>
#include <array>
#include <vector>

namespace {

QByteArray numberedBytes(int count) {
    QByteArray bytes(count, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 256);
    return bytes;
}

std::span<const std::byte> asBytes(const QByteArray& bytes) {
    return std::as_bytes(std::span(bytes.constData(), bytes.size()));
}

QByteArray asArray(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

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

// What is left, taken by short reads, spans and long reads in turn.
QByteArray takeAll(BufferedReader& reader) {
    QByteArray taken;
    for (qsizetype before = -1; taken.size() != before;) {
        before = taken.size();
        QByteArray piece(before % 3 == 2 ? 200 : 10, '\0');
        piece.truncate(static_cast<qsizetype>(reader.read(piece.data(), piece.size())));
        taken += piece + asArray(reader.take(64));
    }
    return taken;
}

enum class Step { Read, Take, Peek, Skip };

} // namespace

using Steps = QList<std::pair<Step, int>>;
Q_DECLARE_METATYPE(Step)

class TestBufferedReader : public QObject {
    Q_OBJECT

private slots:
    void givesBytesInOrder_data();
    void givesBytesInOrder();
    void peekKeepsUnreadBytesAcrossRefills();
    void longReadsGoStraightThrough();
    void endsWhereTold_data();
    void endsWhereTold();
};

// Each step takes n bytes one way; together they take the whole source, which must come out
// whole and in order, however the steps meet the buffer's refills.
void TestBufferedReader::givesBytesInOrder_data() {
    QTest::addColumn<int>("capacity");
    QTest::addColumn<Steps>("steps");
    using enum Step;
    QTest::newRow("short reads across refills")
        << 64
        << Steps{{Read, 5}, {Read, 7}, {Read, 30}, {Read, 40}, {Read, 3}, {Read, 1}, {Read, 3000}};
    QTest::newRow("long reads straight through")
        << 64 << Steps{{Read, 3}, {Read, 200}, {Read, 1}, {Read, 500}, {Read, 2400}};
    QTest::newRow("reads that end where refills do")
        << 64 << Steps{{Read, 64}, {Read, 64}, {Read, 1}, {Read, 63}, {Read, 3000}};
    QTest::newRow("short reads that straddle refills")
        << 64 << Steps{{Take, 60}, {Read, 7}, {Read, 15}, {Take, 40}, {Read, 13}, {Read, 3000}};
    QTest::newRow("spans across refills")
        << 64 << Steps{{Take, 5}, {Take, 60}, {Peek, 64}, {Take, 63},
                       {Take, 2}, {Read, 10}, {Take, 64}, {Read, 3000}};
    QTest::newRow("spans, reads and skips mixed")
        << 64 << Steps{{Skip, 3},  {Take, 61}, {Skip, 1000}, {Read, 17},
                       {Take, 40}, {Skip, 1},  {Read, 2000}};
    QTest::newRow("a buffer larger than the source")
        << 4096 << Steps{{Read, 1}, {Take, 4095}, {Read, 6000}};
}

void TestBufferedReader::givesBytesInOrder() {
    QFETCH(int, capacity);
    QFETCH(Steps, steps);
    const QByteArray bytes = numberedBytes(3001);
    MemorySource memory(asBytes(bytes));
    BufferedReader reader(memory, static_cast<std::size_t>(capacity));
    QByteArray taken;
    for (const auto& [step, n] : steps) {
        const auto left = static_cast<qsizetype>(reader.remaining());
        const auto expected = bytes.mid(taken.size(), std::min<qsizetype>(n, left));
        QByteArray got;
        switch (step) {
        case Step::Read:
            got.resize(n);
            got.truncate(static_cast<qsizetype>(reader.read(got.data(), got.size())));
            break;
        case Step::Take:
            got = asArray(reader.take(static_cast<std::size_t>(n)));
            break;
        case Step::Peek:
            QCOMPARE(asArray(reader.peek(static_cast<std::size_t>(n))).left(n), expected);
            continue;
        case Step::Skip:
            reader.skip(static_cast<std::uint64_t>(n));
            got = expected;
            break;
        }
        QCOMPARE(got, expected);
        taken += got;
        QCOMPARE(reader.remaining(), static_cast<std::uint64_t>(bytes.size() - taken.size()));
    }
    QCOMPARE(taken, bytes);
}

// A span that the bytes held cannot give whole is given once the buffer is refilled, the bytes
// not yet taken kept in front of the new ones; the source is read a buffer at a time.
void TestBufferedReader::peekKeepsUnreadBytesAcrossRefills() {
    const QByteArray bytes = numberedBytes(200);
    RecordingSource source(asBytes(bytes));
    BufferedReader reader(source, 64);
    QCOMPARE(asArray(reader.take(60)), bytes.left(60));
    QCOMPARE(asArray(reader.peek(10)), bytes.mid(60, 64));
    QCOMPARE(asArray(reader.take(64)), bytes.mid(60, 64));
    QCOMPARE(asArray(reader.peek(64)), bytes.mid(124, 64));
    QCOMPARE(asArray(reader.peek(64)), bytes.mid(124, 64));
    QCOMPARE(asArray(reader.take(64)), bytes.mid(124, 64));
    QCOMPARE(asArray(reader.peek(64)), bytes.mid(188));
    QCOMPARE(source.asked, (std::vector<std::size_t>{64, 60, 64, 12}));
}

// Once a long read has taken what is held, it and the long reads after it go to the source as
// they are: the bytes are not copied through the buffer a second time.
void TestBufferedReader::longReadsGoStraightThrough() {
    const QByteArray bytes(1000, 'x');
    RecordingSource source(asBytes(bytes));
    BufferedReader reader(source, 64);
    std::array<std::byte, 64> buffer;
    reader.read(buffer.data(), 5);
    for (int step = 0; step < 3; ++step)
        QCOMPARE(reader.read(buffer.data(), buffer.size()), buffer.size());
    QCOMPARE(source.asked, (std::vector<std::size_t>{64, 5, 64, 64}));
}

// The data ended after some bytes, fewer or more than the buffer holds, gives them and no more,
// and no more is asked of the source.
void TestBufferedReader::endsWhereTold_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("length");
    QTest::newRow("inside the bytes held") << 10 << 20;
    QTest::newRow("where the bytes held end") << 10 << 54;
    QTest::newRow("past the bytes held") << 10 << 300;
    QTest::newRow("past the source's end") << 10 << 5000;
    QTest::newRow("nothing left") << 64 << 0;
}

void TestBufferedReader::endsWhereTold() {
    QFETCH(int, before);
    QFETCH(int, length);
    const QByteArray bytes = numberedBytes(1000);
    RecordingSource source(asBytes(bytes));
    BufferedReader reader(source, 64);
    reader.skip(static_cast<std::uint64_t>(before));
    reader.endAfter(static_cast<std::uint64_t>(length));
    const qsizetype expected = std::min<qsizetype>(length, bytes.size() - before);
    QCOMPARE(reader.remaining(), static_cast<std::uint64_t>(expected));

    QCOMPARE(takeAll(reader), bytes.mid(before, expected));
    QCOMPARE(reader.remaining(), std::uint64_t{0});
    std::size_t asked = 0;
    for (const std::size_t n : source.asked)
        asked += n;
    QVERIFY(asked <= static_cast<std::size_t>(std::max(before + length, 64)));
}

QTEST_GUILESS_MAIN(TestBufferedReader)
#include "tst_buffered_reader.moc"
