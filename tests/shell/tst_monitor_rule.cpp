#include "shell/monitor_rule.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// The monitor rule: a frame that runs past the work area's right or bottom edge is pulled left
// and up onto it, never above or left of it; a frame that fits stays where it is. A box stands
// in the middle of the area.
class MonitorRuleTest : public QObject {
    Q_OBJECT

private slots:
    void corner_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("corner");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("fits") << QRect(533, 249, 691, 519) << laptop << QPoint(533, 249);
        QTest::newRow("touches both edges")
            << QRect(675, 249, 691, 519) << laptop << QPoint(675, 249);
        QTest::newRow("past the bottom") << QRect(533, 249, 691, 542) << laptop << QPoint(533, 226);
        QTest::newRow("past the right") << QRect(261, 100, 1147, 651) << laptop << QPoint(219, 100);
        QTest::newRow("past both") << QRect(261, 226, 1147, 651) << laptop << QPoint(219, 117);
        QTest::newRow("taller than the area")
            << QRect(100, 300, 600, 900) << laptop << QPoint(100, 0);
        QTest::newRow("wider than the area")
            << QRect(300, 10, 1500, 300) << laptop << QPoint(0, 10);
        QTest::newRow("above and left of the area")
            << QRect(-40, -20, 300, 200) << QRect(0, 24, 1366, 744) << QPoint(0, 24);
        QTest::newRow("second monitor")
            << QRect(3000, 900, 1147, 651) << QRect(1920, 0, 1920, 1080) << QPoint(2693, 429);
    }

    void corner() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, corner);
        QCOMPARE(cornerOnArea(frame, area), corner);
    }

    void centredCorner_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("about box") << QSize(195, 93) << QRect(0, 0, 1366, 768) << QPoint(585, 337);
        QTest::newRow("below a panel")
            << QSize(200, 100) << QRect(0, 24, 1366, 744) << QPoint(583, 346);
        QTest::newRow("second monitor")
            << QSize(251, 105) << QRect(1920, 0, 1920, 1080) << QPoint(2754, 487);
        QTest::newRow("taller than the area")
            << QSize(300, 900) << QRect(0, 0, 1366, 768) << QPoint(533, 0);
        QTest::newRow("wider than the area")
            << QSize(1500, 100) << QRect(0, 0, 1366, 768) << QPoint(0, 334);
    }

    void centredCorner() {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, corner);
        QCOMPARE(centredCornerOnArea(frame, area), corner);
    }

    // A frame the server places by device pixels, judged in the program's: one device pixel past
    // the screen's edge at 150 % is past it, and the rule pulls the frame back.
    void deviceFrame_data() {
        QTest::addColumn<QRect>("device");
        QTest::addColumn<QPoint>("screenCorner");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("program");
        QTest::newRow("whole pixels")
            << QRect(210, 120, 1710, 960) << QPoint(0, 0) << 1.5 << QRect(140, 80, 1140, 640);
        QTest::newRow("a device pixel past the bottom")
            << QRect(210, 122, 1710, 960) << QPoint(0, 0) << 1.5 << QRect(140, 81, 1140, 641);
        QTest::newRow("starting between pixels")
            << QRect(211, 121, 1709, 959) << QPoint(0, 0) << 1.5 << QRect(140, 80, 1140, 640);
        QTest::newRow("at 100 %") << QRect(533, 249, 691, 519) << QPoint(0, 0) << 1.0
                                  << QRect(533, 249, 691, 519);
        QTest::newRow("second monitor")
            << QRect(1923, 3, 300, 150) << QPoint(1920, 0) << 2.0 << QRect(1921, 1, 151, 76);
    }

    void deviceFrame() {
        QFETCH(QRect, device);
        QFETCH(QPoint, screenCorner);
        QFETCH(qreal, ratio);
        QFETCH(QRect, program);
        QCOMPARE(inProgramPixels(device, screenCorner, ratio), program);
    }

    void aFramePastTheEdgeByADevicePixelIsPulledBack() {
        const QRect frame = inProgramPixels(QRect(210, 122, 1710, 959), QPoint(0, 0), 1.5);
        QCOMPARE(cornerOnArea(frame, QRect(0, 0, 1280, 720)), QPoint(140, 80));
    }

    // A window put partly off the screen is whole on it once shown.
    void aShownWindowLiesOnTheScreen() {
        QWidget window;
        window.resize(689, 521);
        window.move(1500, 900);
        window.winId();
        keepOnMonitorWhenMapped(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QRect area = window.screen()->availableGeometry();
        QTRY_VERIFY(area.contains(window.frameGeometry()));
        QCOMPARE(window.frameGeometry().right(), area.right());
        QCOMPARE(window.frameGeometry().bottom(), area.bottom());
    }
};

QTEST_MAIN(MonitorRuleTest)
#include "tst_monitor_rule.moc"
