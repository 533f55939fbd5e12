#include "shell/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSet>
#include <QTest>

// The program icon built into the program, and the copies made from its source for the desktop
// and for Windows: they must show the same pixels, or a copy was not made again after a change.
class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void isThirtyTwoPixelsInSixteenColoursAtMost() {
        const QImage icon = programIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    }

    void copiesMatchTheSource_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop") << "rossiya.png";
        QTest::newRow("Windows") << "rossiya.ico";
    }
    void copiesMatchTheSource() {
        QFETCH(QString, file);
        const QImage copy(QStringLiteral(ROSSIYA_DESKTOP_DIR "/") + file);
        QVERIFY2(!copy.isNull(), qPrintable(file));
        const QImage expected = programIcon().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(copy.convertToFormat(QImage::Format_ARGB32), expected);
    }

    void windowsGetTheIconAndTheDesktopEntry() {
        presentToDesktop();
        const QImage shown = QGuiApplication::windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 programIcon().convertToFormat(QImage::Format_ARGB32));
        // The name must be the installed entry's, or the desktop ties the windows to no entry.
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", QString(ROSSIYA_DESKTOP_ENTRY));
    }
};

QTEST_MAIN(ProgramIconTest)
#include "tst_program_icon.moc"
