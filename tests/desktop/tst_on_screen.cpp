// The viewer walked as a user walks it on a real X desktop (run it through tools/x-session.sh),
// with real X input from xdotool: the section windows from the main window's buttons and from
// each other's menus, one to four of them open, the about box over each, the error boxes of a
// missing text and of a missing picture, a window minimised and brought back. After every step
// the window or box the user is looking at is compared with what it draws of itself: a window
// that exists but shows black, see-through or stale pixels fails.
// Usage: tst_on_screen CONTENT_DIRECTORY [FILE...]
//   Each FILE is left out of the content, so that start-up shows its error box first.

#include "content_directory.h"
#include "controls/tform.h"
#include "program/start_up.h"
#include "screen_match.h"
#include "topics.h"
#include "window_parts.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

int passes = 0;
int failures = 0;
// Where the pictures of a failed comparison go: the directory the test was started in.
QString failedComparisons;

void expect(bool holds, const QString& what) {
    std::printf("%s: %s\n", holds ? "PASS" : "FAIL", qPrintable(what));
    std::fflush(stdout);
    ++(holds ? passes : failures);
}

// The step's window as the user sees it, against its own rendering.
void expectOnScreen(QWidget& window, const QString& step) {
    const ScreenMatch match = waitUntilOnScreen(window);
    expect(match.agrees(), QString("%1: drawn on the screen (%2 % of the pixels differ)")
                               .arg(step)
                               .arg(100 * match.differingShare, 0, 'f', 2));
    if (!match.agrees())
        saveForReader(match, step, failedComparisons);
}

bool waitFor(const std::function<bool()>& condition, const QString& what) {
    const bool came = QTest::qWaitFor(condition, 20000);
    if (!came)
        expect(false, "never came: " + what);
    return came;
}

void xdotool(const QStringList& arguments) {
    QProcess::execute("xdotool", arguments);
}

QString idOf(const QWidget& window) {
    return QString::number(window.winId());
}

// A second click at the same place soon after the first is the second half of a double-click,
// which a topic label takes as no click: the user who clicks again waits for longer than that.
void waitOutDoubleClick(const QWidget& window, QPoint place) {
    static QElapsedTimer sinceLast;
    static WId lastWindow = 0;
    static QPoint lastPlace;
    if (sinceLast.isValid() && lastWindow == window.winId() && lastPlace == place)
        QTest::qWait(std::max<int>(0, QApplication::doubleClickInterval() + 100 -
                                          static_cast<int>(sinceLast.elapsed())));
    sinceLast.start();
    lastWindow = window.winId();
    lastPlace = place;
}

void clickAt(const QWidget& widget, QPoint point) {
    const QWidget& window = *widget.window();
    // xdotool counts the server's device pixels.
    const QPoint inWindow = widget.mapTo(&window, point) * window.devicePixelRatioF();
    waitOutDoubleClick(window, inWindow);
    xdotool({"mousemove", "--window", idOf(window), QString::number(inWindow.x()),
             QString::number(inWindow.y()), "click", "1"});
}

void click(const QWidget& widget) {
    clickAt(widget, widget.rect().center());
}

// A key pressed once the window manager has given the window the keyboard.
void pressIn(QWidget& window, const QString& keys) {
    waitFor([&] { return window.isActiveWindow(); }, window.windowTitle() + " active");
    xdotool({"key", "--clearmodifiers", keys});
}

// Each message box, as it comes up, compared with its own rendering and closed by Enter, as its
// user closes it.
class MessageBoxWatch : public QObject {
public:
    MessageBoxWatch() {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxWatch::poll);
        m_poll.start(20);
    }

    // The next box is looked at under this step's name and closed with Enter.
    void expectBox(const QString& step) {
        m_step = step;
        m_seen.clear();
    }

    // The text of the box looked at since the step began, once it has closed.
    QString seen() const { return QApplication::activeModalWidget() ? QString() : m_seen; }

    // The texts of every box looked at, in order.
    const QStringList& everySeen() const { return m_everySeen; }

