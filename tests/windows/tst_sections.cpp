#include "content_directory.h"
#include "controls/tbutton.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "modal_boxes.h"
#include "program.h"
#include "program/entry_routine.h"
#include "topics.h"
#include "window_parts.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows1251_text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>

namespace {

// Each file's own content, so that a topic reading the wrong file shows.
QString topicText(const QString& file) {
    return QString("Статья %1\r\nЁжик и ёлка, файл %1\r\n").arg(file);
}

QImage topicPicture(const QString& file) {
    const int index = int(pictureFiles().indexOf(file));
    return solidPicture(12 + index, 9 + index, qRgb(30 * index, 220 - 25 * index, 90));
}

void writeContent(const ContentDirectory& content) {
    for (const QString& file : textFiles())
        content.write(file, windows1251(topicText(file)));
    for (const QString& file : pictureFiles())
        content.writePicture(file, topicPicture(file));
}

// The program as start-up leaves it: every content file there, the five windows made in order,
// the main window shown.
struct StartedProgram : Program {
    StartedProgram() {
        writeContent(content);
        createWindows();
        Form1->show();
    }
};

void clickTopic(const TForm* form, const QString& label) {
    QTest::mouseClick(labelOf(form, label), Qt::LeftButton);
}

void pressButton(int number) {
    QTest::mouseClick(Form1->findChild<TButton*>(QString("Button%1").arg(number)), Qt::LeftButton);
}

[[nodiscard]] bool bringUp(TForm* form) {
    form->Show();
    return QTest::qWaitForWindowActive(form);
}

int topLevelsLike(const QWidget* form) {
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    return int(std::ranges::count_if(
        topLevels, [form](const QWidget* w) { return w->metaObject() == form->metaObject(); }));
}

QPoint designedPlace(int number) {
    const std::array<QPoint, 4> places{QPoint(261, 226), QPoint(261, 227), QPoint(262, 226),
                                       QPoint(262, 227)};
    return places.at(number - 2);
}

// Chooses a main window button by clicking it, a menu item as the menu does when it is chosen.
void choose(const TForm* form, const QString& component) {
    if (auto* item = form->findChild<QAction*>(component))
        item->trigger();
    else
        QTest::mouseClick(form->findChild<TButton*>(component), Qt::LeftButton);
}

} // namespace

