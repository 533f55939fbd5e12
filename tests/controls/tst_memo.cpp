#include "content_directory.h"
#include "controls/fonts.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tmemo_strings.h"
#include "windows1251_text.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A pane beside the other controls a section window holds.
struct SectionLikeWindow {
    SectionLikeWindow() {
        window.resize(640, 420);
        label->setText("Тема");
        label->move(10, 10);
        label->AdjustBounds();
        image->setGeometry(10, 80, 120, 120);
        pane->setGeometry(200, 10, 320, 360);
    }
    [[nodiscard]] bool shown() {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    TLabel* label = new TLabel(&window);
    TImage* image = new TImage(&window);
    TMemo* pane = new TMemo(&window);
};

QString longText() {
    QStringList lines;
    for (int line = 1; line <= 200; ++line)
        lines << QString("Строка %1: съешь же ещё этих мягких булок").arg(line);
    return lines.join("\r\n");
}

// Puts the caret where the user clicks; the press gives the pane the focus.
void clickInto(TMemo* pane, QPoint point) {
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, point);
}

struct View {
    int scroll;
    int position;
    int anchor;
};

View viewOf(const TMemo* pane) {
    return {pane->verticalScrollBar()->value(), pane->textCursor().position(),
            pane->textCursor().anchor()};
}

} // namespace

