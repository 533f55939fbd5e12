#include "content/text_file.h"
#include "content_directory.h"
#include "failure_of.h"

#include <QTest>

namespace {

const TextCapacity& capacity = kPaneCapacity;

QByteArray repeatedTo(const QByteArray& unit, std::size_t length) {
    QByteArray text = unit.repeated(qsizetype(length / unit.size() + 1));
    text.truncate(qsizetype(length));
    return text;
}

// Lines of 1022 letters and CR LF up to exactly the byte bound, well within the other bounds;
// then changed at its end.
QByteArray fullText(const QByteArray& ending) {
    QByteArray text = repeatedTo(QByteArray(1022, '\xe0') + "\r\n", capacity.bytes);
    text.chop(ending.size());
    return text + ending;
}

// A line of short words, "ab" and a blank, of the given length.
QByteArray words(std::size_t length) {
    return repeatedTo("ab ", length);
}

// Bytes of every class the pane lays out at its own cost, with a letter and a wide one.
const char kByteClasses[] = {'\xe0', '\xd9', '\x01', '\x0b', '\x0c', '\x1f',
                             '\x7f', '\x85', '\x98', '\xa0', '\xad'};

// The longest run of a byte that the capacity takes.
QByteArray longestRunOf(char byte) {
    return QByteArray(qsizetype(capacity.unbreakableRun / byteCost(byte)), byte);
}

// Lines of the longest runs of a byte, a blank after each, to the longest line and then to the
// most bytes the capacity takes, as the benchmark's worst texts are.
QByteArray worstTextOf(char byte) {
    const QByteArray run = longestRunOf(byte) + " ";
    const std::size_t runCost = std::size_t(run.size() - 1) * byteCost(byte) + 1;
    QByteArray line = run.repeated(qsizetype(capacity.lineLength / runCost)) + "\r\n";
    const std::size_t lineCost =
        std::size_t(line.size()) + std::size_t(line.count(byte)) * (byteCost(byte) - 1);
    return line.repeated(qsizetype(std::min(capacity.lines - 1, capacity.bytes / lineCost)));
}

QString hex(char byte) {
    return QString("0x%1").arg(uint(static_cast<unsigned char>(byte)), 2, 16, QChar('0'));
}

} // namespace

// How much text a reading pane takes: bytes after line breaks are made CR LF, lines, the length
// of a line and of a run with no blank in it, each exactly at its bound and one over.
class TextCapacityTest : public QObject {
    Q_OBJECT

private slots:
    void bounds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("bytes: exactly") << fullText("\r\n") << true;
        QTest::newRow("bytes: one over") << fullText("\r\n") + "x" << false;
        QTest::newRow("bytes: one over once a lone LF is made CR LF") << fullText("x\n") << false;
        // What follows the first NUL is not shown, but its bytes count.
        QTest::newRow("bytes: one over after a NUL")
            << fullText("x\n").replace(0, 1, QByteArray(1, '\0')) << false;

        const QByteArray lineBreaks = repeatedTo("\n", capacity.lines - 1);
        QTest::newRow("lines: exactly") << lineBreaks << true;
        QTest::newRow("lines: one over") << lineBreaks + "\r" << false;
        QTest::newRow("lines: CR LF is one break") << repeatedTo("\n", capacity.lines - 2) + "\r\n"
                                                   << true;
        QTest::newRow("lines: CR LF after an odd number of bytes is one break")
            << "x" + repeatedTo("\n", capacity.lines - 2) + "\r\n" + words(20) << true;
        QTest::newRow("lines: only those shown count") << lineBreaks + QByteArray(1, '\0') + "\n\n"
                                                       << true;

        QTest::newRow("line length: exactly") << words(capacity.lineLength) + "\r\n" << true;
        QTest::newRow("line length: one over") << words(capacity.lineLength + 1) << false;

        const QByteArray run(qsizetype(capacity.unbreakableRun), '\xe9');
        QTest::newRow("run: exactly") << "ab " + run + " ab" << true;
        QTest::newRow("run: one over") << "ab " + run + "x ab" << false;
        QTest::newRow("run: over, then a line break")
            << QByteArray(qsizetype(capacity.unbreakableRun) + 16, '\xe9') + "\r\n"
            << false;
        QTest::newRow("run: over, ended beside a form feed")
            << QByteArray(qsizetype(capacity.unbreakableRun) + 1, '\xe9') + " \x0c" << false;
        QTest::newRow("run: a tab breaks it") << run + "\t" + run << true;
        QTest::newRow("run: a line break ends it") << run + "\r" + run << true;
        QTest::newRow("run: only what is shown counts") << run + QByteArray(1, '\0') + run << true;

        // Each byte counts for what the pane spends on it, after a few bytes and after many.
        for (const char byte : kByteClasses) {
            const QString name = hex(byte);
            const QByteArray longest = longestRunOf(byte);
            for (const QByteArray& before : {QByteArray("ab "), QByteArray(10, ' ')}) {
                const QString place = QString(" after %1 bytes").arg(before.size());
                QTest::addRow("%s: longest run%s", qPrintable(name), qPrintable(place))
                    << before + longest + " ab" << true;
                QTest::addRow("%s: run one over%s", qPrintable(name), qPrintable(place))
                    << before + longest + byte + " ab" << false;
            }
            QTest::addRow("%s: the worst text", qPrintable(name)) << worstTextOf(byte) << true;
            // In place of a letter of a text or a line exactly at its bound, it is over unless
            // it counts as one letter.
            const bool countsAsALetter = byteCost(byte) == 1;
            QTest::addRow("%s: in a text at the byte bound", qPrintable(name))
                << fullText("\r\n").replace(5, 1, QByteArray(1, byte)) << countsAsALetter;
            QTest::addRow("%s: in a line at its bound", qPrintable(name))
                << QByteArray(words(capacity.lineLength) + "\r\n")
                       .replace(0, 1, QByteArray(1, byte))
                << countsAsALetter;
        }
    }
    void bounds() {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        const ContentDirectory content;
        content.write("1.6.txt", text);
        const QString failure = failureOf([] { readText("1.6.txt"); });
        QCOMPARE(failure, taken ? QString() : QString("Text exceeds memo capacity"));
    }

    void aTextAtTheCapacityIsShownWhole() {
        const ContentDirectory content;
        content.write("1.6.txt", fullText("\r\n"));
        const PaneText text = readText("1.6.txt");
        QCOMPARE(std::size_t(text.shown.size()), capacity.bytes);
        QVERIFY(text.shown.endsWith(QString(1022, u'а') + "\r\n"));
        QVERIFY(!text.cutAtNul);
    }
};

QTEST_MAIN(TextCapacityTest)
#include "tst_text_capacity.moc"
