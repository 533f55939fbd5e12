#include "bitmap_file.h"
#include "content/bitmap_reader.h"
#include "content/byte_source.h"
#include "descriptor.h"
#include "failures/exceptions.h"

#include <QTemporaryFile>
#include <QTest>
#include <array>
#include <functional>
#include <malloc.h>
#include <typeinfo>
#include <vector>

namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 4;
constexpr QRgb kBlack = 0xff000000;

using ColourAt = std::function<QRgb(int x, int y)>;

QImage paint(int width, int height, const ColourAt& colourAt) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colourAt(x, y));
    return picture;
}

QString firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("%1x%2 instead of %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage shown = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1,%2) is %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// A picture's palette indices, a row a string, one hex digit a pixel.
QStringList indexRows(const QImage& picture) {
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x)
            row += QString::number(picture.pixelIndex(x, y), 16);
        rows.push_back(row);
    }
    return rows;
}

// QImage wants RGB32's top byte at 0xff and RGB555's top bit clear, whatever the file had there.
bool spareBitsFixed(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.format() == QImage::Format_RGB32 &&
                reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x] >> 24 != 0xff)
                return false;
            if (picture.format() == QImage::Format_RGB555 &&
                reinterpret_cast<const quint16*>(picture.constScanLine(y))[x] & 0x8000)
                return false;
        }
    }
    return true;
}

QImage readFrom(const QByteArray& bytes) {
    MemorySource source(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    return readBitmap(source);
}

QList<QRgb> paletteOf(int count) {
    QList<QRgb> palette;
    for (int i = 0; i < count; ++i)
        palette.push_back(qRgb(i * 37 % 256, 255 - i, i * 11 % 256));
    return palette;
}

int indexAt(int x, int y, int colours) {
    return (x * 29 + y * 71) % colours;
}

BitmapFile sizedFile() {
    BitmapFile file;
    file.width = kWidth;
    file.height = kHeight;
    return file;
}

QRgb colourAt(int x, int y) {
    return qRgb(x * 28, y * 60, 250 - x * 20 - y * 9);
}

BitmapFile indexedFile(std::uint32_t headerSize, int bitsPerPixel, bool topDown = false) {
    BitmapFile file = sizedFile();
    file.headerSize = headerSize;
    file.bitsPerPixel = bitsPerPixel;
    file.height = topDown ? -kHeight : kHeight;
    file.palette = paletteOf(1 << bitsPerPixel);
    file.pixels = packRows(
        kWidth, kHeight, bitsPerPixel,
        [=](int x, int y) { return indexAt(x, y, 1 << bitsPerPixel); }, topDown);
    return file;
}

QImage indexedPicture(int bitsPerPixel, int tableSize) {
    const QList<QRgb> palette = paletteOf(tableSize);
    return paint(kWidth, kHeight, [&](int x, int y) {
        const int index = indexAt(x, y, 1 << bitsPerPixel);
        return index < tableSize ? palette[index] : kBlack;
    });
}

BitmapFile directFile(std::uint32_t headerSize, bool topDown = false) {
    BitmapFile file = sizedFile();
    file.headerSize = headerSize;
    file.height = topDown ? -kHeight : kHeight;
    file.pixels = packRows(
        kWidth, kHeight, 24, [](int x, int y) { return colourAt(x, y) & 0xffffff; }, topDown);
    return file;
}

// Where a colour channel sits in a 16- or 32-bit pixel.
struct Channel {
    int shift;
    int bits;
    std::uint32_t mask() const { return static_cast<std::uint32_t>((1ull << bits) - 1) << shift; }
};
using ChannelLayout = std::array<Channel, 3>; // red, green, blue

constexpr ChannelLayout k555{{{10, 5}, {5, 5}, {0, 5}}};
constexpr ChannelLayout k565{{{11, 5}, {5, 6}, {0, 5}}};
constexpr ChannelLayout k444{{{8, 4}, {4, 4}, {0, 4}}};
constexpr ChannelLayout k888{{{16, 8}, {8, 8}, {0, 8}}};

int levelAt(int x, int y, int channel, int bits) {
    const int levels = 1 << bits;
    return x == 0 ? levels - 1 : (x * 5 + y * 3 + channel * 7) % levels;
}

// How a channel level of the given width shows on screen.
int onScreen(int level, int bits) {
    switch (bits) {
    case 0:
        return 0;
    case 4:
        return level * 17;
    case 5:
        return level << 3 | level >> 2;
    case 6:
        return level << 2 | level >> 4;
    case 8:
        return level;
    case 10:
        return level >> 2;
    }
    qFatal("no level of %d bits in these pictures", bits);
}

// spare: bits of each pixel outside the channels, which must not show.
BitmapFile maskedFile(std::uint32_t headerSize, int bitsPerPixel, std::uint32_t compression,
                      const ChannelLayout& layout, std::uint32_t spare) {
    BitmapFile file = sizedFile();
    file.headerSize = headerSize;
    file.bitsPerPixel = bitsPerPixel;
    file.compression = compression;
    if (compression == 3)
        file.masks = {layout[0].mask(), layout[1].mask(), layout[2].mask()};
    file.pixels = packRows(kWidth, kHeight, bitsPerPixel, [&](int x, int y) {
        std::uint32_t pixel = spare;
        for (int c = 0; c < 3; ++c)
            pixel |= static_cast<std::uint32_t>(levelAt(x, y, c, layout[c].bits))
                     << layout[c].shift;
        return pixel;
    });
    return file;
}

QImage maskedPicture(const ChannelLayout& layout) {
    return paint(kWidth, kHeight, [&](int x, int y) {
        std::array<int, 3> shown;
        for (int c = 0; c < 3; ++c)
            shown[c] = onScreen(levelAt(x, y, c, layout[c].bits), layout[c].bits);
        return qRgb(shown[0], shown[1], shown[2]);
    });
}

} // namespace

