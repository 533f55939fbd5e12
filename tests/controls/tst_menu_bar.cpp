#include "controls/menu_bar.h"
#include "modal_boxes.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

// A window as a section window has it: a text field that holds the focus, and a menu bar of a
// drop-down with a separator between its items and a menu without one.
class MenuWindow : public QMainWindow {
public:
    MenuWindow() : field(new QPlainTextEdit(this)) {
        setCentralWidget(field);
        auto* bar = new QMenuBar(this);
        auto* menu = new QMenu("Россия", bar);
        menu->addAction("Войны");
        separator = menu->addSeparator();
        separator->setText("-");
        chosen = menu->addAction("Выход");
        bar->addMenu(menu);
        about = bar->addAction("О программе");
        setMenuBar(bar);
        prepareMenuBar(*bar);
    }

    QMenuBar* bar() const { return menuBar(); }
    QAction* firstMenu() const { return bar()->actions().first(); }

    QPlainTextEdit* const field;
    QAction* separator = nullptr;
    QAction* chosen = nullptr;
    QAction* about = nullptr;
};

class MenuBarTest : public QObject {
    Q_OBJECT

private:
    static void showFocused(MenuWindow& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.field->setFocus();
        QTRY_VERIFY(window.field->hasFocus());
    }

    // What a user's lone Alt is to the toolkit: the press, then the release.
    static void tapAlt(QWidget* target) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    }

    static void reach(MenuWindow& window, const QString& way) {
        if (way == "F10")
            QTest::keyClick(window.field, Qt::Key_F10);
        else
            tapAlt(window.field);
    }

private slots:
    void reachingTheBar_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("F10") << "F10";
        QTest::newRow("lone Alt") << "Alt";
    }

    void reachingTheBar() {
        QFETCH(QString, way);
        MenuWindow window;
        showFocused(window);

        reach(window, way);

        QTRY_VERIFY(window.bar()->hasFocus());
        QCOMPARE(window.bar()->activeAction(), window.firstMenu());
    }

    void escGivesTheFocusBackAndKeysReachIt_data() { reachingTheBar_data(); }

    void escGivesTheFocusBackAndKeysReachIt() {
        QFETCH(QString, way);
        MenuWindow window;
        showFocused(window);
        reach(window, way);
        QTRY_VERIFY(window.bar()->hasFocus());

        QTest::keyClick(window.bar(), Qt::Key_Escape);

        QTRY_VERIFY(window.field->hasFocus());
        QCOMPARE(window.bar()->activeAction(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), "yes");
        QCOMPARE(window.field->toPlainText(), QString("yes"));
    }

    void arrowsAndEnterChooseAnItem() {
        MenuWindow window;
        showFocused(window);
        QSignalSpy triggered(window.chosen, &QAction::triggered);
        reach(window, "F10");
        QTRY_VERIFY(window.bar()->hasFocus());

        QTest::keyClick(window.bar(), Qt::Key_Down);
        QMenu* menu = window.firstMenu()->menu();
        QTRY_VERIFY(menu->isVisible());
        // The drop-down opens on its first item; the separator is passed over.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);

        QCOMPARE(triggered.count(), 1);
    }

    // A command of the bar itself that brings up a box, as "О программе" does.
    void aCommandThatShowsABoxGivesTheFocusBack() {
        MenuWindow window;
        showFocused(window);
        ModalBoxes boxes;
        connect(window.about, &QAction::triggered, &window, [] {
            QMessageBox(QMessageBox::NoIcon, "Rossiya", "Сайт", QMessageBox::Ok).exec();
        });
        reach(window, "F10");
        QTRY_VERIFY(window.bar()->hasFocus());

        QTest::keyClick(window.bar(), Qt::Key_Right);
        QTest::keyClick(window.bar(), Qt::Key_Return);

        QCOMPARE(boxes.shown().size(), 1u);
        // The control that takes the focus when the window is active again.
        QCOMPARE(window.focusWidget(), window.field);
    }

    void theSeparatorIsAPlainLine() {
        MenuWindow window;
        QVERIFY(window.separator->text().isEmpty());
        QAccessibleInterface* menu =
            QAccessible::queryAccessibleInterface(window.firstMenu()->menu());
        QAccessibleInterface* line = menu->child(1);
        QCOMPARE(line->role(), QAccessible::Separator);
        QCOMPARE(line->text(QAccessible::Name), QString());
    }
};

QTEST_MAIN(MenuBarTest)
#include "tst_menu_bar.moc"
