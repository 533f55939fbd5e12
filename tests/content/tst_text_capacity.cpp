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
        QTest::newRow("lines: only those shown count") << lineBreaks + QByteArray(1, '\0') + "\n\n"
                                                       << true;

        QTest::newRow("line length: exactly") << words(capacity.lineLength) + "\r\n" << true;
        QTest::newRow("line length: one over") << words(capacity.lineLength + 1) << false;

        const QByteArray run(qsizetype(capacity.unbreakableRun), '\xe9');
        QTest::newRow("run: exactly") << "ab " + run + " ab" << true;
        QTest::newRow("run: one over") << "ab " + run + "x ab" << false;
        // Over by a whole block of bytes, so that the line break is the first byte after them.
        QTest::newRow("run: over, then a line break")
            << QByteArray(qsizetype(capacity.unbreakableRun) + 16, '\xe9') + "\r\n"
            << false;
        QTest::newRow("run: a tab breaks it") << run + "\t" + run << true;
        QTest::newRow("run: a line break ends it") << run + "\r" + run << true;
        QTest::newRow("run: only what is shown counts") << run + QByteArray(1, '\0') + run << true;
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
