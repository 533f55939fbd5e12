#include "content/line_breaks.h"
#include "content/picture_file.h"
#include "content/windows1251.h"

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
    void lineBreaks() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, normalized);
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

    // The standard table, written out independently: 0x80..0xBF, then А..я from 0xC0 on.
    void windows1251Table() {
        static constexpr char16_t upperHalf[64] = {
            0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
            0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
            0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
            0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
            0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
        std::string all;
        for (int byte = 0; byte < 256; ++byte)
            all += static_cast<char>(byte);
        const QString decoded = decodeWindows1251(all);
        QCOMPARE(decoded.size(), 256);
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t expected = byte < 0x80   ? char16_t(byte)
                                      : byte < 0xC0 ? upperHalf[byte - 0x80]
                                                    : char16_t(0x0410 + byte - 0xC0);
            QCOMPARE(decoded.at(byte).unicode(), expected);
        }
    }

    // Our decoder takes sixteen bytes at a time while more are left, the rest one by one; every
    // byte at every place of either decodes as the toolkit's own Windows-1251 decoder has it.
    void windows1251AgreesWithToolkit_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("no more than a block") << 16;
        QTest::newRow("a block and a byte") << 17;
        QTest::newRow("blocks and a remainder") << 53;
    }
    void windows1251AgreesWithToolkit() {
        QFETCH(int, length);
        for (int first = 0; first < 256; ++first) {
            QByteArray text;
            for (int i = 0; i < length; ++i)
                text += static_cast<char>(first + i);
            QStringDecoder toolkit("windows-1251");
            QVERIFY(toolkit.isValid());
            QCOMPARE(decodeWindows1251(text.toStdString()), QString(toolkit.decode(text)));
        }
    }

    // Decoding with the line breaks made CR LF, in one pass, gives what the two steps give: for
    // every kind of break at every place of a line longer than the blocks decoding takes at
    // once, among letters, ASCII and the other bytes, and at the very end.
    void decodeLinesIsNormalizeThenDecode_data() {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("lone LF") << QByteArray("\n");
        QTest::newRow("lone CR") << QByteArray("\r");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
        QTest::newRow("none") << QByteArray();
    }
    void decodeLinesIsNormalizeThenDecode() {
        QFETCH(QByteArray, lineBreak);
        QByteArray line;
        for (int i = 0; i < 70; ++i)
            line += static_cast<char>(i % 7 == 3 ? 0x80 + i : i % 5 == 0 ? 'a' + i % 26 : 0xc0 + i);
        for (int at = 0; at <= line.size(); ++at) {
            const std::string text = (line.left(at) + lineBreak + line.mid(at)).toStdString();
            QCOMPARE(decodeWindows1251Lines(text), decodeWindows1251(normalizeLineBreaks(text)));
        }
    }

    void decodeLinesOfManyLoneBreaks() {
        const std::string text(1000, '\n');
        QCOMPARE(decodeWindows1251Lines(text), QString("\r\n").repeated(1000));
    }
};

QTEST_APPLESS_MAIN(TextRulesTest)
#include "tst_text_rules.moc"
