#include "shell/application_title.h"
#include "shell/full_stop.h"

#include <QTest>

// The text rules of the shell: the application title and the error box's full stop.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void title_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/Rossiya"
                                    << "Rossiya";
        QTest::newRow("upper case lowered after the first") << "/opt/READER.EXE"
                                                            << "Reader";
        QTest::newRow("lower case kept") << "/opt/reader.exe"
                                         << "reader";
        QTest::newRow("cut at the first full stop") << "/x/my.viewer.exe"
                                                    << "my";
        QTest::newRow("full stop in a directory is not a cut") << "/a.b/Viewer"
                                                               << "Viewer";
        QTest::newRow("backslash ends a directory too") << "/x/dir\\Name.exe"
                                                        << "Name";
        QTest::newRow("Cyrillic lowered") << "/x/РОССИЯ"
                                          << "Россия";
        QTest::newRow("name without directory") << "Rossiya"
                                                << "Rossiya";
        QTest::newRow("leading full stop leaves nothing") << "/x/.hidden"
                                                          << "";
    }
    void title() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    void fullStop_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("letter") << QByteArray("Cannot open file 1.3.txt")
                                << QByteArray("Cannot open file 1.3.txt.");
        QTest::newRow("digit") << QByteArray("Code 5") << QByteArray("Code 5.");
        QTest::newRow("full stop") << QByteArray("Done.") << QByteArray("Done.");
        QTest::newRow("closing parenthesis") << QByteArray("(.xyz)") << QByteArray("(.xyz)");
        QTest::newRow("blank") << QByteArray("a ") << QByteArray("a ");
        QTest::newRow("line break") << QByteArray("a\r\n") << QByteArray("a\r\n");
        QTest::newRow("exclamation mark") << QByteArray("a!") << QByteArray("a!");
        QTest::newRow("comma") << QByteArray("a,") << QByteArray("a,");
        QTest::newRow("hyphen") << QByteArray("a-") << QByteArray("a-");
        QTest::newRow("slash sorts after the full stop") << QByteArray("a/") << QByteArray("a/.");
        QTest::newRow("byte above 0x7F is unsigned")
            << QByteArray("\xd1\x8f") << QByteArray("\xd1\x8f.");
        QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
    }
    void fullStop() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(withFullStop(message.toStdString())), shown);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "tst_rules.moc"
