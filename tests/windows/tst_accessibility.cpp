#include "controls/tform.h"
#include "controls/tlabel.h"
#include "program.h"
#include "windows/Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>

namespace {

QWidget* windowNamed(const QString& name) {
    for (QWidget* window : allWindows())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

QAccessibleInterface* accessible(const QString& window, const QString& control) {
    QWidget* form = windowNamed(window);
    QObject* object = control.isEmpty() ? form : form->findChild<QObject*>(control);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The first descendant with the role, depth first.
QAccessibleInterface* findRole(QAccessibleInterface* parent, QAccessible::Role role) {
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child->role() == role)
            return child;
        if (QAccessibleInterface* found = findRole(child, role))
            return found;
    }
    return nullptr;
}

QStringList staticTexts(QAccessibleInterface* parent) {
    QStringList texts;
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << staticTexts(child);
    }
    return texts;
}

// What assistive technology is told of a message box while it is up.
struct BoxSeen {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QString button;
};

void readOut(BoxSeen& seen) {
    QAccessibleInterface* shown =
        QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
    seen.role = shown->role();
    seen.name = shown->text(QAccessible::Name);
    seen.texts = staticTexts(shown);
    if (QAccessibleInterface* button = findRole(shown, QAccessible::Button))
        seen.button = button->text(QAccessible::Name);
}

} // namespace

// What assistive technology sees of the real windows: roles, names and texts, and the actions
// of the topic labels: pressing chooses the topic as a click does, and they take the focus.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<Program>();
        const ContentDirectory& content = m_program->content;
        for (const char* file : {"1.1.txt", "1.2.txt", "2.1.txt", "1.txt", "Flag.txt"})
            content.write(file, QByteArray("topic ") + file);
        content.writePicture("Russia.bmp", solidPicture(689, 465, qRgb(200, 40, 40)));
        content.writePicture("Vorel.bmp", solidPicture(40, 30, qRgb(0, 0, 200)));
        content.writePicture("Flag.bmp", solidPicture(60, 40, qRgb(255, 255, 255)));
        m_program->createWindows();
    }
    void cleanup() { m_program.reset(); }

    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << "Form1"
                                     << "" << QAccessible::Window << "Российская Федерация";
        QTest::newRow("button") << "Form1"
                                << "Button4" << QAccessible::Button << "Гос. символы";
        QTest::newRow("map") << "Form1"
                             << "Image1" << QAccessible::Graphic << "Рисунок";
        QTest::newRow("topic label") << "Form2"
                                     << "Label1" << QAccessible::StaticText << "Командование";
        QTest::newRow("caption's trailing blank")
            << "Form2"
            << "Label2" << QAccessible::StaticText << "История";
        QTest::newRow("portrait") << "Form4"
                                  << "Image1" << QAccessible::Graphic << "Рисунок";
        QTest::newRow("menu bar") << "Form5"
                                  << "MainMenu1" << QAccessible::MenuBar << "";
    }
    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* shown = accessible(window, control);
        QVERIFY(shown);
        QCOMPARE(shown->role(), role);
        QCOMPARE(shown->text(QAccessible::Name), name);
    }

    void everyTopicLabelCanBePressedAndFocused() {
        for (QWidget* window : allWindows()) {
            for (TLabel* label : window->findChildren<TLabel*>()) {
                QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
                QCOMPARE(shown->role(), QAccessible::StaticText);
                QCOMPARE(shown->text(QAccessible::Name), label->text().trimmed());
                QCOMPARE(shown->actionInterface()->actionNames(),
                         (QStringList{QAccessibleActionInterface::pressAction(),
                                      QAccessibleActionInterface::setFocusAction()}));
                QVERIFY(shown->state().focusable);
            }
        }
    }

    void menusAreNamed_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("menu bar") << "MainMenu1" << QStringList{"Россия", "О программе"};
        QTest::newRow("Россия") << "N1"
                                << QStringList{"Войны", "Правительство", "Гос. Символы", "Выход"};
    }
    void menusAreNamed() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QAccessibleInterface* shown = accessible("Form2", menu);
        QStringList names;
        for (int index = 0; index < shown->childCount(); ++index)
            if (shown->child(index)->role() == QAccessible::MenuItem)
                names << shown->child(index)->text(QAccessible::Name);
        QCOMPARE(names, items);
    }

    void pressingATopicChoosesIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("armed forces") << "Form2"
                                      << "topic 1.2.txt" << QSize();
        QTest::newRow("military actions") << "Form3"
                                          << "topic 2.1.txt" << QSize();
        QTest::newRow("head of state") << "Form4"
                                       << "topic 1.txt" << QSize(40, 30);
        QTest::newRow("state symbols") << "Form5"
                                       << "topic Flag.txt" << QSize(60, 40);
    }
    void pressingATopicChoosesIt() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QSize, picture);
        accessible(window, "Label1")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* pane = accessible(window, "Memo1");
        QCOMPARE(pane->role(), QAccessible::EditableText);
        QTRY_COMPARE(pane->textInterface()->text(0, pane->textInterface()->characterCount()), text);
        if (picture.isValid())
            QCOMPARE(accessible(window, "Image1")->imageInterface()->imageSize(), picture);
    }

    void aTopicTakesTheFocusAndSaysSo() {
        Form2->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QAccessibleInterface* topic = accessible("Form2", "Label2");
        QVERIFY(!topic->state().focused);

        topic->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());

        QCOMPARE(QApplication::focusWidget(), Form2->findChild<TLabel*>("Label2"));
        QVERIFY(topic->state().focused);
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                     ->text(QAccessible::Name),
                 topic->text(QAccessible::Name));
    }

    // The toolkit leaves pop-ups out of the program's windows; the pane's menu is among them
    // while open, its parent the program, and it goes with the pane.
    void thePanesMenuIsAmongTheProgramsWindowsWhileOpen() {
        Form2->Show();
        QWidget* pane = Form2->findChild<QWidget*>("Memo1");
        QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
        const int windows = program->childCount();
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                  pane->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane, &opening);
        QPointer<QWidget> menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(shown->role(), QAccessible::PopupMenu);
        QCOMPARE(program->childCount(), windows + 1);
        QCOMPARE(program->child(program->indexOfChild(shown)), shown);
        QCOMPARE(shown->parent(), program);
        m_program.reset();
        QVERIFY(!menu);
    }

    void aboutBoxIsReadOut() {
        BoxSeen seen;
        m_program->boxes.whileShown([&seen] { readOut(seen); });
        Form2->findChild<QAction*>("N7")->trigger();
        QCOMPARE(seen.name, QString("Rossiya"));
        QVERIFY(seen.role == QAccessible::Dialog || seen.role == QAccessible::AlertMessage);
        QVERIFY2(seen.texts.contains("Сайт - " ROSSIYA_SITE_ADDRESS),
                 qPrintable(seen.texts.join('|')));
        QCOMPARE(seen.button, QString("OK"));
    }

    void errorBoxIsReadOut() {
        m_program->content.remove("1.2.txt");
        BoxSeen seen;
        m_program->boxes.whileShown([&seen] { readOut(seen); });
        Form2->findChild<TLabel*>("Label1")->Click();
        QCOMPARE(seen.name, QString("Rossiya"));
        QVERIFY(seen.role == QAccessible::Dialog || seen.role == QAccessible::AlertMessage);
        QVERIFY2(seen.texts.contains("Cannot open file 1.2.txt."),
                 qPrintable(seen.texts.join('|')));
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