Q_DECLARE_METATYPE(QImage::Format)

class TestBitmapReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLayouts_data();
    void readsLayouts();
    void decodesRunLengthCoding_data();
    void decodesRunLengthCoding();
    void runLengthMatchesUncompressed_data();
    void runLengthMatchesUncompressed();
    void decodesCodesThatStraddleARefill_data();
    void decodesCodesThatStraddleARefill();
    void showsColourZeroWhereNoDataReaches_data();
    void showsColourZeroWhereNoDataReaches();
    void yieldsNullPicture_data();
    void yieldsNullPicture();
    void rejectsBrokenFiles_data();
    void rejectsBrokenFiles();
    void readsTallPictureFromFile();
    void readsTallBottomUpPicturesOfEveryDepth_data();
    void readsTallBottomUpPicturesOfEveryDepth();
    void endsWhereShrunkFileEnds();
};

// Fresh memory beyond the small sizes glibc keeps per thread then comes filled with a pattern, so
// that in a picture of a few kilobytes the pixels a reader forgets to write show.
void TestBitmapReader::initTestCase() {
    mallopt(M_PERTURB, 0x5a);
}

void TestBitmapReader::readsLayouts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<QImage::Format>("format");
    // Qt 6.4's own reader widens 16-bit and masked channels by shifting alone (31 shows as 248)
    // and loses masks wider than 8 bits, so those rows are not held against it.
    QTest::addColumn<bool>("qtReadsItAlike");

    for (const std::uint32_t headerSize : {12u, 40u}) {
        QTest::addRow("%u-byte header, 1-bit", headerSize)
            << indexedFile(headerSize, 1).bytes() << indexedPicture(1, 2) << QImage::Format_Mono
            << true;
        QTest::addRow("%u-byte header, 4-bit", headerSize)
            << indexedFile(headerSize, 4).bytes() << indexedPicture(4, 16)
            << QImage::Format_Indexed8 << true;
        QTest::addRow("%u-byte header, 8-bit", headerSize)
            << indexedFile(headerSize, 8).bytes() << indexedPicture(8, 256)
            << QImage::Format_Indexed8 << true;
        QTest::addRow("%u-byte header, 24-bit", headerSize)
            << directFile(headerSize).bytes() << paint(kWidth, kHeight, colourAt)
            << QImage::Format_BGR888 << true;
    }
    QTest::newRow("4-bit, top-down") << indexedFile(40, 4, true).bytes() << indexedPicture(4, 16)
                                     << QImage::Format_Indexed8 << true;
    QTest::newRow("24-bit, top-down")
        << directFile(40, true).bytes() << paint(kWidth, kHeight, colourAt) << QImage::Format_BGR888
        << true;

    BitmapFile fewColours = indexedFile(40, 8);
    fewColours.palette = paletteOf(5);
    fewColours.coloursUsed = 5;
    QTest::newRow("8-bit, 5 colours used, the rest black")
        << fewColours.bytes() << indexedPicture(8, 5) << QImage::Format_Indexed8 << true;

    BitmapFile longHeader = indexedFile(200, 8);
    QTest::newRow("8-bit, 200-byte header")
        << longHeader.bytes() << indexedPicture(8, 256) << QImage::Format_Indexed8 << false;

    BitmapFile tableToSkip = directFile(40);
    tableToSkip.palette = paletteOf(3);
    tableToSkip.coloursUsed = 3;
    QTest::newRow("24-bit, colour table skipped")
        << tableToSkip.bytes() << paint(kWidth, kHeight, colourAt) << QImage::Format_BGR888 << true;

    // The gap's bytes would show as pixels, and shift every row, were the offset not honoured.
    const auto withGap = [](BitmapFile file, int length) {
        file.gap = QByteArray(length, '\x5a');
        return file.bytes();
    };
    QTest::newRow("8-bit, pixel data after a gap")
        << withGap(indexedFile(40, 8), 7) << indexedPicture(8, 256) << QImage::Format_Indexed8
        << true;
    QTest::newRow("core header, 4-bit, pixel data after a gap")
        << withGap(indexedFile(12, 4), 100) << indexedPicture(4, 16) << QImage::Format_Indexed8
        << true;
    QTest::newRow("24-bit, pixel data aligned to 4096 bytes")
        << withGap(directFile(40), 4096 - 54) << paint(kWidth, kHeight, colourAt)
        << QImage::Format_BGR888 << true;
    // Qt's reader takes a broken offset at its word.
    const auto withOffset = [](BitmapFile file, std::uint32_t offset) {
        file.pixelDataOffset = offset;
        return file.bytes();
    };
    for (const std::uint32_t offset : {0u, 14u, 14u + 40 + 4 * 100, 14u + 40 + 4 * 256 - 1})
        QTest::addRow("8-bit, offset %u inside the headers or the table: data after the table",
                      offset)
            << withOffset(indexedFile(40, 8), offset) << indexedPicture(8, 256)
            << QImage::Format_Indexed8 << false;
    const QByteArray eightBitFile = indexedFile(40, 8).bytes();
    for (const auto offset : {eightBitFile.size(), eightBitFile.size() + 1000})
        QTest::addRow("8-bit, offset %lld at or past the end of the file: data after the table",
                      static_cast<long long>(offset))
            << withOffset(indexedFile(40, 8), offset) << indexedPicture(8, 256)
            << QImage::Format_Indexed8 << false;

    // Coded rows of noise are longer than plain rows: an image size of 0 must not cut them short.
    for (const int bitsPerPixel : {8, 4}) {
        BitmapFile coded = indexedFile(40, bitsPerPixel);
        IndexRows indices(kHeight, std::vector<std::uint8_t>(kWidth));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                indices[y][x] = static_cast<std::uint8_t>(indexAt(x, y, 1 << bitsPerPixel));
        coded.compression = bitsPerPixel == 8 ? 1 : 2;
        coded.pixels = encodeRunLength(indices, bitsPerPixel);
        QVERIFY(static_cast<std::size_t>(coded.pixels.size()) >
                kHeight * bitmapRowLength(kWidth, bitsPerPixel) + 2);
        QTest::addRow("RLE%d, image size 0, read to the end of the file", bitsPerPixel)
            << coded.bytes() << indexedPicture(bitsPerPixel, 1 << bitsPerPixel)
            << QImage::Format_Indexed8 << true;
        coded.gap = QByteArray(3, '\x01');
        coded.pixels += QByteArray(20, '\x02');
        QTest::addRow("RLE%d, image size 0, after a gap, bytes after the end of the bitmap",
                      bitsPerPixel)
            << coded.bytes() << indexedPicture(bitsPerPixel, 1 << bitsPerPixel)
            << QImage::Format_Indexed8 << true;
    }

    const std::size_t rowLength = bitmapRowLength(kWidth, 24);
    BitmapFile sizeGiven = directFile(40);
    sizeGiven.imageSize = rowLength * kHeight;
    QTest::newRow("24-bit, image size given")
        << sizeGiven.bytes() << paint(kWidth, kHeight, colourAt) << QImage::Format_BGR888 << true;

    BitmapFile sizeShort = directFile(40);
    sizeShort.imageSize = rowLength * 2;
    QTest::newRow("24-bit, image size of 2 rows, the rest black")
        << sizeShort.bytes()
        << paint(kWidth, kHeight, [](int x, int y) { return y >= 2 ? colourAt(x, y) : kBlack; })
        << QImage::Format_BGR888 << false;

    BitmapFile dataShort = directFile(40);
    dataShort.pixels.truncate(rowLength + 2 * 3);
    QTest::newRow("24-bit, data ends in the second row, the rest black")
        << dataShort.bytes()
        << paint(kWidth, kHeight,
                 [](int x, int y) {
                     return y == kHeight - 1 || (y == kHeight - 2 && x < 2) ? colourAt(x, y)
                                                                            : kBlack;
                 })
        << QImage::Format_BGR888 << false;

    BitmapFile trailing = directFile(40);
    trailing.pixels += QByteArray(100, '\x5a');
    QTest::newRow("24-bit, bytes after the data")
        << trailing.bytes() << paint(kWidth, kHeight, colourAt) << QImage::Format_BGR888 << true;

    QTest::newRow("16-bit, 5-5-5") << maskedFile(40, 16, 0, k555, 0x8000).bytes()
                                   << maskedPicture(k555) << QImage::Format_RGB555 << false;
    QTest::newRow("16-bit bitfields, 5-5-5")
        << maskedFile(40, 16, 3, k555, 0x8000).bytes() << maskedPicture(k555)
        << QImage::Format_RGB555 << false;
    QTest::newRow("16-bit bitfields, 5-6-5")
        << maskedFile(40, 16, 3, k565, 0).bytes() << maskedPicture(k565) << QImage::Format_RGB16
        << false;
    QTest::newRow("16-bit bitfields, 4-4-4")
        << maskedFile(40, 16, 3, k444, 0xf000).bytes() << maskedPicture(k444)
        << QImage::Format_RGB32 << false;
    QTest::newRow("32-bit, spare byte set") << maskedFile(40, 32, 0, k888, 0x7f000000).bytes()
                                            << maskedPicture(k888) << QImage::Format_RGB32 << true;
    QTest::newRow("32-bit bitfields, 8-8-8") << maskedFile(40, 32, 3, k888, 0x01000000).bytes()
                                             << maskedPicture(k888) << QImage::Format_RGB32 << true;
    BitmapFile maskedShort = maskedFile(40, 16, 3, k444, 0);
    maskedShort.pixels.truncate(bitmapRowLength(kWidth, 16) + 2 * 2);
    const QImage maskedWhole = maskedPicture(k444);
    QTest::newRow("16-bit bitfields, data ends in the second row, the rest black")
        << maskedShort.bytes()
        << paint(kWidth, kHeight,
                 [&](int x, int y) {
                     return y == kHeight - 1 || (y == kHeight - 2 && x < 2)
                                ? maskedWhole.pixel(x, y)
                                : kBlack;
                 })
        << QImage::Format_RGB32 << false;
    const ChannelLayout wide{{{20, 10}, {10, 10}, {0, 10}}};
    QTest::newRow("32-bit bitfields, 10-10-10")
        << maskedFile(40, 32, 3, wide, 0xc0000000).bytes() << maskedPicture(wide)
        << QImage::Format_RGB32 << false;
    const ChannelLayout redLowest{{{0, 8}, {8, 8}, {16, 8}}};
    QTest::newRow("32-bit bitfields, red lowest")
        << maskedFile(40, 32, 3, redLowest, 0).bytes() << maskedPicture(redLowest)
        << QImage::Format_RGB32 << true;
    const ChannelLayout noGreen{{{22, 10}, {0, 0}, {0, 8}}};
    QTest::newRow("32-bit bitfields, no green")
        << maskedFile(40, 32, 3, noGreen, 0).bytes() << maskedPicture(noGreen)
        << QImage::Format_RGB32 << false;

    QTest::newRow("108-byte header, 16-bit 5-6-5 masks inside")
        << maskedFile(108, 16, 3, k565, 0).bytes() << maskedPicture(k565) << QImage::Format_RGB16
        << false;
    QTest::newRow("56-byte header, 16-bit 5-6-5 masks inside")
        << maskedFile(56, 16, 3, k565, 0).bytes() << maskedPicture(k565) << QImage::Format_RGB16
        << false;
    BitmapFile zeroMasks = maskedFile(108, 16, 3, k555, 0);
    zeroMasks.masks = {0, 0, 0};
    QTest::newRow("108-byte header, 16-bit zero masks mean 5-5-5")
        << zeroMasks.bytes() << maskedPicture(k555) << QImage::Format_RGB555 << false;
    BitmapFile unusedMasks = maskedFile(108, 32, 0, k888, 0);
    unusedMasks.masks = {0xff, 0xff00, 0xff0000};
    QTest::newRow("108-byte header, 32-bit uncompressed ignores masks")
        << unusedMasks.bytes() << maskedPicture(k888) << QImage::Format_RGB32 << true;
    const ChannelLayout highBytes{{{24, 8}, {16, 8}, {8, 8}}};
    QTest::newRow("124-byte header, 32-bit masks inside")
        << maskedFile(124, 32, 3, highBytes, 0).bytes() << maskedPicture(highBytes)
        << QImage::Format_RGB32 << true;
    BitmapFile alphaMask = maskedFile(124, 32, 3, k888, 0x80000000);
    alphaMask.masks.push_back(0xff000000);
    QTest::newRow("124-byte header, 32-bit alpha mask ignored")
        << alphaMask.bytes() << maskedPicture(k888) << QImage::Format_RGB32 << false;
}

