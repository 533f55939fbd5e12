#include "controls/find_box.h"
#include "controls/tform.h"
#include "controls/tmemo.h"
#include "program.h"
#include "topic_texts.h"
#include "topics.h"
#include "window_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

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

// The window shown, its find box opened for a search across the topics; null if the window did not
// become active.
FindBox* openedEverywhere(TForm* form) {
    form->Show();
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    return form->findChild<FindBox*>();
}

void searchFor(FindBox* box, const QString& words) {
    auto* field = box->findChild<QLineEdit*>();
    field->setText(words);
    QTest::keyClick(field, Qt::Key_Return);
}

QListWidget* listOf(const FindBox* box) {
    return box->findChild<QListWidget*>();
}

QStringList rowsOf(const FindBox* box) {
    QStringList rows;
    for (int row = 0; row < listOf(box)->count(); ++row)
        rows << listOf(box)->item(row)->text();
    return rows;
}

QString statusOf(const FindBox* box) {
    return box->findChild<QLabel*>()->text();
}

// A topic as the list names it: the section and the topic's caption.
QString titleOf(const Topic& topic) {
    return window(topic.window)->windowTitle() + " — " + topic.caption.trimmed();
}

// A hit as the list shows it: the topic, and the line of the words.
QString rowOf(const Topic& topic) {
    return titleOf(topic) + "\n" + wordsOf(topic.text);
}

const Topic& topicOf(const QString& textFile) {
    return *std::ranges::find(everyTopic(), textFile, &Topic::text);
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
    void listsHitsAsTheyComeThenFailures();
    void closingTheBoxStopsItsSearch();
    void endingWithASearchUnderWay_data();
    void endingWithASearchUnderWay();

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

// The first topic's text is missing, so its failure comes first; it is listed after the hits.
void TestFindBox::listsHitsAsTheyComeThenFailures() {
    writeTopicTexts(m_program->content);
    const Topic& missing = everyTopic().front();
    m_program->content.remove(missing.text);
    FindBox* box = openedEverywhere(window(3));
    QVERIFY(box);
    QSignalSpy done(box, &FindBox::searchedEverywhere);
    searchFor(box, "ёжик");
    QCOMPARE(statusOf(box), QString("Поиск…"));
    QCOMPARE(rowsOf(box), QStringList());
    QVERIFY(done.wait(kSearchPatience));
    QStringList expected;
    for (const Topic& topic : everyTopic())
        if (&topic != &missing)
            expected << rowOf(topic);
    expected << titleOf(missing) + "\nCannot open file " + missing.text + ".";
    QCOMPARE(rowsOf(box), expected);
    QCOMPARE(statusOf(box), QString("Найдено тем: %1").arg(everyTopic().size() - 1));
    QCOMPARE(listOf(box)->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), listOf(box));
    QCOMPARE(done.count(), 1);
}

// Closed in the middle of a search, the box keeps none of it; opened again, it searches its words
// at once, and other words replace that search in turn. Only the last one lists and ends.
void TestFindBox::closingTheBoxStopsItsSearch() {
    writeTopicTexts(m_program->content, kLongText);
    FindBox* box = openedEverywhere(window(3));
    QVERIFY(box);
    QSignalSpy done(box, &FindBox::searchedEverywhere);
    QSignalSpy listed(listOf(box)->model(), &QAbstractItemModel::rowsInserted);
    searchFor(box, "ёжик");
    QVERIFY(listed.wait(kSearchPatience));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box->isHidden());
    QCOMPARE(rowsOf(box), QStringList());

    QTest::keyClick(window(3), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(statusOf(box), QString("Поиск…"));
    searchFor(box, "файл 2.3.txt");
    QVERIFY(done.wait(kSearchPatience));
    QCOMPARE(rowsOf(box), QStringList{rowOf(topicOf("2.3.txt"))});
    QCOMPARE(done.count(), 1);
}

void TestFindBox::endingWithASearchUnderWay_data() {
    QTest::addColumn<bool>("windowClosed");
    QTest::newRow("the program ends") << false;
    QTest::newRow("the window is closed, then the program ends") << true;
}

// The windows go while their texts are being read, and what the reading would still report is
// delivered after them, to nothing (the sanitizers see any use of what is gone).
void TestFindBox::endingWithASearchUnderWay() {
    QFETCH(bool, windowClosed);
    writeTopicTexts(m_program->content, kLongText);
    FindBox* box = openedEverywhere(window(3));
    QVERIFY(box);
    QSignalSpy listed(listOf(box)->model(), &QAbstractItemModel::rowsInserted);
    searchFor(box, "ёжик");
    QVERIFY(listed.wait(kSearchPatience));
    QVERIFY2(statusOf(box).endsWith(u'…'), qPrintable(statusOf(box)));
    if (windowClosed)
        QVERIFY(window(3)->close());
    m_program.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestFindBox)
#include "tst_find_box.moc"
