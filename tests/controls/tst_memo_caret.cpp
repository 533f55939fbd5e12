#include "controls/tmemo.h"

#include <QApplication>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Runs the timers that are due: with the rest time at zero, the caret's among them.
void turnTheEventLoop() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// The pane's caret blinks for five seconds after the last input, as on Windows, and then rests
// shown, so that an unused program does nothing; the next key press makes it blink again. The
// test sets the five seconds to none, so as to wait for nothing.
class MemoCaretTest : public QObject {
    Q_OBJECT

private slots:
    void restsAfterWindowsCaretTimeout() { QCOMPARE(TMemo().caretRestTime(), 5000ms); }

    void caretRestsAndWakes() {
        QWidget window;
        auto* pane = new TMemo(&window);
        pane->setCaretRestTime(0ms);
        pane->setPlainText("Россия");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const int blinking = QApplication::cursorFlashTime();
        QVERIFY(blinking > 0);
        pane->setFocus();
        QVERIFY(pane->hasFocus());

        QTest::keyClick(pane, Qt::Key_Home);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
        turnTheEventLoop();
        QCOMPARE(QApplication::cursorFlashTime(), 0);

        QTest::keyClick(pane, Qt::Key_End);
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
        pane->clearFocus();
        turnTheEventLoop();
        QCOMPARE(QApplication::cursorFlashTime(), blinking);
    }
};

QTEST_MAIN(MemoCaretTest)
#include "tst_memo_caret.moc"