void TestBitmapReader::readsLayouts() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    QFETCH(QImage::Format, format);
    QFETCH(bool, qtReadsItAlike);

    const QImage picture = readFrom(file);
    QCOMPARE(picture.format(), format);
    QCOMPARE(firstDifference(picture, expected), QString());
    QVERIFY(spareBitsFixed(picture));
    if (qtReadsItAlike)
        QCOMPARE(firstDifference(QImage::fromData(file, "BMP"), picture), QString());
}

void TestBitmapReader::decodesRunLengthCoding_data() {
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<QByteArray>("coded");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QStringList>("expected");
    // Qt's own reader leaves the pixels no run reaches unset, clamps deltas and reads clipped
    // absolute runs short: only rows that cover every pixel without those are held against it.
    QTest::addColumn<bool>("qtReadsItAlike");

    const auto addRow = [](const char* name, int bitsPerPixel, const char* coded,
                           QStringList expected, bool qtReadsItAlike, bool topDown = false,
                           int imageSize = 0) {
        const QByteArray bytes = QByteArray::fromHex(coded);
        QTest::newRow(name) << bitsPerPixel << topDown << bytes
                            << (imageSize ? imageSize : static_cast<int>(bytes.size())) << expected
                            << qtReadsItAlike;
    };
    addRow("RLE8, encoded runs", 8, "0301 0302 0000 0603 0000 0204 0205 0206 0001",
           {"445566", "333333", "111222"}, true);
    addRow("RLE8, absolute runs, odd one padded", 8,
           "0003 070809 00 0301 0000 0004 01020304 0205 0000 0006 0a0b0c0d0e0f",
           {"abcdef", "123455", "789111"}, true);
    addRow("RLE8, delta", 8, "0201 0002 0201 0203 0001", {"000000", "000033", "110000"}, false);
    addRow("RLE8, end of bitmap ends it", 8, "0601 0001 0602", {"000000", "000000", "111111"},
           false);
    addRow("RLE8, runs clipped at the row end", 8,
           "0801 0202 0000 0007 01020304050607 00 0209 0000 020c", {"cc0000", "123456", "111111"},
           false);
    // A row as wide as its bytes, so that a pixel let past its end would land in the next row.
    addRow("RLE8, runs one pixel past the row end clipped", 8,
           "0501 0000 0005 0203040506 00 0000 0207 0001", {"7700", "2345", "1111"}, false);
    addRow("RLE8, delta past the last row ends it", 8, "0101 0002 0005 0102",
           {"000000", "000000", "100000"}, false);
    addRow("RLE8, data ends in an absolute run", 8, "0601 0000 0005 0102",
           {"000000", "000000", "111111"}, false);
    addRow("RLE8, image size ends the data", 8, "0601 0000 0602", {"000000", "000000", "111111"},
           false, false, 4);
    addRow("RLE8, no coded data", 8, "", {"000000", "000000", "000000"}, false);
    addRow("RLE8, top-down", 8, "0601 0000 0302", {"111111", "222000", "000000"}, false, true);
    addRow("RLE4, encoded runs alternate", 4, "0712 0000 0733 0000 0745 0001",
           {"4545454", "3333333", "1212121"}, true);
    addRow("RLE4, absolute runs, padded to 16 bits", 4,
           "0005 123450 00 0266 0000 0003 abc0 04de 0000 0007 fedcba90 0001",
           {"fedcba9", "abcdede", "1234566"}, true);
    addRow("RLE4, runs clipped at the row end", 4, "0912 0000 0009 1234567890 00 0277",
           {"0000000", "1234567", "1212121"}, false);
    addRow("RLE4, delta", 4, "0234 0002 0301 0256 0001", {"0000000", "0000056", "3400000"}, false);
}

