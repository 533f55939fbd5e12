#include "content/picture_file.h"
#include "content/windows1251.h"
#include "normalized_text.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

// Line breaks, the picture extension rule and the Windows-1251 table.
class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void lineBreaks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("normalized");
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF CR gives an empty line")
            << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("mixed") << QByteArray("1\r2\n3\r\n4") << QByteArray("1\r\n2\r\n3\r\n4");
        QTest::newRow("CR at the very end") << QByteArray("a\r") << QByteArray("a\r\n");
        QTest::newRow("NUL copied") << QByteArray("a\0\nb", 4) << QByteArray("a\0\r\nb", 5);
        QTest::newRow("no break") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    // A load's decoding follows the rule, and so does the plain form the other cases check it by.
    void lineBreaks() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, normalized);
        QCOMPARE(decodeWindows1251Lines(text.toStdString()), QString::fromLatin1(normalized));
        QCOMPARE(QByteArray::fromStdString(normalizeLineBreaks(text.toStdString())), normalized);
    }

    void extension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("bmp") << "Russia.bmp"
                             << "bmp";
        QTest::newRow("case kept") << "Flag.BMP"
                                   << "BMP";
        QTest::newRow("last full stop") << "a.b.ico"
                                        << "ico";
        QTest::newRow("none") << "Russia"
                              << "";
        QTest::newRow("trailing full stop") << "Russia."
                                            << "";
        QTest::newRow("backslash after full stop") << "a.b\\c"
                                                   << "";
        QTest::newRow("colon after full stop") << "a.b:c"
                                               << "";
    }
    void extension() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(QString::fromStdString(pictureExtension(name.toStdString())), extension);
    }

    // Every byte decodes as the standard table has it, taken from another implementation of it.
    void windows1251Table() {
        QFile file(WINDOWS1251_TABLE);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split(' ');
            QCOMPARE(fields.size(), 2);
            bool byteRead = false;
            bool characterRead = false;
            const std::string byte(1, static_cast<char>(fields[0].toUInt(&byteRead, 16)));
            const char16_t character = fields[1].toUShort(&characterRead, 16);
            QVERIFY2(byteRead && characterRead, line.constData());
            QCOMPARE(rows, static_cast<unsigned char>(byte[0]));
            const bool lineBreak = byte == "\r" || byte == "\n";
            QCOMPARE(decodeWindows1251Lines(byte), lineBreak ? "\r\n" : QString(QChar(character)));
            ++rows;
        }
        QCOMPARE(rows, 256);
    }

    // Decoding with the line breaks made CR LF gives what the toolkit's decoder gives of the text
    // with its line breaks made CR LF beforehand: for every kind of break at every place of a
    // line, among letters, ASCII and the other bytes, and at the very end.
    void decodeLinesIsNormalizeThenDecode_data() {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("lone LF") << QByteArray("\n");
        QTest::newRow("lone CR") << QByteArray("\r");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
        QTest::newRow("CR LF LF") << QByteArray("\r\n\n");
        QTest::newRow("LF CR LF CR") << QByteArray("\n\r\n\r");
        QTest::newRow("none") << QByteArray();
    }
    void decodeLinesIsNormalizeThenDecode() {
        QFETCH(QByteArray, lineBreak);
        QByteArray line;
        for (int i = 0; i < 70; ++i)
            line += static_cast<char>(i % 7 == 3 ? 0x80 + i : i % 5 == 0 ? 'a' + i % 26 : 0xc0 + i);
        for (int at = 0; at <= line.size(); ++at) {
            const std::string text = (line.left(at) + lineBreak + line.mid(at)).toStdString();
            QStringDecoder toolkit("windows-1251");
            QCOMPARE(decodeWindows1251Lines(text),
                     QString(toolkit.decode(QByteArray::fromStdString(normalizeLineBreaks(text)))));
        }
    }

    void decodeLinesOfManyLoneBreaks() {
        const std::string text(1000, '\n');
        QCOMPARE(decodeWindows1251Lines(text), QString("\r\n").repeated(1000));
    }
};

QTEST_APPLESS_MAIN(TextRulesTest)
#include "tst_text_rules.moc"
