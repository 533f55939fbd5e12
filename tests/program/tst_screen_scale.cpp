#include "program/largest_window.h"
#include "program/screen_scale.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

Q_DECLARE_METATYPE(Screens)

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

    // What Qt is told for a set of screens and the largest window, 1175 x 680 at 100 %.
    void heldScreenFactors_data() {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QByteArray>("factors");
        const QSize small(1366, 768);
        const QSize fullHd(1920, 1080);
        const QSize ultraHd(3840, 2160);
        QTest::newRow("100 %, nothing held") << Screens{{{"A", 1, small}}, 1} << QByteArray();
        QTest::newRow("200 %, fits") << Screens{{{"A", 2, ultraHd}}, 1} << QByteArray();
        QTest::newRow("200 % on full HD") << Screens{{{"A", 2, fullHd}}, 1} << QByteArray("A=1.5");
        QTest::newRow("one of two held, the other named as it is")
            << Screens{{{"A", 2, ultraHd}, {"B", 2, fullHd}}, 1} << QByteArray("A=2;B=1.5");
        QTest::newRow("the user's global factor taken out of each screen's")
            << Screens{{{"A", 2, fullHd}}, 2} << QByteArray("A=0.75");
        QTest::newRow("every screen down to 100 %")
            << Screens{{{"A", 2, small}, {"B", 1.5, small}}, 1} << QByteArray("A=1;B=1");
        QTest::newRow("one screen down to 100 %, one at 100 % already")
            << Screens{{{"A", 2, small}, {"B", 1, small}}, 1} << QByteArray("A=1;B=1");
        QTest::newRow("down to 100 % against the user's global factor")
            << Screens{{{"A", 2, small}}, 2} << QByteArray("A=0.5");
    }
    void heldScreenFactors() {
        QFETCH(Screens, screens);
        QFETCH(QByteArray, factors);
        QCOMPARE(::heldScreenFactors(screens, QSize(1175, 680)).value_or(QByteArray()), factors);
    }

    // The offscreen screen is 1920 x 1080 device pixels; run once at 100 % and once with a global
    // factor of 2, which the held factor must allow for.
    void heldScreenFactorsOfTheRunningToolkit() {
        const qreal factor = QGuiApplication::primaryScreen()->devicePixelRatio();
        const Screens screens = runningScreens();
        QCOMPARE(screens.screens.size(), std::size_t(1));
        QCOMPARE(screens.screens.front().name, QString("offscreen"));
        QCOMPARE(screens.screens.front().factor, factor);
        QCOMPARE(screens.screens.front().workArea, QSize(1920, 1080));
        QCOMPARE(screens.userFactor, factor);
        const std::optional<QByteArray> held = ::heldScreenFactors(screens, largestWindow());
        if (factor == 1) {
            QVERIFY(!anyScreenScaled(screens));
            QVERIFY(!held);
            return;
        }
        QCOMPARE(factor, 2.0);
        QVERIFY(anyScreenScaled(screens));
        QVERIFY(held);
        QCOMPARE(*held, QByteArray("offscreen=0.75"));
    }
};

QTEST_MAIN(ScreenScaleTest)
#include "tst_screen_scale.moc"