void TestBitmapReader::decodesRunLengthCoding() {
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, topDown);
    QFETCH(QByteArray, coded);
    QFETCH(int, imageSize);
    QFETCH(QStringList, expected);
    QFETCH(bool, qtReadsItAlike);

    BitmapFile file;
    file.width = static_cast<int>(expected.front().size());
    file.height = topDown ? -expected.size() : expected.size();
    file.bitsPerPixel = bitsPerPixel;
    file.compression = bitsPerPixel == 8 ? 1 : 2;
    file.imageSize = imageSize;
    file.palette = paletteOf(16);
    file.coloursUsed = 16;
    file.pixels = coded;
    const QImage picture = readFrom(file.bytes());

    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.size(), QSize(file.width, expected.size()));
    const QStringList rows = indexRows(picture);
    QCOMPARE(rows, expected);
    if (qtReadsItAlike)
        QCOMPARE(firstDifference(QImage::fromData(file.bytes(), "BMP"),
                                 picture.convertToFormat(QImage::Format_RGB32)),
                 QString());
}

void TestBitmapReader::runLengthMatchesUncompressed_data() {
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("RLE8") << 8 << 61 << 12;
    QTest::newRow("RLE4") << 4 << 61 << 12;
    // Coded data several times the reader's buffer, its runs and odd absolute runs falling
    // across its refills wherever they fall.
    QTest::newRow("RLE8, tall") << 8 << 251 << 2001;
    QTest::newRow("RLE4, tall") << 4 << 251 << 2001;
}

