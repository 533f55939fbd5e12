#include "content_directory.h"
#include "controls/timage.h"
#include "controls/tmemo.h"
#include "controls/tmemo_strings.h"
#include "controls/tpicture.h"
#include "failure_of.h"
#include "failures/exceptions.h"
#include "windows1251_text.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Text and picture loading into the controls that show them, on real files.
class LoadingTest : public QObject {
    Q_OBJECT

private slots:
    void textReachesThePane_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF") << windows1251("Флаг\r\nГерб") << "Флаг\r\nГерб";
        QTest::newRow("lone LF, same lines") << windows1251("Флаг\nГерб") << "Флаг\r\nГерб";
        QTest::newRow("lone CR, same lines") << windows1251("Флаг\rГерб") << "Флаг\r\nГерб";
        QTest::newRow("LF CR, an empty line between") << windows1251("a\n\rb") << "a\r\n\r\nb";
        QTest::newRow("NUL ends what is shown") << QByteArray("before\0after", 12) << "before";
        QTest::newRow("UTF-8 shown as its bytes")
            << QByteArray("\xef\xbb\xbf\xd0\xaf") << QString::fromUtf8("п»їРЇ");
        QTest::newRow("empty file empties the pane") << QByteArray() << "";
    }
    void textReachesThePane() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const ContentDirectory content;
        content.write("1.3.txt", bytes);
        TMemo memo;
        memo.setPlainText("earlier");
        memo.Lines->LoadFromFile("1.3.txt");
        QCOMPARE(memo.Text(), shown);
        QCOMPARE(memo.textCursor().position(), 0);
    }

    void failedTextLoadKeepsThePane_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "1.10.txt"
                                 << "Cannot open file 1.10.txt";
        QTest::newRow("a directory of that name") << "folder"
                                                  << "Cannot open file folder";
        QTest::newRow("a name with a directory is taken as it is")
            << "folder/1.2.txt"
            << "Cannot open file folder/1.2.txt";
    }
    void failedTextLoadKeepsThePane() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const ContentDirectory content;
        QVERIFY(QDir(content.path()).mkdir("folder"));
        TMemo memo;
        memo.setPlainText("kept");
        QCOMPARE(failureOf([&] { memo.Lines->LoadFromFile(name.toStdString()); }), message);
        QCOMPARE(memo.Text(), QString("kept"));
    }

    // Content made on Windows names its files in any letter case.
    void nameMatchedIgnoringCaseOnlyWhenAbsent() {
        const ContentDirectory content;
        content.write("FLAG.TXT", "upper");
        TMemo memo;
        memo.Lines->LoadFromFile("Flag.txt");
        QCOMPARE(memo.Text(), QString("upper"));
        content.write("Flag.txt", "exact");
        memo.Lines->LoadFromFile("Flag.txt");
        QCOMPARE(memo.Text(), QString("exact"));
    }

    void pictureFailuresKeepTheOldPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "7.bmp" << QByteArray() << "Cannot open file 7.bmp";
        QTest::newRow("too short") << "7.bmp" << QByteArray("BM\0\0", 4) << "Stream read error";
        QTest::newRow("another format")
            << "7.bmp" << QByteArray("GIF89a, not a bitmap") << "Bitmap image is not valid";
        QTest::newRow("unknown extension, file never opened")
            << "7.Gif" << QByteArray() << "Unknown picture file extension (.Gif)";
        QTest::newRow("no extension")
            << "Flag" << QByteArray() << "Unknown picture file extension (.)";
    }
    void pictureFailuresKeepTheOldPicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const ContentDirectory content;
        content.writePicture("6.bmp", solidPicture(3, 2, qRgb(0, 0, 255)));
        if (!bytes.isEmpty())
            content.write(name, bytes);
        TImage image;
        image.Picture->LoadFromFile("6.bmp");
        QCOMPARE(failureOf([&] { image.Picture->LoadFromFile(name.toStdString()); }), message);
        QCOMPARE(image.Picture->Graphic().size(), QSize(3, 2));
    }

    void emptyPictureFileEmptiesTheBox() {
        const ContentDirectory content;
        content.writePicture("6.bmp", solidPicture(3, 2, qRgb(0, 0, 255)));
        content.write("5.bmp", "");
        TImage image;
        image.Picture->LoadFromFile("6.bmp");
        image.Picture->LoadFromFile("5.bmp");
        QVERIFY(image.Picture->Graphic().isNull());
    }

    void textOverCapacityRefusedBeforeReading() {
        const ContentDirectory content;
        content.write("1.2.txt", "");
        QVERIFY(QFile::resize("1.2.txt", qint64(kPaneCapacity.bytes) + 1));
        TMemo memo;
        memo.setPlainText("kept");
        QCOMPARE(failureOf([&] { memo.Lines->LoadFromFile("1.2.txt"); }),
                 QString("Text exceeds memo capacity"));
        QCOMPARE(memo.Text(), QString("kept"));
    }
};

QTEST_MAIN(LoadingTest)
#include "tst_loading.moc"
