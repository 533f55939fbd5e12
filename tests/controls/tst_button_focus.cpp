#include "controls/tbutton.h"

#include <QTest>
#include <QWidget>

// Two buttons side by side, as the main window has them; the focus mark shows on the one that
// has the focus only.
class ButtonFocusTest : public QObject {
    Q_OBJECT

private:
    // The pixels of a button's picture in its caption's colour on the line of a rectangle just
    // inside its edge, where the caption never reaches.
    static int markPixels(TButton& button) {
        const QImage picture = button.grab().toImage();
        const QRgb text = button.palette().color(QPalette::ButtonText).rgb();
        const QRect line = button.rect().adjusted(4, 4, -5, -5);
        int count = 0;
        for (int x = line.left(); x <= line.right(); ++x)
            count +=
                (picture.pixel(x, line.top()) == text) + (picture.pixel(x, line.bottom()) == text);
        for (int y = line.top() + 1; y < line.bottom(); ++y)
            count +=
                (picture.pixel(line.left(), y) == text) + (picture.pixel(line.right(), y) == text);
        return count;
    }

private slots:
    void onlyTheFocusedButtonIsMarked() {
        QWidget window;
        TButton first(&window);
        TButton second(&window);
        for (TButton* button : {&first, &second}) {
            button->setText("Вооруженные силы");
            button->resize(169, 57);
        }
        second.move(168, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first.setFocus();
        QTRY_VERIFY(first.hasFocus());

        const QRect line = first.rect().adjusted(4, 4, -5, -5);
        // A dotted line, most of the way round.
        const int perimeter = 2 * (line.width() + line.height());
        QCOMPARE_GE(markPixels(first), perimeter / 5);
        QCOMPARE(markPixels(second), 0);

        QTest::keyClick(&first, Qt::Key_Tab);

        QTRY_VERIFY(second.hasFocus());
        QCOMPARE(markPixels(first), 0);
        QCOMPARE_GE(markPixels(second), perimeter / 5);
    }
};

QTEST_MAIN(ButtonFocusTest)
#include "tst_button_focus.moc"
