#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A Windows bitmap file put together field by field, for tests and benchmark inputs. Masks go
// inside a header of 52 bytes or more, after a smaller one; the pixel data follows the colour
// table after gap bytes, and the file header's pixel-data offset says where unless told otherwise.
struct BitmapFile {
    std::uint32_t headerSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<std::uint32_t> masks;
    QList<QRgb> palette;
    QByteArray gap;
    std::optional<std::uint32_t> pixelDataOffset;
    QByteArray pixels;

    QByteArray bytes() const;
};

// Bytes of one row as the file keeps it: padded to a multiple of 4.
std::size_t bitmapRowLength(int width, int bitsPerPixel);

using PixelValueAt = std::function<std::uint32_t(int x, int y)>;

// Pixel values packed as a file keeps them: rows padded to 4 bytes, bottom row first unless
// top-down, pixels below 8 bits leftmost in the high bits, wider ones little-endian.
QByteArray packRows(int width, int height, int bitsPerPixel, const PixelValueAt& valueAt,
                    bool topDown = false);

// Rows of palette indices, top row first.
using IndexRows = std::vector<std::vector<std::uint8_t>>;

// Codes rows bottom-up as a plain encoder would: three or more pixels that repeat (one index, or
// for 4 bits a pair of indices in turn) as an encoded run, other stretches as absolute runs, or as
// short encoded runs where a stretch is too short for that; each row ends with its end-of-line
// code and the picture with the end-of-bitmap code.
QByteArray encodeRunLength(const IndexRows& rows, int bitsPerPixel);

// A picture as the toolkit's own writer stores it.
QByteArray bitmapBytes(const QImage& picture);
