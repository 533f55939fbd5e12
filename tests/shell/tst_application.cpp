#include "modal_boxes.h"
#include "shell/application.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Windows made for the test: each records the order of its construction, creation handler and
// destruction, and can be told to fail in any of them.
std::vector<QString> events;

struct Plan {
    bool constructionFails = false;
    bool creationHandlerFails = false;
};
Plan plan;

class RecordingWindow : public QWidget {
public:
    explicit RecordingWindow(QString name) : m_name(std::move(name)) {
        events.push_back(m_name + " constructed");
        if (plan.constructionFails)
            throw EInvalidOperation("construction of " + m_name.toStdString() + " failed");
    }
    ~RecordingWindow() override { events.push_back(m_name + " destroyed"); }

    void DoCreate() {
        events.push_back(m_name + " created");
        if (plan.creationHandlerFails)
            throw EFOpenError("Cannot open file " + m_name.toStdString() + ".bmp");
    }

private:
    QString m_name;
};

struct FirstWindow : RecordingWindow {
    FirstWindow() : RecordingWindow("first") {}
};
struct SecondWindow : RecordingWindow {
    SecondWindow() : RecordingWindow("second") {}
};

FirstWindow* First = nullptr;
SecondWindow* Second = nullptr;

} // namespace

// The application object: creating windows, routing failures, and the order of the end.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        events.clear();
        plan = {};
    }

    void windowsLiveFromCreationToShutdownInReverse() {
        {
            TApplication application("Rossiya");
            application.CreateForm(First);
            application.CreateForm(Second);
            QCOMPARE(application.MainForm(), First);
            QVERIFY(First->isHidden() && Second->isHidden());
        }
        QCOMPARE(events,
                 (std::vector<QString>{"first constructed", "first created", "second constructed",
                                       "second created", "second destroyed", "first destroyed"}));
        QVERIFY(!First && !Second);
    }

    void failedCreationHandlerIsShownAndCreationGoesOn() {
        plan.creationHandlerFails = true;
        TApplication application("Rossiya");
        const ModalBoxes boxes;
        application.CreateForm(First);
        QCOMPARE(boxes.texts(), QStringList{"Cannot open file first.bmp."});
        QCOMPARE(boxes.shown().front().caption, QString("Rossiya"));
        // Shown before any window, it belongs to none.
        QCOMPARE(boxes.shown().front().over, nullptr);
        QCOMPARE(application.MainForm(), First);
    }

    void failedConstructionEmptiesTheReferenceAndPassesOn() {
        TApplication application("Rossiya");
        application.CreateForm(First);
        plan.constructionFails = true;
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, application.CreateForm(Second));
        QVERIFY(!Second);
        QCOMPARE(application.MainForm(), First);
    }

    void centralHandlerRoutesByKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("Exception shown with its full stop")
            << 0 << QStringList{"Bitmap image is not valid."};
        QTest::newRow("EAbort passes silently") << 1 << QStringList();
        QTest::newRow("anything else gives a box without text") << 2 << QStringList{""};
    }
    void centralHandlerRoutesByKind() {
        QFETCH(int, kind);
        QFETCH(QStringList, boxes);
        TApplication application("Rossiya");
        const ModalBoxes shown;
        application.Guard([kind] {
            if (kind == 0)
                throw EInvalidGraphic("Bitmap image is not valid");
            if (kind == 1)
                throw EAbort("silent");
            throw std::runtime_error("not one of ours");
        });
        QCOMPARE(shown.texts(), boxes);
    }

    void centralHandlerEndsAPressInProgress() {
        TApplication application("Rossiya");
        const ModalBoxes shown;
        QWidget window;
        window.show();
        window.grabMouse();
        application.Guard([] { throw EReadError("Stream read error"); });
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void errorBoxBlocksTheWindowsAndGivesActivationBack() {
        TApplication application("Rossiya");
        QWidget window;
        QPushButton button("press", &window);
        int presses = 0;
        connect(&button, &QPushButton::clicked, [&] { ++presses; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ModalBoxes boxes;
        // Through the window system, as a user's click arrives.
        boxes.whileShown([&] {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              button.geometry().center());
        });
        application.Guard([] { throw EFOpenError("Cannot open file 1.2.txt"); });
        QCOMPARE(boxes.texts(), QStringList{"Cannot open file 1.2.txt."});
        QCOMPARE(presses, 0);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    void terminateReturnsAtOnceAndEndsTheLoop() {
        TApplication application("Rossiya");
        application.CreateForm(First);
        bool returned = false;
        QTimer::singleShot(0, [&] {
            Application->Terminate();
            returned = true;
        });
        application.Run();
        QVERIFY(returned);
    }

    void runWithoutMainWindowReturnsAtOnce() {
        TApplication application("Rossiya");
        application.Run();
        QCOMPARE(application.MainForm(), nullptr);
    }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
