#include "program/session_platform.h"

#include <QTest>

// The toolkit's platform the viewer picks for its session, from the session's displays.
class SessionPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void chosenPlatform_data() {
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("Wayland with XWayland: X, else Wayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone: the toolkit's own")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("X alone: the toolkit's own")
            << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
        QTest::newRow("the user's Wayland stands")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        QTest::newRow("the user's X stands")
            << QByteArray("xcb") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        QTest::newRow("the user's list stands")
            << QByteArray("wayland;xcb") << QByteArray("wayland-0") << QByteArray(":0")
            << QByteArray();
        QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }
    void chosenPlatform() {
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, chosen);
        QCOMPARE(::chosenPlatform({asked, wayland, x}), chosen);
    }
};

QTEST_GUILESS_MAIN(SessionPlatformTest)
#include "tst_session_platform.moc"
