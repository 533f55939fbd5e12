#include "controls/find_box.h"
#include "controls/pane_find.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "program.h"
#include "topic_texts.h"
#include "topics.h"
#include "window_parts.h"
#include "windows1251_text.h"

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

// Letters as a keyboard types them: QTest's own clicks know only ASCII keys.
// Most of the occurrence drawn in the highlight's colour, wherever the focus is.
bool drawnMarked(TMemo& pane, const QRect& occurrence) {
    const QImage shown = pane.viewport()->grab(occurrence).toImage();
    const QRgb mark = pane.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int marked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            marked += shown.pixel(x, y) == mark;
    return 2 * marked > shown.width() * shown.height();
}

void typeInto(QWidget* widget, const QString& letters) {
    for (const QChar letter : letters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
    }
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
    void typingAfterASearchGoesToTheField();
    void theOccurrenceIsShownClearOfTheBox_data();
    void theOccurrenceIsShownClearOfTheBox();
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
    QCOMPARE(QApplication::focusWidget(), box->findChild<QLineEdit*>());
    QCOMPARE(done.count(), 1);
    QVERIFY2(listOf(box)->height() >= 8 * listOf(box)->sizeHintForRow(0),
             "eight hits in view at once");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), listOf(box));
}

// After a first search, Ctrl+Shift+F selects the old words in the field, so that what is typed
// next replaces them, and Enter there searches the new words.
void TestFindBox::typingAfterASearchGoesToTheField() {
    writeTopicTexts(m_program->content);
    FindBox* box = openedEverywhere(window(2));
    QVERIFY(box);
    QSignalSpy done(box, &FindBox::searchedEverywhere);
    searchFor(box, "ёжик");
    QVERIFY(done.wait(kSearchPatience));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(window(2), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto* field = box->findChild<QLineEdit*>();
    QVERIFY(done.wait(kSearchPatience));
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QString("ёжик"));
    typeInto(field, "файл 2.3");
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(done.wait(kSearchPatience));
    QCOMPARE(rowsOf(box), QStringList{rowOf(topicOf("2.3.txt"))});
}

void TestFindBox::theOccurrenceIsShownClearOfTheBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("everywhere");
    const QString line = QString("слово ").repeated(12);
    // At the end of the first line, under the box's usual place.
    QTest::newRow("in the first line") << line + "Ёжик\r\n" + line.repeated(80) << false;
    QTest::newRow("mid-text") << line.repeated(40) + "ёжик " + line.repeated(80) << false;
    // The last word of a paragraph many times the pane's height, near a line's capacity.
    QTest::newRow("at the end of a long last paragraph")
        << "Начало\r\n" + line.repeated(900) + "ёжик" << false;
    // The box holds the list of hits, taller than half the pane.
    QTest::newRow("in the first line, the list shown")
        << line + "Ёжик\r\n" + line.repeated(80) << true;
}

// The current occurrence is marked and in view, and the box covers none of it.
void TestFindBox::theOccurrenceIsShownClearOfTheBox() {
    QFETCH(QString, text);
    QFETCH(bool, everywhere);
    writeTopicTexts(m_program->content);
    m_program->content.write(everyTopic().front().text, windows1251(text));
    TForm* form = window(2);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    TMemo* pane = paneOf(form);
    form->findChild<TLabel*>("Label1")->Click();
    QKeyCombination keys = Qt::ControlModifier | Qt::Key_F;
    if (everywhere)
        keys = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F;
    QTest::keyClick(form, keys.key(), keys.keyboardModifiers());
    QCOMPARE(m_program->boxes.texts(), QStringList());
    auto* box = form->findChild<FindBox*>();
    QVERIFY(box);
    QSignalSpy done(box, &FindBox::searchedEverywhere);
    searchFor(box, "ежик");
    if (everywhere) {
        QVERIFY(done.wait(kSearchPatience));
        QVERIFY(box->height() > pane->height() / 2);
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(pane->textCursor().selectedText().toLower().replace(u'ё', u'е'), QString("ежик"));
    const QRect occurrence = selectionRect(*pane);
    QVERIFY2(
        pane->viewport()->rect().contains(occurrence),
        qPrintable(QString("at %1 of %2").arg(occurrence.y()).arg(pane->viewport()->height())));
    QVERIFY2(drawnMarked(*pane, occurrence), "the occurrence is not drawn as selected");
    const QRect shown(pane->viewport()->mapTo(box->parentWidget(), occurrence.topLeft()),
                      occurrence.size());
    QVERIFY(box->isVisible());
    QVERIFY2(!box->geometry().intersects(shown), "the box covers the occurrence");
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
