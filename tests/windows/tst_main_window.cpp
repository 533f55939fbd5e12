#include "controls/tbutton.h"
#include "controls/timage.h"
#include "program.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <QTest>

namespace {

TButton* button(int number) {
    return Form1->findChild<TButton*>(QString("Button%1").arg(number));
}

} // namespace

// The main window as its user meets it: its layout, and the keyboard.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<Program>();
        m_program->writeStartUpContent();
        m_program->createWindows();
        QVERIFY(m_program->showMainWindow());
    }
    void cleanup() { m_program.reset(); }

    void layout() {
        QCOMPARE(Form1->windowTitle(), QString("Российская Федерация"));
        QCOMPARE(Form1->pos(), QPoint(533, 249));
        QCOMPARE(Form1->centralWidget()->size(), QSize(689, 521));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!(Form1->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(Form1->findChild<TImage*>("Image1")->geometry(), QRect(0, 0, 689, 465));
        const QStringList captions{"Вооруженные силы", "Военные действия", "Глава правительства",
                                   "Гос. символы"};
        const QList<QRect> places{
            {0, 464, 169, 57}, {168, 464, 177, 57}, {344, 464, 177, 57}, {520, 464, 169, 57}};
        for (int number = 1; number <= 4; ++number) {
            TButton* shown = button(number);
            QCOMPARE(shown->text(), captions[number - 1]);
            QCOMPARE(shown->geometry(), places[number - 1]);
            QCOMPARE(shown->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(shown->font().pixelSize(), 12);
            QVERIFY(shown->font().bold());
        }
    }

    void keyboardMovesAndWraps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Tab") << 1 << int(Qt::Key_Tab) << 2;
        QTest::newRow("Tab wraps") << 4 << int(Qt::Key_Tab) << 1;
        QTest::newRow("Shift+Tab wraps") << 1 << int(Qt::Key_Backtab) << 4;
        QTest::newRow("Right") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("Down wraps") << 4 << int(Qt::Key_Down) << 1;
        QTest::newRow("Left wraps") << 1 << int(Qt::Key_Left) << 4;
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 2;
    }
    void keyboardMovesAndWraps() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        button(from)->setFocus();
        QTest::keyClick(Form1->windowHandle(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), button(to));
    }

    void focusStartsOnTheFirstButtonAndEnterPressesIt() {
        QCOMPARE(QApplication::focusWidget(), button(1));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(Form2->isVisible());
    }

    void spacePressesTheFocusedButton() {
        button(4)->setFocus();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(Form5->isVisible());
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
