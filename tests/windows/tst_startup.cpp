#include "controls/tmemo.h"
#include "program.h"
#include "program/entry_routine.h"
#include "window_parts.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QTest>

// Start-up on a content directory, through the real entry routine: which boxes come up, in
// which order, and what the main window shows afterwards.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startup_data() {
        QTest::addColumn<QByteArray>("russia");
        QTest::addColumn<bool>("openingText");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("pictureShown");
        QTest::newRow("all present") << QByteArray("picture") << true << QStringList() << true;
        QTest::newRow("picture missing")
            << QByteArray() << true << QStringList{"Cannot open file Russia.bmp."} << false;
        QTest::newRow("picture not a bitmap") << QByteArray("GIF89a not a bitmap") << true
                                              << QStringList{"Bitmap image is not valid."} << false;
        QTest::newRow("both missing, picture first")
            << QByteArray() << false
            << QStringList{"Cannot open file Russia.bmp.", "Cannot open file 1.1.txt."} << false;
    }
    void startup() {
        QFETCH(QByteArray, russia);
        QFETCH(bool, openingText);
        QFETCH(QStringList, boxes);
        QFETCH(bool, pictureShown);

        Program program;
        const ContentDirectory& content = program.content;
        if (russia == "picture")
            content.writePicture("Russia.bmp", solidPicture(40, 30, qRgb(200, 0, 0)));
        else if (!russia.isEmpty())
            content.write("Russia.bmp", russia);
        if (openingText)
            content.write("1.1.txt", "\xcf\xf0\xe8\xe2\xe5\xf2\r\n");

        const ModalBoxes& shown = program.boxes;
        bool mainWindowShown = false;
        bool pictureLoaded = false;
        QString openingPane;
        program.boxes.whenIdle([&] {
            mainWindowShown = Form1->isVisible() && !Form2->isVisible();
            pictureLoaded = !pictureOf(Form1).isNull();
            openingPane = paneOf(Form2)->Text();
            Form1->close();
        });

        QCOMPARE(EntryRoutine(), 0);

        QCOMPARE(shown.texts(), boxes);
        for (const ModalBoxes::Shown& box : shown.shown()) {
            QCOMPARE(box.caption, QString("Rossiya"));
            QVERIFY(box.errorIcon);
        }
        QVERIFY(mainWindowShown);
        QCOMPARE(pictureLoaded, pictureShown);
        QCOMPARE(openingPane, openingText ? QString("Привет\r\n") : QString());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
