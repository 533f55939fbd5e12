#include "controls/tmemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

// The pane's caret blinks for five seconds after the last input, as on Windows, and then rests
// shown, so that an unused program does nothing; the next key press makes it blink again.
class MemoCaretTest : public QObject {
    Q_OBJECT

private slots:
    void caretRestsAndWakes() {
        QWidget window;
        auto* pane = new TMemo(&window);
        pane->setPlainText("Россия");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const int blinking = QApplication::cursorFlashTime();
        QVERIFY(blinking > 0);
        pane->setFocus();
        QVERIFY(pane->hasFocus());
        QElapsedTimer sinceInput;
        QTest::keyClick(pane, Qt::Key_Home);
        sinceInput.start();

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::cursorFlashTime(), 0, 8000);
        // The toolkit may fire a timer this long up to 5% early.
        QVERIFY(sinceInput.elapsed() >= 4700);

        QTest::keyClick(pane, Qt::Key_End);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
        pane->clearFocus();
        QTest::qWait(100);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
    }
};

QTEST_MAIN(MemoCaretTest)
#include "tst_memo_caret.moc"
