#include "controls/fonts.h"
#include "controls/tform.h"
#include "program.h"
#include "program/largest_window.h"
#include "program/stored_window.h"
#include "viewer_windows.h"

#include <QBuffer>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

namespace {

StoredWindow read(const QByteArray& layout) {
    QBuffer device;
    device.setData(layout);
    device.open(QIODevice::ReadOnly);
    return readStoredWindow(device);
}

// A menu bar's captions as a failure shows them.
QStringList shown(const std::optional<QStringList>& menuBar) {
    return menuBar.value_or(QStringList{"(no menu bar)"});
}

std::optional<QStringList> menuBarOf(const TForm& window) {
    const auto* bar = qobject_cast<const QMenuBar*>(window.menuWidget());
    if (!bar)
        return std::nullopt;
    QStringList captions;
    for (const QAction* item : bar->actions())
        captions << item->text();
    return captions;
}

// A layout as Designer saves it, every value on a line of its own, with a control that stores a
// property of the window's name and a menu whose own item is not one of the bar's.
constexpr char designerLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm9</class>
 <widget class="QMainWindow" name="Form9">
  <property name="windowTitle">
   <string>Окно</string>
  </property>
  <property name="ClientWidth" stdset="0">
   <number>640</number>
  </property>
  <property name="ClientHeight" stdset="0">
   <number>480</number>
  </property>
  <widget class="QWidget" name="centralwidget">
   <widget class="TLabel" name="Label1">
    <property name="ClientWidth" stdset="0">
     <number>5</number>
    </property>
   </widget>
  </widget>
  <widget class="QMenuBar" name="MainMenu1">
   <widget class="QMenu" name="N1">
    <property name="title">
     <string>Файл</string>
    </property>
    <addaction name="N2"/>
   </widget>
   <addaction name="N1"/>
   <addaction name="N3"/>
  </widget>
  <action name="N2">
   <property name="text">
    <string>Выход</string>
   </property>
  </action>
  <action name="N3">
   <property name="text">
    <string>Справка</string>
   </property>
  </action>
 </widget>
</ui>
)";

constexpr char barlessLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TForm8</class>
 <widget class="QMainWindow" name="Form8">
  <property name="ClientHeight" stdset="0"><number>300</number></property>
  <property name="ClientWidth" stdset="0"><number>200</number></property>
  <widget class="QWidget" name="centralwidget"/>
 </widget>
</ui>
)";

} // namespace

Q_DECLARE_METATYPE(std::optional<QStringList>)

// The windows' sizes learnt from their stored layouts, without making the windows: what the
// layouts say, and what the windows made from them measure.
class LargestWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The fonts as start-up prepares them before it measures.
    void initTestCase() {
        prepareFonts();
        m_program.writeStartUpContent();
        m_program.createWindows();
    }

    void readsTheLayout_data() {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("clientArea");
        QTest::addColumn<std::optional<QStringList>>("menuBar");
        QTest::newRow("as Designer saves it")
            << QByteArray(designerLayout) << "Form9" << QSize(640, 480)
            << std::optional<QStringList>({"Файл", "Справка"});
        QTest::newRow("no menu bar") << QByteArray(barlessLayout) << "Form8" << QSize(200, 300)
                                     << std::optional<QStringList>();
    }
    void readsTheLayout() {
        QFETCH(QByteArray, layout);
        QFETCH(QString, name);
        QFETCH(QSize, clientArea);
        QFETCH(std::optional<QStringList>, menuBar);
        const StoredWindow window = read(layout);
        QCOMPARE(window.name, name);
        QCOMPARE(window.clientArea, clientArea);
        QCOMPARE(shown(window.menuBar), shown(menuBar));
    }

    void everyWindowIsStored() {
        QStringList stored;
        for (const StoredWindow& window : storedWindows())
            stored << window.name;
        QStringList made;
        for (const TForm* window : allWindows())
            made << window->objectName();
        QCOMPARE(stored, made);
    }

    void storedAsMade_data() {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= int(allWindows().size()); ++number)
            QTest::newRow(qPrintable(window(number)->objectName())) << number;
    }
    void storedAsMade() {
        QFETCH(int, number);
        const TForm& made = *window(number);
        const std::vector<StoredWindow>& windows = storedWindows();
        const auto stored = std::ranges::find(windows, made.objectName(), &StoredWindow::name);
        QVERIFY(stored != windows.end());
        QCOMPARE(stored->clientArea, made.centralWidget()->size());
        QCOMPARE(shown(stored->menuBar), shown(menuBarOf(made)));
        QCOMPARE(laidOutSize(*stored), made.sizeHint());
    }

    void largestWindowFramesTheLargestMade() {
        QSize largest;
        for (const TForm* window : allWindows())
            largest = largest.expandedTo(window->sizeHint());
        QCOMPARE(largestWindow(), largest + kFrameAllowance);
    }

private:
    Program m_program;
};

QTEST_MAIN(LargestWindowTest)
#include "tst_largest_window.moc"