// Noisy rows, flat rows and rows of short stretches, coded and uncoded, read to the same bytes.
void TestBitmapReader::runLengthMatchesUncompressed() {
    QFETCH(int, bitsPerPixel);
    QFETCH(int, width);
    QFETCH(int, height);
    const int colours = 1 << bitsPerPixel;
    std::uint32_t noise = 12345;
    IndexRows indices(height, std::vector<std::uint8_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245 + 12345;
            const int stretch = y % 3 == 0 ? 1 : y % 3 == 1 ? 4 : 300;
            indices[y][x] = static_cast<std::uint8_t>(stretch == 1 ? noise >> 16 & (colours - 1)
                                                                   : (x / stretch + y) % colours);
        }
    }
    BitmapFile plain;
    plain.width = width;
    plain.height = height;
    plain.bitsPerPixel = bitsPerPixel;
    plain.palette = paletteOf(colours);
    plain.pixels =
        packRows(width, height, bitsPerPixel, [&](int x, int y) { return indices[y][x]; });
    BitmapFile coded = plain;
    coded.compression = bitsPerPixel == 8 ? 1 : 2;
    coded.pixels = encodeRunLength(indices, bitsPerPixel);
    coded.imageSize = coded.pixels.size();

    const QImage fromPlain = readFrom(plain.bytes());
    const QImage fromCoded = readFrom(coded.bytes());
    QCOMPARE(fromCoded.format(), fromPlain.format());
    QCOMPARE(fromCoded.size(), fromPlain.size());
    QCOMPARE(fromCoded.colorTable(), fromPlain.colorTable());
    for (int y = 0; y < height; ++y) {
        const QByteArray row(reinterpret_cast<const char*>(indices[y].data()), width);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(fromPlain.constScanLine(y)), width), row);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(fromCoded.constScanLine(y)), width), row);
    }
}

// The reader takes the file 64 KiB at a time. Each code is put after codes that do nothing (a
// delta of nothing) so that the first refill falls inside it, after each of its bytes in turn:
// it must decode as it does anywhere else.
void TestBitmapReader::decodesCodesThatStraddleARefill_data() {
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QByteArray>("coded");
    QTest::addColumn<QStringList>("expected");
    const auto addRow = [](const char* name, int bitsPerPixel, const char* coded,
                           const QStringList& expected) {
        QTest::newRow(name) << bitsPerPixel << QByteArray::fromHex(coded) << expected;
    };
    addRow("RLE8, encoded runs and line ends", 8, "0301 0302 0000 0603 0000 0204 0205 0206 0001",
           {"445566", "333333", "111222"});
    addRow("RLE8, absolute runs, odd one padded", 8,
           "0003 070809 00 0301 0000 0004 01020304 0205 0000 0006 0a0b0c0d0e0f 0001",
           {"abcdef", "123455", "789111"});
    addRow("RLE8, delta", 8, "0201 0002 0201 0203 0001", {"000000", "000033", "110000"});
    addRow("RLE4, absolute runs, padded to 16 bits", 4,
           "0005 123450 00 0266 0000 0003 abc0 04de 0000 0007 fedcba90 0001",
           {"fedcba9", "abcdede", "1234566"});
    addRow("RLE4, delta", 4, "0234 0002 0301 0256 0001", {"0000000", "0000056", "3400000"});
}