// The four section windows as their user meets them: how each is reached, what each topic
// shows, what a failed topic leaves, and how the program ends from them.
class SectionsTest : public QObject {
    Q_OBJECT

private slots:
    void startState_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("pane");
        QTest::newRow("Form2 opens on its section text") << 2 << topicText("1.1.txt");
        QTest::newRow("Form3 empty") << 3 << QString();
        QTest::newRow("Form4 empty") << 4 << QString();
        QTest::newRow("Form5 one empty line") << 5 << QString("\r\n");
    }
    void startState() {
        QFETCH(int, number);
        QFETCH(QString, pane);
        const StartedProgram program;
        const TForm* form = window(number);
        QVERIFY(!form->isVisible());
        QCOMPARE(paneOf(form)->Text(), pane);
        QVERIFY(pictureOf(form).isNull());
    }

    void menus_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("Form2") << 2 << QStringList{"Войны", "Правительство", "Гос. Символы"};
        QTest::newRow("Form3") << 3 << QStringList{"Вооружение", "Правительство", "Гос. Символы"};
        QTest::newRow("Form4") << 4 << QStringList{"Вооружение", "Войны", "Гос. Символы"};
        QTest::newRow("Form5") << 5 << QStringList{"Вооружение", "Войны", "Правительство"};
    }
    void menus() {
        QFETCH(int, number);
        QFETCH(QStringList, sections);
        const StartedProgram program;
        const TForm* form = window(number);
        const auto item = [form](const char* name) { return form->findChild<QAction*>(name); };
        const auto* russia = form->findChild<QMenu*>("N1");
        QVERIFY(russia);
        QCOMPARE(russia->title(), QString("Россия"));
        QCOMPARE(form->menuBar()->actions(), (QList<QAction*>{russia->menuAction(), item("N7")}));
        QCOMPARE(russia->actions(),
                 (QList<QAction*>{item("N2"), item("N3"), item("N4"), item("N5"), item("N6")}));
        QCOMPARE((QStringList{item("N2")->text(), item("N3")->text(), item("N4")->text()}),
                 sections);
        QVERIFY(item("N5")->isSeparator());
        QCOMPARE(item("N6")->text(), QString("Выход"));
        QCOMPARE(item("N7")->text(), QString("О программе"));
        QVERIFY(!item("N7")->menu());
        for (const QAction* action : form->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
    }

    void showWays_data() {
        QTest::addColumn<int>("sender");
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("shown");
        for (int button = 1; button <= 4; ++button)
            QTest::addRow("Form1 Button%d", button)
                << 1 << QString("Button%1").arg(button) << button + 1;
        const std::array<std::array<int, 3>, 4> menuTargets{
            {{3, 4, 5}, {2, 4, 5}, {2, 3, 5}, {2, 3, 4}}};
        for (int sender = 2; sender <= 5; ++sender) {
            for (int item = 0; item < 3; ++item) {
                const int shown = menuTargets[sender - 2][item];
                QTest::addRow("Form%d N%d", sender, item + 2)
                    << sender << QString("N%1").arg(item + 2) << shown;
            }
        }
    }
    void showWays() {
        QFETCH(int, sender);
        QFETCH(QString, component);
        QFETCH(int, shown);
        const StartedProgram program;
        QVERIFY(program.showMainWindow());
        TForm* from = window(sender);
        QVERIFY(from == Form1 || bringUp(from));
        TForm* target = window(shown);

        choose(from, component);

        QVERIFY(QTest::qWaitForWindowActive(target));
        QCOMPARE(QApplication::activeWindow(), target);
        QVERIFY(from->isVisible());
        QCOMPARE(target->frameGeometry().topLeft(), designedPlace(shown));
        QCOMPARE(topLevelsLike(target), 1);
    }

    void showingAVisibleWindowOnlyActivatesIt() {
        const StartedProgram program;
        QVERIFY(program.showMainWindow());
        pressButton(1);
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        const QPoint moved(300, 320);
        Form2->move(moved);
        QVERIFY(bringUp(Form3));

        pressButton(1);

        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form2->frameGeometry().topLeft(), moved);
        QCOMPARE(topLevelsLike(Form2), 1);
    }

    void topics_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        for (const Topic& topic : everyTopic())
            QTest::addRow("Form%d %s", topic.window, qPrintable(topic.label))
                << topic.window << topic.label << topic.caption << topic.picture << topic.text;
    }
    void topics() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        QCOMPARE(labelOf(form, label)->text(), caption);

        clickTopic(form, label);

        QCOMPARE(paneOf(form)->Text(), topicText(text));
        if (!picture.isEmpty())
            QCOMPARE(pictureOf(form), rgb(topicPicture(picture)));
        QCOMPARE(program.boxes.texts(), QStringList());
    }

    void clickOverTheTrailingBlank_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        for (const Topic& topic : everyTopic())
            if (topic.caption.endsWith(' '))
                QTest::addRow("Form%d %s", topic.window, qPrintable(topic.caption.trimmed()))
                    << topic.window << topic.label << topic.text;
    }
    void clickOverTheTrailingBlank() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, text);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        TLabel* caption = labelOf(form, label);
        QVERIFY(caption->text().endsWith(' '));
        const QFontMetrics metrics(caption->font());
        const QPoint blank(metrics.horizontalAdvance(caption->text().chopped(1)) +
                               metrics.horizontalAdvance(' ') / 2,
                           caption->height() / 2);

        QTest::mouseClick(caption, Qt::LeftButton, {}, blank);

        QCOMPARE(paneOf(form)->Text(), topicText(text));
    }

    void failedTopics_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("notAPicture");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("pane");
        QTest::newRow("text missing, pane keeps the opening text")
            << 2 << QString() << "Label1" << QStringList{"1.2.txt"} << QString()
            << "Cannot open file 1.2.txt." << QImage() << topicText("1.1.txt");
        QTest::newRow("text missing, pane keeps the earlier topic")
            << 3 << "Label1"
            << "Label8" << QStringList{"2.8.txt"} << QString() << "Cannot open file 2.8.txt."
            << QImage() << topicText("2.1.txt");
        QTest::newRow("picture missing, text not read")
            << 4 << "Label1"
            << "Label2" << QStringList{"7.bmp"} << QString() << "Cannot open file 7.bmp."
            << topicPicture("Vorel.bmp") << topicText("1.txt");
        QTest::newRow("text missing, new picture beside the old text")
            << 4 << "Label1"
            << "Label2" << QStringList{"2.txt"} << QString() << "Cannot open file 2.txt."
            << topicPicture("7.bmp") << topicText("1.txt");
        QTest::newRow("both missing, one box for the picture")
            << 4 << "Label1"
            << "Label2" << QStringList{"7.bmp", "2.txt"} << QString() << "Cannot open file 7.bmp."
            << topicPicture("Vorel.bmp") << topicText("1.txt");
        QTest::newRow("picture missing on the first topic")
            << 5 << QString() << "Label2" << QStringList{"Gerb.bmp"} << QString()
            << "Cannot open file Gerb.bmp." << QImage() << QString("\r\n");
        QTest::newRow("text missing, Form5")
            << 5 << "Label1"
            << "Label3" << QStringList{"Gimn.txt"} << QString() << "Cannot open file Gimn.txt."
            << topicPicture("Gimn.bmp") << topicText("Flag.txt");
        QTest::newRow("picture not a bitmap, text not read")
            << 5 << "Label1"
            << "Label3" << QStringList() << "Gimn.bmp"
            << "Bitmap image is not valid." << topicPicture("Flag.bmp") << topicText("Flag.txt");
    }
    void failedTopics() {
        QFETCH(int, number);
        QFETCH(QString, before);
        QFETCH(QString, label);
        QFETCH(QStringList, missing);
        QFETCH(QString, notAPicture);
        QFETCH(QString, box);
        QFETCH(QImage, picture);
        QFETCH(QString, pane);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        if (!before.isEmpty())
            clickTopic(form, before);
        for (const QString& file : missing)
            program.content.remove(file);
        if (!notAPicture.isEmpty())
            program.content.write(notAPicture, "GIF89a, not a bitmap");

        clickTopic(form, label);

        QCOMPARE(program.boxes.texts(), QStringList{box});
        QCOMPARE(program.boxes.shown().front().caption, QString("Rossiya"));
        QCOMPARE(program.boxes.shown().front().icon, QMessageBox::Critical);
        QCOMPARE(pictureOf(form), rgb(picture));
        QCOMPARE(paneOf(form)->Text(), pane);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void sameTopicAgainKeepsTheView() {
        const StartedProgram program;
        QStringList lines;
        for (int line = 1; line <= 300; ++line)
            lines << QString("Строка %1 о пятидневной войне").arg(line);
        const QString longText = lines.join("\r\n");
        program.content.write("2.8.txt", windows1251(longText));
        QVERIFY(bringUp(Form3));
        TMemo* pane = paneOf(Form3);
        clickTopic(Form3, "Label8");
        QCOMPARE(pane->Text(), longText);
        QScrollBar* scroll = pane->verticalScrollBar();
        scroll->setValue(scroll->maximum() / 2);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
        const int scrolled = scroll->value();
        const int caret = pane->textCursor().position();
        QVERIFY(scrolled > 0);
        QVERIFY(caret > 0);

        clickTopic(Form3, "Label8");

        QCOMPARE(scroll->value(), scrolled);
        QCOMPARE(pane->textCursor().position(), caret);

        QTest::keyClick(pane, 'x');
        clickTopic(Form3, "Label8");

        QCOMPARE(pane->Text(), longText);
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(pane->textCursor().position(), 0);
    }

    void tabInThePaneInsertsNothingAndReachesTheTopics_data() {
        QTest::addColumn<int>("number");
        for (int number = 2; number <= 5; ++number)
            QTest::addRow("Form%d", number) << number;
    }
    void tabInThePaneInsertsNothingAndReachesTheTopics() {
        QFETCH(int, number);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        clickTopic(form, "Label1");
        TMemo* pane = paneOf(form);
        const QString text = pane->Text();
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
        const int caret = pane->textCursor().position();

        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), labelOf(form, "Label1"));
        QTest::keyClick(form->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);

        QCOMPARE(pane->Text(), text);
        QCOMPARE(QApplication::focusWidget(), pane);
        QCOMPARE(pane->textCursor().position(), caret);
    }

    // From the pane, Tab reaches the first topic; Down walks the column, Enter or Space loading
    // each topic as a click does, and stops at the last; Up walks back.
    void keyboardWalksEveryTopic_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        for (int number = 2; number <= 5; ++number) {
            QTest::addRow("Form%d Enter", number) << number << int(Qt::Key_Return);
            QTest::addRow("Form%d Space", number) << number << int(Qt::Key_Space);
        }
        QTest::newRow("Form4 keypad Enter") << 4 << int(Qt::Key_Enter);
    }
    void keyboardWalksEveryTopic() {
        QFETCH(int, number);
        QFETCH(int, key);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        QCOMPARE(QApplication::focusWidget(), paneOf(form));
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QList<TLabel*> walked;

        for (const Topic& topic : everyTopic()) {
            if (topic.window != number)
                continue;
            if (!walked.isEmpty())
                QTest::keyClick(form->windowHandle(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), labelOf(form, topic.label));
            QTest::keyClick(form->windowHandle(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(paneOf(form)->Text(), topicText(topic.text));
            if (!topic.picture.isEmpty())
                QCOMPARE(pictureOf(form), rgb(topicPicture(topic.picture)));
            walked.append(labelOf(form, topic.label));
        }
        QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), walked.back());
        for (qsizetype index = walked.size() - 2; index >= 0; --index) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), walked[index]);
        }
        QTest::keyClick(form->windowHandle(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), walked.front());
        QCOMPARE(program.boxes.texts(), QStringList());
    }

    // A key held down repeats; the topic is read once, at the first press.
    void heldKeyLoadsTheTopicOnce() {
        const StartedProgram program;
        QVERIFY(bringUp(Form3));
        QTest::keyClick(Form3->windowHandle(), Qt::Key_Tab);
        QTest::keyPress(Form3->windowHandle(), Qt::Key_Return);
        program.content.write("2.1.txt", windows1251(topicText("changed")));

        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        QTest::keyRelease(Form3->windowHandle(), Qt::Key_Return);

        QCOMPARE(paneOf(Form3)->Text(), topicText("2.1.txt"));
    }

    void missingTopicByKeyShowsOneBox() {
        const StartedProgram program;
        QVERIFY(bringUp(Form2));
        program.content.remove("1.2.txt");
        QTest::keyClick(Form2->windowHandle(), Qt::Key_Tab);

        QTest::keyClick(Form2->windowHandle(), Qt::Key_Return);

        QCOMPARE(program.boxes.texts(), QStringList{"Cannot open file 1.2.txt."});
        QCOMPARE(program.boxes.shown().front().over, Form2);
        QCOMPARE(paneOf(Form2)->Text(), topicText("1.1.txt"));
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTRY_COMPARE(QApplication::focusWidget(), labelOf(Form2, "Label1"));
    }

    // The focused topic is drawn in the highlight colours; the mouse gives no focus.
    void focusedTopicIsMarked() {
        const StartedProgram program;
        QVERIFY(bringUp(Form5));
        TLabel* topic = labelOf(Form5, "Label1");
        const QImage unfocused = topic->grab().toImage();
        clickTopic(Form5, "Label1");
        QCOMPARE(topic->grab().toImage(), unfocused);

        QTest::keyClick(Form5->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), topic);
        const QImage focused = topic->grab().toImage();

        int marked = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                marked += focused.pixel(x, y) != unfocused.pixel(x, y);
        QVERIFY2(marked >= topic->width() * topic->height() / 2,
                 qPrintable(QString::number(marked)));
    }

    void closingHidesAndKeepsTheWindow_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("Form2") << 2 << "Label4";
        QTest::newRow("Form3") << 3 << "Label5";
        QTest::newRow("Form4") << 4 << "Label3";
        QTest::newRow("Form5") << 5 << "Label2";
    }
    void closingHidesAndKeepsTheWindow() {
        QFETCH(int, number);
        QFETCH(QString, label);
        const StartedProgram program;
        QVERIFY(program.showMainWindow());
        TForm* form = window(number);
        pressButton(number - 1);
        QVERIFY(QTest::qWaitForWindowActive(form));
        clickTopic(form, label);
        TMemo* pane = paneOf(form);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(pane, "edit");
        const QString edited = pane->Text();
        QVERIFY(edited.endsWith("edit"));
        const QImage picture = pictureOf(form);
        const QPoint moved(310, 300);
        form->move(moved);

        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
        pressButton(number - 1);

        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(window(number), form);
        QCOMPARE(topLevelsLike(form), 1);
        QCOMPARE(pane->Text(), edited);
        QCOMPARE(pictureOf(form), picture);
        QCOMPARE(form->frameGeometry().topLeft(), moved);
    }

    void programEnds_data() {
        QTest::addColumn<int>("exitFrom");
        QTest::newRow("Выход in Form2") << 2;
        QTest::newRow("Выход in Form3") << 3;
        QTest::newRow("Выход in Form4") << 4;
        QTest::newRow("Выход in Form5") << 5;
        QTest::newRow("main window closed") << 1;
    }
    void programEnds() {
        QFETCH(int, exitFrom);
        Program program;
        writeContent(program.content);
        bool sectionsShown = false;
        program.boxes.whenIdle([&] {
            for (int button = 1; button <= 4; ++button)
                pressButton(button);
            sectionsShown = Form2->isVisible() && Form3->isVisible() && Form4->isVisible() &&
                            Form5->isVisible();
            if (exitFrom == 1)
                Form1->close();
            else
                choose(window(exitFrom), "N6");
        });

        QCOMPARE(EntryRoutine(), 0);

        QVERIFY(sectionsShown);
        QCOMPARE(program.boxes.texts(), QStringList());
    }

    void aboutBox_data() {
        QTest::addColumn<int>("number");
        for (int number = 2; number <= 5; ++number)
            QTest::addRow("Form%d", number) << number;
    }
    void aboutBox() {
        QFETCH(int, number);
        const StartedProgram program;
        TForm* form = window(number);
        QVERIFY(bringUp(form));
        QMenuBar* bar = form->menuBar();

        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(form->findChild<QAction*>("N7")).center());

        QCOMPARE(program.boxes.shown().size(), std::size_t(1));
        const ModalBoxes::Shown& box = program.boxes.shown().front();
        QCOMPARE(box.caption, QString("Rossiya"));
        QCOMPARE(box.text, QString("Сайт - " ROSSIYA_SITE_ADDRESS));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.over, form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
};

QTEST_MAIN(SectionsTest)
#include "tst_sections.moc"