private:
    // Runs inside the box's own message loop, as the box is up.
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("looked at").toBool())
            return;
        box->setProperty("looked at", true);
        expectOnScreen(*box, m_step + ", the box \"" + box->text() + "\"");
        m_seen = box->text();
        m_everySeen << m_seen;
        pressIn(*box, "Return");
    }

    QTimer m_poll;
    QString m_step;
    QString m_seen;
    QStringList m_everySeen;
};

MessageBoxWatch* boxes = nullptr;

TForm& section(int number) {
    return *std::array<TForm*, 4>{Form2, Form3, Form4, Form5}.at(number - 2);
}

void expectShown(TForm& window, const QString& step) {
    if (waitFor(
            [&] { return window.isVisible() && !window.isMinimized() && window.isActiveWindow(); },
            step + ": " + window.windowTitle() + " shown and active"))
        expectOnScreen(window, step + ": " + window.windowTitle());
}

// The main window brought to the front by the window manager, as a click on its frame does, so
// that its buttons can be clicked over the section windows that cover it.
void bringMainWindowForward(const QString& step) {
    xdotool({"windowactivate", "--sync", idOf(*Form1)});
    if (waitFor([] { return Form1->isActiveWindow(); }, "the main window active"))
        expectOnScreen(*Form1, step + ": the main window in front");
}

void showFromMainWindow(int number, const QString& step) {
    bringMainWindowForward(step);
    click(*Form1->findChild<QWidget*>(QString("Button%1").arg(number - 1)));
    expectShown(section(number), step + ", from the main window");
}

QMenu& mainMenuOf(TForm& window) {
    return *window.findChild<QMenu*>("N1");
}

// Through the menu "Россия" of a section window, with the mouse.
void showFromMenu(TForm& from, int number, const QString& step) {
    static const QStringList items{"Вооружение", "Войны", "Правительство", "Гос. Символы"};
    QMenu& menu = mainMenuOf(from);
    clickAt(*from.menuBar(), from.menuBar()->actionGeometry(menu.menuAction()).center());
    if (!waitFor([&] { return menu.isVisible(); }, "the menu of " + from.windowTitle()))
        return;
    for (QAction* item : menu.actions())
        if (item->text() == items.at(number - 2))
            clickAt(menu, menu.actionGeometry(item).center());
    expectShown(section(number), step + ", from the menu of " + from.windowTitle());
}

void aboutBoxOver(TForm& window, const QString& step) {
    QAction& about = *window.findChild<QAction*>("N7");
    boxes->expectBox(step + ": the about box over " + window.windowTitle());
    clickAt(*window.menuBar(), window.menuBar()->actionGeometry(&about).center());
    waitFor([] { return !boxes->seen().isEmpty(); }, "the about box");
    expectShown(window, step + ": after the about box");
}

void clickTopic(TForm& window, const Topic& topic) {
    click(*labelOf(&window, topic.label));
}

// A topic whose file is gone: the error box names it, and the window shows what it showed.
void errorBoxOver(TForm& window, const Topic& topic, const QString& missing, const QString& step) {
    QFile::rename(missing, missing + ".away");
    boxes->expectBox(step + ": the error box over " + window.windowTitle());
    clickTopic(window, topic);
    waitFor([] { return !boxes->seen().isEmpty(); }, "the error box for " + missing);
    expect(boxes->seen() == "Cannot open file " + missing + ".",
           step + ": the box names " + missing);
    QFile::rename(missing + ".away", missing);
    expectShown(window, step + ": after the error box");
}

const Topic& firstTopicOf(int number) {
    for (const Topic& topic : everyTopic())
        if (topic.window == number)
            return topic;
    std::abort();
}