void TestBitmapReader::decodesCodesThatStraddleARefill() {
    QFETCH(int, bitsPerPixel);
    QFETCH(QByteArray, coded);
    QFETCH(QStringList, expected);
    constexpr int kBufferSize = 64 * 1024;
    const QByteArray doNothing = QByteArray::fromHex("00020000");

    for (int split = 1; split < coded.size(); ++split) {
        BitmapFile file;
        file.width = static_cast<int>(expected.front().size());
        file.height = static_cast<int>(expected.size());
        file.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
        file.compression = bitsPerPixel == 8 ? 1 : 2;
        file.palette = paletteOf(16);
        file.coloursUsed = 16;
        const int dataStart = static_cast<int>(file.bytes().size());
        const int fillerLength = kBufferSize - split - dataStart;
        file.gap = QByteArray(fillerLength % 4, '\x5a');
        file.pixels = doNothing.repeated(fillerLength / 4) + coded;
        const QByteArray bytes = file.bytes();
        QCOMPARE(bytes.mid(kBufferSize - split, coded.size()), coded);

        const QImage picture = readFrom(bytes);
        const QStringList rows = indexRows(picture);
        QVERIFY2(rows == expected,
                 qPrintable(QString("split after %1 bytes: %2").arg(split).arg(rows.join(' '))));
    }
}

void TestBitmapReader::showsColourZeroWhereNoDataReaches_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");

    constexpr int width = 64;
    constexpr int height = 32;
    const QList<QRgb> palette = paletteOf(16);
    const auto picture = [&](const std::function<int(int x, int line)>& indexAt) {
        return paint(width, height,
                     [&](int x, int y) { return palette[indexAt(x, height - 1 - y)]; });
    };
    const auto coded = [&](int bitsPerPixel, const char* hex) {
        BitmapFile file;
        file.width = width;
        file.height = height;
        file.bitsPerPixel = bitsPerPixel;
        file.compression = bitsPerPixel == 8 ? 1 : 2;
        file.palette = palette;
        file.coloursUsed = 16;
        file.pixels = QByteArray::fromHex(hex);
        file.imageSize = file.pixels.size();
        return file.bytes();
    };
    const auto runs = [](int x, int line) {
        return line == 0 && x < 5 ? 1 : line == 2 && x >= 8 && x < 12 ? 2 : 0;
    };
    QTest::newRow("RLE8, past a delta, a line end and the end of the bitmap")
        << coded(8, "0501 0002 0302 0402 0000 0001") << picture(runs);
    QTest::newRow("RLE8, after data that ends") << coded(8, "0501 0002 0302 0402") << picture(runs);
    QTest::newRow("RLE4, past a delta and the end of the bitmap")
        << coded(4, "0512 0002 0302 0434 0001") << picture([](int x, int line) {
               return line == 0 && x < 5              ? 1 + x % 2
                      : line == 2 && x >= 8 && x < 12 ? 3 + x % 2
                                                      : 0;
           });

    BitmapFile plain;
    plain.width = width;
    plain.height = height;
    plain.bitsPerPixel = 8;
    plain.palette = palette;
    plain.coloursUsed = 16;
    const auto indexAt = [](int x, int line) { return 1 + (x + line) % 15; };
    plain.pixels = packRows(width, height, 8, [&](int x, int y) {
                       return indexAt(x, height - 1 - y);
                   }).left(width + 36);
    QTest::newRow("8-bit, after data that ends in a row")
        << plain.bytes() << picture([&](int x, int line) {
               return line == 0 || (line == 1 && x < 36) ? indexAt(x, line) : 0;
           });
}

void TestBitmapReader::showsColourZeroWhereNoDataReaches() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    QCOMPARE(firstDifference(readFrom(file), expected), QString());
}

void TestBitmapReader::yieldsNullPicture_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty file") << QByteArray();
    BitmapFile noWidth = directFile(40);
    noWidth.width = 0;
    noWidth.pixels.clear();
    QTest::newRow("0 pixels wide") << noWidth.bytes();
    BitmapFile noHeight = indexedFile(12, 8);
    noHeight.height = 0;
    noHeight.pixels.clear();
    QTest::newRow("0 pixels high") << noHeight.bytes();
    BitmapFile noWidthIndexed = indexedFile(40, 8);
    noWidthIndexed.width = 0;
    noWidthIndexed.pixels.clear();
    QTest::newRow("0 pixels wide, with its whole colour table") << noWidthIndexed.bytes();
}

void TestBitmapReader::yieldsNullPicture() {
    QFETCH(QByteArray, file);
    QVERIFY(readFrom(file).isNull());
}

