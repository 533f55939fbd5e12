#include "controls/find_box.h"
#include "controls/tform.h"
#include "controls/tmemo.h"
#include "program.h"
#include "window_parts.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Where every control of the window is, and the window's own size.
QList<QRect> placesOf(const TForm* form) {
    QList<QRect> places{form->geometry()};
    for (const QWidget* control :
         form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const FindBox*>(control))
            places << control->geometry();
    return places;
}

} // namespace

class TestFindBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOverThePaneMovingNothing_data();
    void opensOverThePaneMovingNothing();
    void textSizeMovesNothingAndIsTheWindowsOwn();

private:
    std::unique_ptr<Program> m_program;
};

void TestFindBox::init() {
    m_program = std::make_unique<Program>();
    m_program->writeStartUpContent();
    m_program->createWindows();
}

void TestFindBox::cleanup() {
    m_program.reset();
}

void TestFindBox::opensOverThePaneMovingNothing_data() {
    QTest::addColumn<int>("number");
    for (int number = 2; number <= 5; ++number)
        QTest::newRow(qPrintable(QString("Form%1").arg(number))) << number;
}

void TestFindBox::opensOverThePaneMovingNothing() {
    QFETCH(int, number);
    TForm* form = window(number);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY2(!form->findChild<FindBox*>(), "nothing is made before the reader asks");
    const QList<QRect> before = placesOf(form);
    TMemo* pane = paneOf(form);

    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier);
    auto* box = form->findChild<FindBox*>();
    QVERIFY(box && box->isVisible());
    QVERIFY(pane->geometry().contains(box->geometry()));
    QCOMPARE(QApplication::focusWidget(), box->findChild<QLineEdit*>());
    QCOMPARE(placesOf(form), before);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box->isHidden());
    QCOMPARE(QApplication::focusWidget(), pane);
    QCOMPARE(placesOf(form), before);
}

void TestFindBox::textSizeMovesNothingAndIsTheWindowsOwn() {
    TForm* form = window(3);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const QList<QRect> before = placesOf(form);
    const int designed = paneOf(form)->font().pixelSize();
    const int otherWindows = paneOf(window(2))->font().pixelSize();
    QTest::keyClick(paneOf(form), Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(paneOf(form)->font().pixelSize() > designed);
    QCOMPARE(placesOf(form), before);
    QCOMPARE(paneOf(window(2))->font().pixelSize(), otherWindows);
    QTest::keyClick(paneOf(form), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(paneOf(form)->font().pixelSize(), designed);
}

QTEST_MAIN(TestFindBox)
#include "tst_find_box.moc"