void closeSection(TForm& window) {
    xdotool({"windowactivate", "--sync", idOf(window)});
    pressIn(window, "alt+F4");
    waitFor([&] { return !window.isVisible(); }, window.windowTitle() + " closed");
}

void sectionsFromMainWindow() {
    // The state-symbols window after two others is the order in which it once stayed black.
    for (const int number : {2, 3, 5, 4}) {
        const QString step = QString("main window's button %1").arg(number - 1);
        showFromMainWindow(number, step);
        aboutBoxOver(section(number), step);
    }
}

void errorBoxes() {
    for (const int number : {2, 3, 4, 5}) {
        TForm& window = section(number);
        const Topic& topic = firstTopicOf(number);
        showFromMainWindow(number, "before a missing file");
        errorBoxOver(window, topic, topic.text, "a missing text");
        if (!topic.picture.isEmpty())
            errorBoxOver(window, topic, topic.picture, "a missing picture");
        clickTopic(window, topic);
        expectShown(window, "a topic loaded");
    }
}

void sectionsFromMenus() {
    for (const int number : {2, 3, 4, 5})
        closeSection(section(number));
    bringMainWindowForward("every section window closed");
    showFromMainWindow(2, "one window open");
    // Each window opens the next from its menu, until all four are open, and the last opens
    // the first again.
    const int order[] = {2, 3, 5, 4, 2};
    for (size_t step = 1; step < std::size(order); ++step) {
        showFromMenu(section(order[step - 1]), order[step], QString("menu step %1").arg(step));
        aboutBoxOver(section(order[step]), "from a menu");
    }
}

void minimisedAndBack() {
    TForm& window = section(3);
    xdotool({"windowminimize", "--sync", idOf(window)});
    waitFor([&] { return window.isMinimized() || !window.isActiveWindow(); },
            "the military-actions window minimised");
    showFromMainWindow(3, "minimised and brought back");
}

void walk(const QStringList& leftOut) {
    QStringList startUpBoxes;
    for (const QString& file : leftOut)
        startUpBoxes << "Cannot open file " + file + ".";
    expect(boxes->everySeen() == startUpBoxes, "start-up: the error boxes of the files left out (" +
                                                   boxes->everySeen().join(" ") + ")");
    if (waitFor([] { return Form1->isActiveWindow(); }, "the main window active"))
        expectOnScreen(*Form1, "start-up: the main window");
    sectionsFromMainWindow();
    errorBoxes();
    sectionsFromMenus();
    minimisedAndBack();
    Form1->close();
}

void copyContent(const QString& from) {
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + name, name);
}

} // namespace

int main(int argumentCount, char* arguments[]) {
    if (argumentCount < 2) {
        std::fprintf(stderr, "usage: tst_on_screen CONTENT_DIRECTORY [FILE...]\n");
        return 2;
    }
    const QString bundled = QFileInfo(QString::fromLocal8Bit(arguments[1])).absoluteFilePath();
    failedComparisons = QDir::current().absoluteFilePath("on-screen");
    const ContentDirectory content;
    copyContent(bundled);
    QStringList leftOut;
    for (int file = 2; file < argumentCount; ++file)
        leftOut << QString::fromLocal8Bit(arguments[file]);
    for (const QString& file : leftOut)
        QFile::remove(file);
    std::unique_ptr<MessageBoxWatch> watch;
    const int status = runViewer(arguments[0], [&] {
        // Made with the toolkit, before the windows are, so that it sees start-up's boxes too.
        watch = std::make_unique<MessageBoxWatch>();
        boxes = watch.get();
        boxes->expectBox("start-up");
        // The walk begins once start-up has shown the main window, outside every box's loop.
        auto* start = new QTimer(watch.get());
        QObject::connect(start, &QTimer::timeout, [start, &leftOut] {
            if (!Form1 || !Form1->isVisible())
                return;
            start->stop();
            walk(leftOut);
        });
        start->start(50);
    });
    watch.reset();
    expect(status == 0, "the program ends with status 0");
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