void TestBitmapReader::rejectsBrokenFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("endsEarly");

    const QByteArray whole = indexedFile(40, 8).bytes();
    for (const int length : {1, 2, 13})
        QTest::addRow("%d bytes", length) << whole.left(length) << true;
    for (const int length : {14, 17, 30, 14 + 39})
        QTest::addRow("%d bytes, ends inside the info header", length)
            << whole.left(length) << false;
    QTest::newRow("ends inside a core header") << indexedFile(12, 8).bytes().left(20) << false;
    QTest::newRow("ends inside a 124-byte header")
        << maskedFile(124, 32, 3, k888, 0).bytes().left(100) << false;

    QByteArray wrongMagic = whole;
    wrongMagic[1] = 'A';
    QTest::newRow("wrong magic") << wrongMagic << false;

    const auto withField = [](BitmapFile file, auto field, auto value) {
        file.*field = value;
        return file.bytes();
    };
    const BitmapFile eightBit = indexedFile(40, 8);
    QTest::newRow("2 planes") << withField(eightBit, &BitmapFile::planes, 2) << false;
    for (const std::uint32_t size : {13u, 20u, 39u})
        QTest::addRow("header of %u bytes", size)
            << withField(eightBit, &BitmapFile::headerSize, size) << false;
    for (const std::uint16_t bits : {0, 2, 7, 64})
        QTest::addRow("%d bits a pixel", bits)
            << withField(eightBit, &BitmapFile::bitsPerPixel, bits) << false;
    for (const std::uint32_t compression : {4u, 5u, 6u})
        QTest::addRow("compression %u", compression)
            << withField(eightBit, &BitmapFile::compression, compression) << false;
    QTest::newRow("RLE8 with 4 bits")
        << withField(indexedFile(40, 4), &BitmapFile::compression, 1u) << false;
    QTest::newRow("RLE4 with 8 bits") << withField(eightBit, &BitmapFile::compression, 2u) << false;
    QTest::newRow("bitfields with 24 bits") << maskedFile(40, 24, 3, k888, 0).bytes() << false;
    QTest::newRow("negative width") << withField(eightBit, &BitmapFile::width, -kWidth) << false;
    QTest::newRow("257 colours") << withField(eightBit, &BitmapFile::coloursUsed, 257u) << false;

    BitmapFile huge = directFile(40);
    huge.bitsPerPixel = 32;
    huge.pixels.clear();
    huge.width = 60000;
    huge.height = 60000;
    QTest::newRow("60000 x 60000 x 32") << huge.bytes() << false;
    huge.width = 8192;
    huge.height = 8193;
    QTest::newRow("8192 x 8193 x 32, just over the limit") << huge.bytes() << false;
    huge.height = INT32_MIN;
    QTest::newRow("height -2^31") << huge.bytes() << false;
    BitmapFile huge555 = maskedFile(40, 16, 0, k555, 0);
    huge555.width = 8192;
    huge555.height = 16385;
    QTest::newRow("16-bit 5-5-5 just over the limit") << huge555.bytes() << false;
    BitmapFile hugeNibbles = indexedFile(40, 4);
    hugeNibbles.width = 16384;
    hugeNibbles.height = 16385;
    QTest::newRow("4-bit file data within the limit, its picture not")
        << hugeNibbles.bytes() << false;

    QTest::newRow("colour table cut short")
        << indexedFile(40, 8).bytes().left(14 + 40 + 4 * 100) << true;
    QTest::newRow("core colour table cut short")
        << indexedFile(12, 4).bytes().left(14 + 12 + 3 * 15 + 2) << true;
    BitmapFile tableToSkip = directFile(40);
    tableToSkip.palette = paletteOf(3);
    tableToSkip.coloursUsed = 3;
    QTest::newRow("24-bit colour table cut short")
        << tableToSkip.bytes().left(14 + 40 + 10) << true;
    QTest::newRow("masks cut short")
        << maskedFile(40, 16, 3, k565, 0).bytes().left(14 + 40 + 10) << true;

    // The masks and the colour table are read before the header's depth, compression and size
    // are judged: a file that ends inside them is cut short, whatever else is wrong with it.
    const auto cutInTable = [](const QByteArray& bytes) { return bytes.left(14 + 40 + 4 * 3 + 1); };
    QTest::newRow("7 bits a pixel, its 128 colours cut short")
        << cutInTable(withField(eightBit, &BitmapFile::bitsPerPixel, 7)) << true;
    QTest::newRow("compression 5, colour table cut short")
        << cutInTable(withField(eightBit, &BitmapFile::compression, 5u)) << true;
    QTest::newRow("RLE4 with 8 bits, colour table cut short")
        << cutInTable(withField(eightBit, &BitmapFile::compression, 2u)) << true;
    QTest::newRow("negative width, colour table cut short")
        << cutInTable(withField(eightBit, &BitmapFile::width, -kWidth)) << true;
    QTest::newRow("0 pixels wide, colour table cut short")
        << cutInTable(withField(eightBit, &BitmapFile::width, 0)) << true;
    QTest::newRow("0 pixels high, core colour table cut short")
        << withField(indexedFile(12, 8), &BitmapFile::height, 0).left(14 + 12 + 3 * 7) << true;
    BitmapFile hugeMasked = maskedFile(40, 32, 3, k888, 0);
    hugeMasked.width = 60000;
    hugeMasked.height = 60000;
    QTest::newRow("60000 x 60000 x 32, masks cut short")
        << hugeMasked.bytes().left(14 + 40 + 5) << true;
    // Planes come before the table.
    QTest::newRow("2 planes, colour table cut short")
        << cutInTable(withField(eightBit, &BitmapFile::planes, 2)) << false;
}

void TestBitmapReader::rejectsBrokenFiles() {
    QFETCH(QByteArray, file);
    QFETCH(bool, endsEarly);
    try {
        readFrom(file);
    } catch (const Exception& failure) {
        const std::type_info& expected = endsEarly ? typeid(EReadError) : typeid(EInvalidGraphic);
        QVERIFY2(typeid(failure) == expected, typeid(failure).name());
        QCOMPARE(failure.Message(),
                 endsEarly ? messages::streamReadError : messages::bitmapNotValid);
        return;
    }
    QFAIL("the file was read");
}