// The reading pane: keys, wrapping, and how a load treats what the pane already shows.
class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }

    void tabInsertsNothingAndKeepsTheFocus_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void tabInsertsNothingAndKeepsTheFocus() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        SectionLikeWindow section;
        // With no other control to take the focus, Tab reaches the pane as a key.
        section.label->setFocusPolicy(Qt::NoFocus);
        const QString text = "Первая строка\r\nВторая строка";
        section.pane->SetText({text});
        QVERIFY(section.shown());
        clickInto(section.pane, QPoint(30, 5));
        const int caret = section.pane->textCursor().position();

        QTest::keyClick(section.window.windowHandle(), Qt::Key(key), modifiers);

        QCOMPARE(section.pane->Text(), text);
        QCOMPARE(QApplication::focusWidget(), section.pane);
        QCOMPARE(section.pane->textCursor().position(), caret);
    }

    void enterBreaksTheLine_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void enterBreaksTheLine() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        SectionLikeWindow section;
        section.pane->SetText({"Первая строка"});
        QVERIFY(section.shown());
        clickInto(section.pane, QPoint(5, 5));
        QTest::keyClick(section.pane, Qt::Key_Home);
        QTest::keyClick(section.pane, Qt::Key_Right, Qt::ControlModifier);

        QTest::keyClick(section.window.windowHandle(), Qt::Key(key), modifiers);

        QCOMPARE(section.pane->Text(), QString("Первая \r\nстрока"));
        QCOMPARE(QApplication::focusWidget(), section.pane);
    }

    void wrapsWithTheVerticalBarOnly() {
        SectionLikeWindow section;
        const QString paragraph = QString("Флаг России белый синий красный ").repeated(8);
        section.pane->SetText({paragraph});
        QVERIFY(section.shown());

        const QTextBlock block = section.pane->document()->firstBlock();
        QVERIFY(block.layout()->lineCount() > 1);
        QCOMPARE(section.pane->verticalScrollBar()->maximum(), 0);
        QVERIFY(section.pane->verticalScrollBar()->isVisible());
        QVERIFY(!section.pane->horizontalScrollBar()->isVisible());
    }

    // A pane takes its face only once it is first seen, and lays its text out in it then as a
    // pane seen all along does.
    void aFaceGivenWhileHiddenIsTheFaceShown() {
        QFont face("Liberation Sans");
        face.setBold(true);
        face.setPixelSize(15);
        const QString text =
            QString("Флаг России белый синий красный ").repeated(12) + "\r\n" + longText();
        SectionLikeWindow seen;
        QVERIFY(seen.shown());
        seen.pane->setFont(face);
        seen.pane->SetText({text});
        SectionLikeWindow unseen;
        unseen.pane->setFont(face);
        unseen.pane->SetText({text});

        QVERIFY(unseen.shown());

        QCOMPARE(unseen.pane->document()->defaultFont(), seen.pane->document()->defaultFont());
        const auto lines = [](const TMemo* pane) {
            QList<int> lengths;
            const QTextLayout* layout = pane->document()->firstBlock().layout();
            for (int line = 0; line < layout->lineCount(); ++line)
                lengths << layout->lineAt(line).textLength();
            return lengths;
        };
        QVERIFY(lines(seen.pane).size() > 1);
        QCOMPARE(lines(unseen.pane), lines(seen.pane));
    }

    // Characters the face has no glyph for (a control character, 0x98, a snowman that only
    // other faces draw) are drawn in the pane's face too, whenever it took the face: looking for
    // them in the machine's other faces froze the pane on a desktop's thousands of faces.
    void everyGlyphIsInThePanesFace_data() {
        QTest::addColumn<bool>("faceGivenWhileShown");
        QTest::newRow("face given while hidden") << false;
        QTest::newRow("face given while shown") << true;
    }
    void everyGlyphIsInThePanesFace() {
        QFETCH(bool, faceGivenWhileShown);
        QFont face("Liberation Sans");
        face.setPixelSize(15);
        SectionLikeWindow section;
        if (faceGivenWhileShown)
            QVERIFY(section.shown());
        section.pane->setFont(face);
        section.pane->SetText({QString::fromUtf16(u"Флаг \u0001\u000c\u0098\u2603 России")});
        QVERIFY(section.shown());

        const QTextLayout* layout = section.pane->document()->firstBlock().layout();
        QSet<QString> faces;
        for (int line = 0; line < layout->lineCount(); ++line) {
            for (const QGlyphRun& run : layout->lineAt(line).glyphRuns())
                faces << run.rawFont().familyName();
        }
        QCOMPARE(faces, QSet<QString>{"Liberation Sans"});
    }

    void sameTextChangesNothing_data() {
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<bool>("editedBack");
        const QByteArray bytes = windows1251(longText());
        QTest::newRow("the same file") << bytes << false;
        QTest::newRow("the same text, LF line breaks")
            << QByteArray(bytes).replace("\r\n", "\n") << false;
        QTest::newRow("a text the user edited back") << bytes << true;
    }
    void sameTextChangesNothing() {
        QFETCH(QByteArray, again);
        QFETCH(bool, editedBack);
        const ContentDirectory content;
        content.write("first.txt", windows1251(longText()));
        content.write("again.txt", again);
        SectionLikeWindow section;
        TMemo* pane = section.pane;
        pane->Lines->LoadFromFile("first.txt");
        QVERIFY(section.shown());
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum() / 2);
        clickInto(pane, QPoint(60, 40));
        if (editedBack) {
            QTest::keyClick(pane, 'x');
            QTest::keyClick(pane, Qt::Key_Backspace);
        }
        QTest::keyClick(pane, Qt::Key_Down, Qt::ShiftModifier);
        const View before = viewOf(pane);
        QVERIFY(before.scroll > 0);
        QVERIFY(before.anchor > 0);
        QVERIFY(before.position != before.anchor);

        pane->Lines->LoadFromFile("again.txt");

        const View after = viewOf(pane);
        QCOMPARE(after.scroll, before.scroll);
        QCOMPARE(after.position, before.position);
        QCOMPARE(after.anchor, before.anchor);
        QCOMPARE(pane->Text(), longText());
    }

    void otherTextShownFromItsFirstLine_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the same file over an edit") << "first.txt" << longText();
        QTest::newRow("another file") << "other.txt" << QString("Другой текст\r\nКонец");
    }
    void otherTextShownFromItsFirstLine() {
        QFETCH(QString, next);
        QFETCH(QString, shown);
        const ContentDirectory content;
        content.write("first.txt", windows1251(longText()));
        content.write("other.txt", windows1251("Другой текст\r\nКонец"));
        SectionLikeWindow section;
        TMemo* pane = section.pane;
        pane->Lines->LoadFromFile("first.txt");
        QVERIFY(section.shown());
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        clickInto(pane, QPoint(60, 40));
        QTest::keyClicks(pane, "edit");
        QTest::keyClick(pane, Qt::Key_Up, Qt::ShiftModifier);

        pane->Lines->LoadFromFile(next.toStdString());

        QCOMPARE(pane->Text(), shown);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QCOMPARE(pane->textCursor().position(), 0);
        QVERIFY(!pane->textCursor().hasSelection());
    }
};

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
