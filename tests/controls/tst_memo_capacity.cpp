#include "content_directory.h"
#include "controls/tmemo.h"
#include "controls/tmemo_strings.h"
#include "failures/exceptions.h"

#include <QTest>

namespace {

constexpr qsizetype kLine = 1024;

// Lines of 1022 letters and CR LF, kMemoCapacity bytes in all; then changed at its end.
QByteArray fullText(const QByteArray& ending) {
    QByteArray text = (QByteArray(kLine - 2, '\xe0') + "\r\n").repeated(kMemoCapacity / kLine);
    text.chop(2);
    return text + ending;
}

} // namespace

// The reading pane at its capacity, counted in bytes after line breaks are made CR LF.
class MemoCapacityTest : public QObject {
    Q_OBJECT

private slots:
    void capacity_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("exactly the capacity") << fullText("\r\n") << true;
        QTest::newRow("a byte over") << fullText("\r\nx") << false;
        QTest::newRow("a byte over once a lone LF is made CR LF") << fullText("x\n") << false;
        // What follows the first NUL is not shown, but counts.
        QTest::newRow("a byte over after a NUL")
            << fullText("x\n").replace(0, 1, QByteArray(1, '\0')) << false;
    }
    void capacity() {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        const ContentDirectory content;
        content.write("1.6.txt", text);
        TMemo memo;
        memo.setPlainText("kept");
        QString failure;
        try {
            memo.Lines->LoadFromFile("1.6.txt");
        } catch (const EInvalidOperation& refused) {
            failure = QString::fromStdString(refused.Message());
        }
        if (taken) {
            QCOMPARE(failure, QString());
            QCOMPARE(memo.Text().size(), qsizetype(kMemoCapacity));
            QVERIFY(memo.Text().endsWith(QString(kLine - 2, u'а') + "\r\n"));
        } else {
            QCOMPARE(failure, QString("Text exceeds memo capacity"));
            QCOMPARE(memo.Text(), QString("kept"));
        }
    }
};

QTEST_MAIN(MemoCapacityTest)
#include "tst_memo_capacity.moc"