// 3000 bottom-up rows of 4 bytes take many reads of a block.
void TestBitmapReader::readsTallPictureFromFile() {
    const int height = 3000;
    const auto rowColour = [](int, int y) { return qRgb(y % 256, y / 256 * 20, 255 - y % 251); };
    BitmapFile tall;
    tall.width = 1;
    tall.height = height;
    tall.pixels = packRows(1, height, 24, [&](int x, int y) { return rowColour(x, y) & 0xffffff; });
    const QByteArray bytes = tall.bytes();
    QTemporaryFile file;
    const Descriptor opened{openForReading(file, bytes)};
    QVERIFY(opened.fd >= 0);

    FileSource source(opened.fd, bytes.size());
    QCOMPARE(firstDifference(readBitmap(source), paint(1, height, rowColour)), QString());
}

// Pictures larger than every buffer the reader reads through, kept bottom-up, an odd and an even
// number of rows, their spare bits set where the depth has any: every row must land in its place,
// spare bits fixed, however the rows fall into the reads.
void TestBitmapReader::readsTallBottomUpPicturesOfEveryDepth_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");

    constexpr int width = 131;
    constexpr std::size_t fileBytes = 768 * 1024;
    // A file of the given layout holding valueAt's pixels, which show as colourAt.
    const auto add = [&](const char* depth, const BitmapFile& layout, const PixelValueAt& valueAt,
                         const ColourAt& colourAt) {
        const int odd = int(fileBytes / bitmapRowLength(width, layout.bitsPerPixel)) | 1;
        for (const int height : {odd, odd + 1}) {
            BitmapFile file = layout;
            file.width = width;
            file.height = height;
            file.pixels = packRows(width, height, file.bitsPerPixel, valueAt);
            QTest::addRow("%s, %d rows", depth, height)
                << file.bytes() << paint(width, height, colourAt);
        }
    };
    for (const int bits : {1, 4, 8}) {
        BitmapFile file;
        file.bitsPerPixel = std::uint16_t(bits);
        file.palette = paletteOf(1 << bits);
        add(
            qPrintable(QString("%1-bit").arg(bits)), file,
            [bits](int x, int y) { return std::uint32_t(indexAt(x, y, 1 << bits)); },
            [bits, palette = file.palette](int x, int y) {
                return palette[indexAt(x, y, 1 << bits)];
            });
    }
    BitmapFile direct;
    add(
        "24-bit", direct, [](int x, int y) { return colourAt(x, y) & 0xffffff; }, colourAt);

    struct Masked {
        const char* depth;
        int bits;
        std::uint32_t compression;
        ChannelLayout layout;
        std::uint32_t spare; // bits outside the channels, set in every pixel
    };
    for (const Masked& masked :
         {Masked{"16-bit 5-5-5, top bit set", 16, 0, k555, 0x8000},
          Masked{"16-bit 5-6-5 masks", 16, 3, k565, 0},
          Masked{"32-bit, top byte set", 32, 0, k888, 0x5a000000},
          Masked{"32-bit masks, top byte set", 32, 3, k888, 0xa5000000},
          Masked{"16-bit 4-4-4 masks, top bits set", 16, 3, k444, 0xf000},
          Masked{"32-bit 10-10-10 masks, top bits set", 32, 3,
                 ChannelLayout{{{20, 10}, {10, 10}, {0, 10}}}, 0xc0000000}}) {
        BitmapFile file;
        file.bitsPerPixel = std::uint16_t(masked.bits);
        file.compression = masked.compression;
        const ChannelLayout& layout = masked.layout;
        if (masked.compression == 3)
            file.masks = {layout[0].mask(), layout[1].mask(), layout[2].mask()};
        add(
            masked.depth, file,
            [&](int x, int y) {
                std::uint32_t pixel = masked.spare;
                for (int c = 0; c < 3; ++c)
                    pixel |= std::uint32_t(levelAt(x, y, c, layout[c].bits)) << layout[c].shift;
                return pixel;
            },
            [&](int x, int y) {
                std::array<int, 3> shown;
                for (int c = 0; c < 3; ++c)
                    shown[c] = onScreen(levelAt(x, y, c, layout[c].bits), layout[c].bits);
                return qRgb(shown[0], shown[1], shown[2]);
            });
    }
}

void TestBitmapReader::readsTallBottomUpPicturesOfEveryDepth() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    QTemporaryFile stored;
    const Descriptor opened{openForReading(stored, file)};
    QVERIFY(opened.fd >= 0);
    FileSource source(opened.fd, file.size());
    const QImage picture = readBitmap(source);
    QCOMPARE(firstDifference(picture, expected), QString());
    QVERIFY(spareBitsFixed(picture));
}

void TestBitmapReader::endsWhereShrunkFileEnds() {
    const QByteArray bytes = directFile(40).bytes();
    QTemporaryFile file;
    const Descriptor opened{openForReading(file, bytes)};
    QVERIFY(opened.fd >= 0);
    FileSource source(opened.fd, bytes.size());
    QVERIFY(file.resize(14 + 40 + bitmapRowLength(kWidth, 24) + 3));

    const QImage picture = readBitmap(source);
    QCOMPARE(firstDifference(picture, paint(kWidth, kHeight,
                                            [](int x, int y) {
                                                return y == kHeight - 1 ||
                                                               (y == kHeight - 2 && x == 0)
                                                           ? colourAt(x, y)
                                                           : kBlack;
                                            })),
             QString());
    QCOMPARE(source.remaining(), std::uint64_t{0});
}

QTEST_GUILESS_MAIN(TestBitmapReader)
#include "tst_bitmap_reader.moc"
