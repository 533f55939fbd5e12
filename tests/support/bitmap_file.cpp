#include "bitmap_file.h"

#include <QBuffer>
#include <algorithm>

namespace {

class Bytes {
public:
    Bytes& u8(unsigned value) {
        m_bytes.append(static_cast<char>(value & 0xff));
        return *this;
    }
    Bytes& u16(unsigned value) { return u8(value).u8(value >> 8); }
    Bytes& u32(std::uint32_t value) { return u16(value & 0xffff).u16(value >> 16); }
    Bytes& raw(const QByteArray& bytes) {
        m_bytes += bytes;
        return *this;
    }
    QByteArray take() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray headerFields(const BitmapFile& file) {
    Bytes fields;
    if (file.headerSize == 12) {
        fields.u16(file.width).u16(file.height).u16(file.planes).u16(file.bitsPerPixel);
    } else {
        fields.u32(file.width).u32(file.height).u16(file.planes).u16(file.bitsPerPixel);
        fields.u32(file.compression).u32(file.imageSize).u32(2835).u32(2835);
        fields.u32(file.coloursUsed).u32(0);
    }
    return fields.take();
}

QByteArray colourTable(const BitmapFile& file) {
    Bytes table;
    for (const QRgb colour : file.palette) {
        table.u8(qBlue(colour)).u8(qGreen(colour)).u8(qRed(colour));
        if (file.headerSize != 12)
            table.u8(0);
    }
    return table.take();
}

// One row of indices coded: see encodeRunLength.
void codeRow(const std::vector<std::uint8_t>& p, bool nibbles, Bytes& coded) {
    const std::size_t width = p.size();
    const std::size_t period = nibbles ? 2 : 1;
    const auto repeats = [&](std::size_t x) {
        std::size_t n = 1;
        while (x + n < width && n < 255 && p[x + n] == p[x + n % period])
            ++n;
        return n;
    };
    const auto runValue = [&](std::size_t x) {
        return nibbles ? p[x] << 4 | (x + 1 < width ? p[x + 1] : 0) : p[x];
    };
    for (std::size_t x = 0; x < width;) {
        if (const std::size_t n = repeats(x); n >= 3) {
            coded.u8(n).u8(runValue(x));
            x += n;
            continue;
        }
        std::size_t end = x;
        while (end < width && end - x < 255 && repeats(end) < 3)
            ++end;
        if (end - x < 3) {
            for (std::size_t n = 0; x < end; x += n) {
                n = std::min(repeats(x), end - x);
                coded.u8(n).u8(runValue(x));
            }
            continue;
        }
        Bytes literal;
        for (std::size_t i = x; i < end; i += period)
            literal.u8(nibbles ? p[i] << 4 | (i + 1 < end ? p[i + 1] : 0) : p[i]);
        QByteArray padded = literal.take();
        if (padded.size() % 2)
            padded.append('\0');
        coded.u8(0).u8(end - x).raw(padded);
        x = end;
    }
    coded.u16(0);
}

} // namespace

QByteArray BitmapFile::bytes() const {
    Bytes masksField;
    for (const std::uint32_t mask : masks)
        masksField.u32(mask);
    QByteArray header = headerFields(*this);
    QByteArray afterHeader;
    (headerSize >= 52 ? header : afterHeader) += masksField.take();
    header.resize(headerSize - 4, '\0');
    afterHeader += colourTable(*this) + gap;
    const auto dataAt = static_cast<std::uint32_t>(14 + headerSize + afterHeader.size());
    return Bytes()
        .raw("BM")
        .u32(dataAt + pixels.size())
        .u32(0)
        .u32(pixelDataOffset.value_or(dataAt))
        .u32(headerSize)
        .raw(header)
        .raw(afterHeader)
        .raw(pixels)
        .take();
}

std::size_t bitmapRowLength(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

QByteArray packRows(int width, int height, int bitsPerPixel, const PixelValueAt& valueAt,
                    bool topDown) {
    QByteArray rows;
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        const int y = topDown ? fileRow : height - 1 - fileRow;
        QByteArray row(bitmapRowLength(width, bitsPerPixel), '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = valueAt(x, y);
            if (bitsPerPixel < 8) {
                const int bit = x * bitsPerPixel;
                row[bit / 8] =
                    static_cast<char>(row[bit / 8] | value << (8 - bitsPerPixel - bit % 8));
            } else {
                for (int byte = 0; byte < bitsPerPixel / 8; ++byte)
                    row[x * bitsPerPixel / 8 + byte] = static_cast<char>(value >> (8 * byte));
            }
        }
        rows += row;
    }
    return rows;
}

QByteArray encodeRunLength(const IndexRows& rows, int bitsPerPixel) {
    Bytes coded;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        codeRow(*row, bitsPerPixel == 4, coded);
    coded.u8(0).u8(1);
    return coded.take();
}

QByteArray bitmapBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}
