#include "program/dense_screens.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <optional>

namespace {

// An offscreen screen of that size in device pixels and density, as the platform's own.
QByteArray screenConfiguration(QSize size, int dpi) {
    return QString(R"({ "screens": [ { "name": "offscreen", "x": 0, "y": 0, "width": %1,
                       "height": %2, "logicalDpi": %3 } ] })")
        .arg(size.width())
        .arg(size.height())
        .arg(dpi)
        .toUtf8();
}

// The variable set to the value, or unset where the value is empty.
void putInEnvironment(const char* variable, const QByteArray& value) {
    if (value.isEmpty())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

} // namespace

// Start-up's side of holding a dense screen: how often the toolkit is started again, and the
// factor the windows then get. Each case starts a toolkit of its own on a screen of its own.
class DenseScreensTest : public QObject {
    Q_OBJECT

private slots:
    void holds_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QByteArray>("userFactor");
        QTest::addColumn<QByteArray>("userScreenFactors");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<qreal>("factor");
        const QByteArray none;
        QTest::newRow("100 %") << QSize(1024, 600) << 96 << none << none << 0 << 1.0;
        QTest::newRow("200 %, the windows fit")
            << QSize(3840, 2160) << 192 << none << none << 0 << 2.0;
        QTest::newRow("200 % on full HD") << QSize(1920, 1080) << 192 << none << none << 1 << 1.5;
        QTest::newRow("200 % down to 100 %") << QSize(1366, 768) << 192 << none << none << 1 << 1.0;
        // The client areas fit at 200 %; with the menu bars above them the windows do not.
        QTest::newRow("held by the menu bars alone")
            << QSize(2400, 1340) << 192 << none << none << 1 << 1.75;
        QTest::newRow("held further by the menu bars")
            << QSize(2400, 1000) << 192 << none << none << 2 << 1.25;
        QTest::newRow("held down to 100 % by the menu bars")
            << QSize(2400, 840) << 192 << none << none << 2 << 1.0;
        QTest::newRow("the user's global factor")
            << QSize(1920, 1080) << 96 << QByteArray("2") << none << 1 << 1.5;
        QTest::newRow("the user's global factor, held further by the menu bars")
            << QSize(2400, 1000) << 96 << QByteArray("2") << none << 2 << 1.25;
        QTest::newRow("the user's global factor down to 100 %")
            << QSize(1366, 768) << 96 << QByteArray("2") << none << 1 << 1.0;
        QTest::newRow("the user's factor per screen, where it fits, stands")
            << QSize(3840, 2160) << 96 << none << QByteArray("offscreen=2") << 0 << 2.0;
        QTest::newRow("the user's factor per screen, held")
            << QSize(1920, 1080) << 96 << none << QByteArray("offscreen=2") << 1 << 1.5;
        QTest::newRow("the user's factor per screen, down to 100 %")
            << QSize(1366, 768) << 96 << none << QByteArray("offscreen=2") << 1 << 1.0;
        QTest::newRow("the user's factor per screen in place of a dense screen's, held")
            << QSize(1366, 768) << 192 << none << QByteArray("offscreen=1.5") << 1 << 1.0;
        QTest::newRow("the user's bare factor for the first screen, held")
            << QSize(1920, 1080) << 96 << none << QByteArray("2") << 1 << 1.5;
    }
    void holds() {
        QFETCH(QSize, screen);
        QFETCH(int, dpi);
        QFETCH(QByteArray, userFactor);
        QFETCH(QByteArray, userScreenFactors);
        QFETCH(int, restarts);
        QFETCH(qreal, factor);
        QTemporaryFile configuration;
        QVERIFY(configuration.open());
        configuration.write(screenConfiguration(screen, dpi));
        configuration.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toUtf8());
        putInEnvironment("QT_SCALE_FACTOR", userFactor);
        putInEnvironment("QT_SCREEN_SCALE_FACTORS", userScreenFactors);
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");

        int argumentCount = 1;
        char name[] = "tst_dense_screens";
        char* arguments[] = {name, nullptr};
        std::optional<QApplication> toolkit(std::in_place, argumentCount, arguments);
        int started = 0;
        holdDenseScreens([&] {
            toolkit.reset();
            toolkit.emplace(argumentCount, arguments);
            ++started;
        });
        QCOMPARE(started, restarts);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), factor);
    }
};

QTEST_APPLESS_MAIN(DenseScreensTest)
#include "tst_dense_screens.moc"
