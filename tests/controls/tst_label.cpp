#include "controls/events.h"
#include "controls/tlabel.h"
#include "controls/tobject.h"
#include "shell/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// A window holding one topic label bound by name to a handler that counts the clicks.
class TopicWindow : public QWidget {
    Q_OBJECT

public:
    explicit TopicWindow(const QString& caption) : label(new TLabel(this)) {
        label->setProperty("OnClick", "Hit");
        label->setText(caption);
        label->move(60, 40);
        label->AdjustBounds();
        resize(400, 160);
        bindClicks(*this);
    }

    // Where a point of the label lies in the window, for events sent as the platform sends them.
    QPoint fromLabel(QPoint point) const { return label->mapTo(this, point); }

    TLabel* const label;
    int hits = 0;

public slots:
    void Hit(TObject*) { ++hits; }
};

namespace {

QFont captionFont(int pixelSize, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A point of the label, or near it, named by a test row.
QPoint spot(const TLabel& label, const QString& name) {
    const QFontMetrics metrics(label.font());
    const int middle = label.height() / 2;
    if (name == "middle")
        return label.rect().center();
    if (name == "trailing blank")
        return {metrics.horizontalAdvance(label.text().trimmed()) +
                    metrics.horizontalAdvance(' ') / 2,
                middle};
    if (name == "right of it")
        return {label.width() + 10, middle};
    if (name == "above it")
        return {label.width() / 2, -10};
    if (name == "left of it")
        return {-10, middle};
    qFatal("unknown spot %s", qPrintable(name));
}

} // namespace

// The topic label: what counts as a click, its size, and the focus only the keyboard gives it.
class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void click_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("hits");
        QTest::newRow("left press and release over it") << Qt::LeftButton << "middle"
                                                        << "middle" << 1;
        QTest::newRow("released over the trailing blank") << Qt::LeftButton << "middle"
                                                          << "trailing blank" << 1;
        QTest::newRow("pressed over the trailing blank") << Qt::LeftButton << "trailing blank"
                                                         << "middle" << 1;
        QTest::newRow("released to the right, outside") << Qt::LeftButton << "middle"
                                                        << "right of it" << 0;
        QTest::newRow("released above, outside") << Qt::LeftButton << "middle"
                                                 << "above it" << 0;
        QTest::newRow("pressed outside, released over it") << Qt::LeftButton << "left of it"
                                                           << "middle" << 0;
        QTest::newRow("right button") << Qt::RightButton << "middle"
                                      << "middle" << 0;
        QTest::newRow("middle button") << Qt::MiddleButton << "middle"
                                       << "middle" << 0;
    }
    void click() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, press);
        QFETCH(QString, release);
        QFETCH(int, hits);
        const TApplication application("Rossiya");
        TopicWindow window("История ");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::mousePress(window.windowHandle(), button, {},
                          window.fromLabel(spot(*window.label, press)));
        QTest::mouseRelease(window.windowHandle(), button, {},
                            window.fromLabel(spot(*window.label, release)));

        QCOMPARE(window.hits, hits);
    }

    void doubleClickIsOneClick() {
        const TApplication application("Rossiya");
        TopicWindow window("Флаг");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                           window.fromLabel(window.label->rect().center()));

        QCOMPARE(window.hits, 1);
    }

    void sizesToTheWholeCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("one trailing blank") << "История " << 27 << true;
        QTest::newRow("large font, trailing blank") << "Премьер " << 40 << true;
        QTest::newRow("no blank") << "Флаг" << 40 << true;
        QTest::newRow("two trailing blanks, plain") << "Гимн  " << 16 << false;
        QTest::newRow("leading blank") << " Герб" << 27 << true;
    }
    void sizesToTheWholeCaption() {
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QWidget window;
        auto* label = new TLabel(&window);
        label->setGeometry(32, 96, 5, 5);
        label->setFont(captionFont(pixelSize, bold));
        label->setText(caption);

        label->AdjustBounds();

        const QFontMetrics metrics(captionFont(pixelSize, bold));
        QCOMPARE(label->pos(), QPoint(32, 96));
        QCOMPARE(label->width(), metrics.horizontalAdvance(caption));
        QVERIFY(label->height() >= metrics.height());
    }

    // The mouse leaves the focus where it was; Tab reaches the label, Shift+Tab leaves it.
    void takesTheFocusFromTheKeyboardOnly() {
        const TApplication application("Rossiya");
        TopicWindow window("Гимн");
        auto* before = new QLineEdit(&window);
        auto* after = new QLineEdit(&window);
        before->move(10, 100);
        after->move(200, 100);
        window.label->raise();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget::setTabOrder(before, window.label);
        QWidget::setTabOrder(window.label, after);
        before->setFocus();

        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          window.fromLabel(window.label->rect().center()));
        QCOMPARE(window.hits, 1);
        QCOMPARE(QApplication::focusWidget(), before);

        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.label);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window.label);
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
        QCOMPARE(window.hits, 1);
    }

    // Enter and Space choose the topic as a click does; other keys do not.
    void keysThatChoose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("hits");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("Shift+Space")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
    }
    void keysThatChoose() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, hits);
        const TApplication application("Rossiya");
        TopicWindow window("История ");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.label->setFocus(Qt::TabFocusReason);

        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);

        QCOMPARE(window.hits, hits);
    }
};

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
