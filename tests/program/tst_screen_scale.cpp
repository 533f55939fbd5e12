#include "program/largest_window.h"
#include "program/screen_scale.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// Holding a dense screen's scale down where the program's windows would not fit its work area.
class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    void heldFactor_data() {
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QSize>("workArea");
        QTest::addColumn<qreal>("held");
        QTest::newRow("100 %, fits") << 1.0 << QSize(1920, 1080) << 1.0;
        QTest::newRow("100 %, too small, never below") << 1.0 << QSize(1024, 600) << 1.0;
        QTest::newRow("125 %, fits") << 1.25 << QSize(1920, 1080) << 1.25;
        QTest::newRow("200 % on 3840 x 2160, fits") << 2.0 << QSize(3840, 2160) << 2.0;
        QTest::newRow("200 % on 1920 x 1080") << 2.0 << QSize(1920, 1080) << 1.5;
        QTest::newRow("200 % on 1366 x 768") << 2.0 << QSize(1366, 768) << 1.0;
        QTest::newRow("150 % on 1366 x 768") << 1.5 << QSize(1366, 768) << 1.0;
        QTest::newRow("300 % on 2560 x 1440") << 3.0 << QSize(2560, 1440) << 2.0;
        QTest::newRow("200 % beneath a panel") << 2.0 << QSize(1920, 1032) << 1.5;
    }
    void heldFactor() {
        QFETCH(qreal, factor);
        QFETCH(QSize, workArea);
        QFETCH(qreal, held);
        QCOMPARE(::heldFactor(factor, workArea, QSize(1175, 680)), held);
    }

    // The offscreen screen is 1920 x 1080 device pixels; run once at 100 % and once with a global
    // factor of 2, which the held factor must allow for.
    void heldScaleOfTheRunningToolkit() {
        const qreal factor = QGuiApplication::primaryScreen()->devicePixelRatio();
        const std::optional<ScaleSetting> held = heldScale(largestWindow());
        if (factor == 1) {
            QVERIFY(!anyScreenScaled());
            QVERIFY(!held);
            return;
        }
        QCOMPARE(factor, 2.0);
        QVERIFY(anyScreenScaled());
        QVERIFY(held);
        QCOMPARE(QByteArray(held->variable), QByteArray("QT_SCREEN_SCALE_FACTORS"));
        QCOMPARE(held->value, QByteArray("offscreen=0.75"));
    }

    // Where the screen comes down to 100 %, Qt would take a per-screen factor of 1 for none.
    void heldToOneByTheGlobalFactor() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1)
            QSKIP("needs a global factor of 2");
        const std::optional<ScaleSetting> held = heldScale(QSize(1700, 900));
        QVERIFY(held);
        QCOMPARE(QByteArray(held->variable), QByteArray("QT_SCALE_FACTOR"));
        QCOMPARE(held->value.toDouble(), 1.0);
    }
};

QTEST_MAIN(ScreenScaleTest)
#include "tst_screen_scale.moc"
