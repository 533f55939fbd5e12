#include "content/bitmap_reader.h"

#include "content/buffered_reader.h"
#include "content/byte_source.h"
#include "failures/exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

// The file keeps its 16- and 32-bit pixels little-endian, QImage keeps them in the machine's order:
// reading them straight into the picture needs the two to agree.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// From the 52-byte layout on, the colour masks sit inside the header, at offset 40.
constexpr std::uint32_t kHeaderSizeWithMasks = 52;
constexpr std::uint32_t kMaxColours = 256;
// The file is read this much at a time: its headers and colour table with one read, and with them
// the first rows; a small picture in that one read. It stays in a core's cache while the rows it
// holds are put in place.
constexpr std::size_t kBufferSize = 64 * 1024;

enum Compression : std::uint32_t {
    kUncompressed = 0,
    kRunLength8 = 1,
    kRunLength4 = 2,
    kBitFields = 3,
};

using Masks = std::array<std::uint32_t, 3>; // red, green, blue
constexpr Masks kMasks555{0x7c00, 0x03e0, 0x001f};
constexpr Masks kMasks565{0xf800, 0x07e0, 0x001f};
constexpr Masks kMasks888{0x00ff0000, 0x0000ff00, 0x000000ff};

[[noreturn]] void notValid() {
    throw EInvalidGraphic(messages::bitmapNotValid);
}

[[noreturn]] void endedEarly() {
    throw EReadError(messages::streamReadError);
}

std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t u32(const std::uint8_t* p) {
    return u16(p) | std::uint32_t{u16(p + 2)} << 16;
}

// Whether the file ended before all n bytes of the fields taken from it.
bool cutShort(std::span<const std::uint8_t> fields, std::size_t n) {
    return fields.size() < n;
}

std::uint64_t timesOrNotValid(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        notValid();
    return product;
}

// Rows are padded to 4 bytes, in the file as in QImage. A width below 2^31 and at most 32 bits a
// pixel cannot overflow here.
std::uint64_t rowLength(std::uint64_t width, int bitsPerPixel) {
    return (width * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

struct Header {
    std::uint32_t dataOffset = 0; // from the file header
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way they run
    bool topDown = false;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = kUncompressed;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    Masks masks{};
};

Header readCoreHeader(BufferedReader& file) {
    const std::span<const std::uint8_t> fields = file.take(kCoreHeaderSize - 4);
    if (cutShort(fields, kCoreHeaderSize - 4))
        notValid();
    Header header;
    header.size = kCoreHeaderSize;
    header.width = u16(&fields[0]);
    header.height = u16(&fields[2]);
    header.planes = u16(&fields[4]);
    header.bitsPerPixel = u16(&fields[6]);
    return header;
}

Header readInfoHeader(BufferedReader& file, std::uint32_t size) {
    // The fields after the size: the 40-byte layout's, and the masks where the layout has them.
    std::array<std::uint8_t, kHeaderSizeWithMasks - 4> fields{};
    const std::uint32_t known =
        size >= kHeaderSizeWithMasks ? kHeaderSizeWithMasks : kInfoHeaderSize;
    const std::span<const std::uint8_t> taken = file.take(known - 4);
    if (cutShort(taken, known - 4) || size - known > file.remaining())
        notValid();
    std::ranges::copy(taken, fields.begin());
    file.skip(size - known);
    const auto height = static_cast<std::int32_t>(u32(&fields[4]));
    Header header;
    header.size = size;
    header.width = static_cast<std::int32_t>(u32(&fields[0]));
    header.height = std::abs(std::int64_t{height});
    header.topDown = height < 0;
    header.planes = u16(&fields[8]);
    header.bitsPerPixel = u16(&fields[10]);
    header.compression = u32(&fields[12]);
    header.imageSize = u32(&fields[16]);
    header.coloursUsed = u32(&fields[28]);
    header.masks = {u32(&fields[36]), u32(&fields[40]), u32(&fields[44])};
    return header;
}

Header readHeader(BufferedReader& file) {
    const std::span<const std::uint8_t> fileHeader = file.take(kFileHeaderSize);
    if (cutShort(fileHeader, kFileHeaderSize))
        endedEarly();
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        notValid();
    const std::uint32_t dataOffset = u32(&fileHeader[10]);
    const std::span<const std::uint8_t> sizeField = file.take(4);
    if (cutShort(sizeField, 4))
        notValid();
    const std::uint32_t size = u32(sizeField.data());
    if (size != kCoreHeaderSize && size < kInfoHeaderSize)
        notValid();
    Header header = size == kCoreHeaderSize ? readCoreHeader(file) : readInfoHeader(file, size);
    header.dataOffset = dataOffset;
    return header;
}

bool depthKnown(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

bool compressionFits(const Header& header) {
    switch (header.compression) {
    case kUncompressed:
        return true;
    case kRunLength8:
        return header.bitsPerPixel == 8;
    case kRunLength4:
        return header.bitsPerPixel == 4;
    case kBitFields:
        return header.bitsPerPixel == 16 || header.bitsPerPixel == 32;
    default:
        return false;
    }
}

// What the file must say before its masks and colour table are read.
void checkLayout(const Header& header) {
    if (header.planes != 1 || header.coloursUsed > kMaxColours)
        notValid();
}

// What the picture is made from, judged once the masks and colour table are read.
void checkPicture(const Header& header) {
    if (!depthKnown(header.bitsPerPixel) || !compressionFits(header) || header.width < 0)
        notValid();
}

// Only the 40-byte layout keeps its masks after the header.
bool masksFollowHeader(const Header& header) {
    return header.size == kInfoHeaderSize && header.compression == kBitFields &&
           (header.bitsPerPixel == 16 || header.bitsPerPixel == 32);
}

Masks readMasks(BufferedReader& file) {
    const std::span<const std::uint8_t> fields = file.take(12);
    if (cutShort(fields, 12))
        endedEarly();
    return {u32(&fields[0]), u32(&fields[4]), u32(&fields[8])};
}

QList<QRgb> readColourTable(BufferedReader& file, const Header& header) {
    const std::uint32_t count = header.coloursUsed != 0    ? header.coloursUsed
                                : header.bitsPerPixel <= 8 ? 1u << header.bitsPerPixel
                                                           : 0;
    const std::size_t entrySize = header.size == kCoreHeaderSize ? 3 : 4;
    const std::span<const std::uint8_t> entries = file.take(count * entrySize);
    if (cutShort(entries, count * entrySize))
        endedEarly();
    QList<QRgb> colours;
    colours.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = &entries[i * entrySize];
        colours.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
    return colours;
}

// Indices the file's table lacks draw black, so no index reaches past the picture's table.
QList<QRgb> fullColourTable(QList<QRgb> colours, int depth) {
    colours.resize(qsizetype{1} << depth, qRgb(0, 0, 0));
    return colours;
}

// Without bitfields, and with all masks zero, 16 bits mean 5-5-5 and 32 bits 8-8-8. A header of
// 41 to 51 bytes has no room for masks.
Masks masksFor(const Header& header) {
    if (header.compression == kBitFields && header.masks != Masks{})
        return header.masks;
    return header.bitsPerPixel == 16 ? kMasks555 : kMasks888;
}

// How the file's bytes become the picture's: copied as they are, with RGB32's top byte or
// RGB555's top bit fixed (QImage wants them so, files leave anything there), widened, or decoded.
enum class Decoding {
    Copy,
    Opaque,
    ClearTopBit,
    Nibbles,
    Masked16,
    Masked32,
    RunLength8,
    RunLength4
};

struct Plan {
    QImage::Format format;
    Decoding decoding;
    Masks masks{};
};

Plan planFor(const Header& header) {
    if (header.compression == kRunLength8)
        return {QImage::Format_Indexed8, Decoding::RunLength8};
    if (header.compression == kRunLength4)
        return {QImage::Format_Indexed8, Decoding::RunLength4};
    switch (header.bitsPerPixel) {
    case 1:
        return {QImage::Format_Mono, Decoding::Copy};
    case 4:
        return {QImage::Format_Indexed8, Decoding::Nibbles};
    case 8:
        return {QImage::Format_Indexed8, Decoding::Copy};
    case 24:
        return {QImage::Format_BGR888, Decoding::Copy};
    }
    const Masks masks = masksFor(header);
    if (header.bitsPerPixel == 16) {
        if (masks == kMasks555)
            return {QImage::Format_RGB555, Decoding::ClearTopBit};
        if (masks == kMasks565)
            return {QImage::Format_RGB16, Decoding::Copy};
        return {QImage::Format_RGB32, Decoding::Masked16, masks};
    }
    if (masks == kMasks888)
        return {QImage::Format_RGB32, Decoding::Opaque};
    return {QImage::Format_RGB32, Decoding::Masked32, masks};
}

// Bits a pixel takes in the picture's memory; QPixelFormat would count RGB555 as 15.
int memoryDepth(QImage::Format format) {
    switch (format) {
    case QImage::Format_Mono:
        return 1;
    case QImage::Format_Indexed8:
        return 8;
    case QImage::Format_RGB555:
    case QImage::Format_RGB16:
        return 16;
    case QImage::Format_BGR888:
        return 24;
    default:
        return 32;
    }
}

void checkPictureSize(const Header& header, QImage::Format format) {
    if (timesOrNotValid(rowLength(header.width, memoryDepth(format)), header.height) >
        kMaxPictureBytes)
        notValid();
}

bool runLengthCoded(const Header& header) {
    return header.compression == kRunLength8 || header.compression == kRunLength4;
}

// Without an image size, coded data runs to the end of the file, its end-of-bitmap code ending
// the picture: coded rows can be longer than uncoded ones, so the uncoded size would cut it short.
std::uint64_t pixelDataLength(const Header& header, const BufferedReader& source) {
    if (header.imageSize == 0 && runLengthCoded(header))
        return source.remaining();
    const std::uint64_t declared =
        header.imageSize != 0
            ? header.imageSize
            : timesOrNotValid(rowLength(header.width, header.bitsPerPixel), header.height);
    return std::min(declared, source.remaining());
}

// An offset past the colour table and inside the file leaves a gap before the pixel data, which
// is passed over; one that points into the headers or the table is a broken field, and the data
// is taken to follow the table.
void passGap(BufferedReader& source, const Header& header, std::uint64_t fileLength) {
    const std::uint64_t tableEnd = fileLength - source.remaining();
    if (header.dataOffset > tableEnd && header.dataOffset < fileLength)
        source.skip(header.dataOffset - tableEnd);
}

QImage allocatePicture(const Header& header, QImage::Format format) {
    QImage picture(static_cast<int>(header.width), static_cast<int>(header.height), format);
    if (picture.isNull())
        raiseLastOSError(ENOMEM);
    return picture;
}

// The picture's rows in the order the file keeps them.
class FileRows {
public:
    FileRows(QImage& picture, bool topDown)
        : m_bits(picture.bits()), m_bytesPerLine(static_cast<std::size_t>(picture.bytesPerLine())),
          m_width(static_cast<std::size_t>(picture.width())),
          m_count(static_cast<std::size_t>(picture.height())), m_topDown(topDown) {}

    std::size_t bytesPerLine() const { return m_bytesPerLine; }
    std::size_t width() const { return m_width; }
    std::size_t count() const { return m_count; }
    bool topDown() const { return m_topDown; }
    std::uint8_t* operator[](std::size_t fileRow) const {
        return m_bits + m_bytesPerLine * (m_topDown ? fileRow : m_count - 1 - fileRow);
    }
    // Where the rows from fileRow on, count of them, begin: they lie together, in file order or
    // in reverse.
    std::uint8_t* together(std::size_t fileRow, std::size_t count) const {
        return (*this)[m_topDown ? fileRow : fileRow + count - 1];
    }

private:
    std::uint8_t* m_bits;
    std::size_t m_bytesPerLine;
    std::size_t m_width;
    std::size_t m_count;
    bool m_topDown;
};

template <typename Pixel> Pixel load(const std::uint8_t* p) {
    Pixel value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename Pixel> void store(std::uint8_t* p, Pixel value) {
    std::memcpy(p, &value, sizeof value);
}

// Pixels the data does not reach show black, or colour 0 of the table, as zero bytes would.
void blank(std::uint8_t* from, std::uint8_t* to, QImage::Format format) {
    if (format != QImage::Format_RGB32) {
        std::memset(from, 0, static_cast<std::size_t>(to - from));
        return;
    }
    // One pixel, then what is made so far copied after itself.
    const auto length = static_cast<std::size_t>(to - from);
    if (length == 0)
        return;
    store<QRgb>(from, 0xff000000);
    for (std::size_t made = 4; made < length; made *= 2)
        std::memcpy(from + made, from, std::min(made, length - made));
}

// Rows from from on, which lie together: blanked as one stretch, however narrow the rows.
void blankRows(const FileRows& rows, std::size_t from, QImage::Format format) {
    if (from >= rows.count())
        return;
    const std::size_t count = rows.count() - from;
    std::uint8_t* start = rows.together(from, count);
    blank(start, start + count * rows.bytesPerLine(), format);
}

// Each byte of nibbles as the two pixels it holds, the high nibble first, in memory order, so
// that a byte is unpacked in one step rather than a nibble at a time.
constexpr auto kNibblePairs = [] {
    std::array<std::uint16_t, 256> pairs{};
    for (unsigned byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = static_cast<std::uint16_t>(byte >> 4 | (byte & 0x0f) << 8);
    return pairs;
}();

// Pixels wider in the picture than in the file are decoded from the bytes the reader holds: each
// converter puts n bytes of a file's row from there, from byte at of that row, into the picture's
// row; it returns the offset in the picture's row up to which it wrote. at and n are multiples of
// 4, so no pixel is cut in two.
// Two pixels a byte, up to the picture's width: its rows are not twice as long as the file's.
struct WidenNibbles {
    std::size_t operator()(std::uint8_t* row, std::size_t at, const std::uint8_t* bytes,
                           std::size_t n, std::size_t width) const {
        const std::size_t first = std::min(2 * at, width);
        const std::size_t pairs = std::min(n, (width - first) / 2);
        std::uint8_t* pixels = row + first;
        for (std::size_t i = 0; i < pairs; ++i)
            store<std::uint16_t>(pixels + 2 * i, kNibblePairs[bytes[i]]);
        if (pairs < n && first + 2 * pairs < width) {
            pixels[2 * pairs] = bytes[pairs] >> 4;
            return first + 2 * pairs + 1;
        }
        return first + 2 * pairs;
    }
};

// Widens a channel value of 1 to 8 bits to 8 bits by repeating its bits, as QImage widens 5 bits.
std::uint8_t widen(std::uint32_t value, int bits) {
    std::uint32_t widened = value << (8 - bits);
    for (int filled = bits; filled < 8; filled *= 2)
        widened |= widened >> filled;
    return static_cast<std::uint8_t>(widened);
}

// One colour channel of a masked pixel. Masks wider than 8 bits keep their top 8 bits, a zero
// mask gives 0, and the bits between a mask's lowest and highest set bit count as its width.
class Channel {
public:
    explicit Channel(std::uint32_t mask) : m_mask(mask) {
        m_levels.fill(0);
        if (mask == 0)
            return;
        m_shift = std::countr_zero(mask);
        const int width = std::bit_width(mask >> m_shift);
        m_drop = std::max(width - 8, 0);
        const int bits = width - m_drop;
        for (std::uint32_t value = 0; value < (1u << bits); ++value)
            m_levels[value] = widen(value, bits);
    }

    std::uint8_t of(std::uint32_t pixel) const {
        return m_levels[(pixel & m_mask) >> m_shift >> m_drop];
    }

private:
    std::uint32_t m_mask;
    int m_shift = 0;
    int m_drop = 0;
    std::array<std::uint8_t, 256> m_levels;
};

// Masked pixels of 16 or 32 bits as RGB32, up to the picture's width.
template <typename Pixel> class MaskedPixels {
public:
    explicit MaskedPixels(const Masks& masks)
        : m_red(masks[0]), m_green(masks[1]), m_blue(masks[2]) {}

    std::size_t operator()(std::uint8_t* row, std::size_t at, const std::uint8_t* bytes,
                           std::size_t n, std::size_t width) const {
        const std::size_t first = std::min(at / sizeof(Pixel), width);
        const std::size_t count = std::min(n / sizeof(Pixel), width - first);
        for (std::size_t i = 0; i < count; ++i) {
            const Pixel pixel = load<Pixel>(bytes + sizeof(Pixel) * i);
            store<QRgb>(row + 4 * (first + i),
                        qRgb(m_red.of(pixel), m_green.of(pixel), m_blue.of(pixel)));
        }
        return 4 * (first + count);
    }

private:
    Channel m_red;
    Channel m_green;
    Channel m_blue;
};

// Where a file's pixels are the picture's, a 32-bit word at a time, but for the spare bits that
// QImage wants fixed: RGB32's top byte (set), RGB555's top bits (clear). Files leave anything
// there.
struct KeepBytes {
    static constexpr bool kFixes = false;
    std::uint32_t operator()(std::uint32_t word) const { return word; }
};

struct SetTopByte {
    static constexpr bool kFixes = true;
    std::uint32_t operator()(std::uint32_t word) const { return word | 0xff000000; }
};

struct ClearTopBits {
    static constexpr bool kFixes = true;
    std::uint32_t operator()(std::uint32_t word) const { return word & 0x7fff7fff; }
};

template <typename Fix>
[[gnu::always_inline]] inline void fixRow(std::uint8_t* row, std::size_t length, const Fix& fix) {
    if constexpr (Fix::kFixes)
        for (std::size_t i = 0; i < length; i += 4)
            store<std::uint32_t>(row + i, fix(load<std::uint32_t>(row + i)));
}

// Reads pixels the picture keeps as the file does, each row straight to its place, top-down or
// bottom-up alike, and fixes it while it is in the cache; the reader's buffer serves narrow rows,
// so that one read of the file serves many of them. Where the data ends, the rest of its last row
// reads as zero and the rows after it are blank.
template <typename Fix>
void readRowsInPlace(BufferedReader& data, const FileRows& rows, QImage::Format format,
                     const Fix& fix) {
    const std::size_t length = rows.bytesPerLine();
    std::size_t row = 0;
    while (row < rows.count()) {
        const std::size_t got = data.read(rows[row], length);
        if (got == 0)
            break;
        std::memset(rows[row] + got, 0, length - got);
        fixRow(rows[row], length, fix);
        ++row;
        if (got < length)
            break;
    }
    blankRows(rows, row, format);
}

// The last bytes of the data, fewer than a pixel group, completed with zeros and converted.
template <typename Convert>
std::size_t convertLastBytes(BufferedReader& data, std::uint8_t* row, std::size_t at,
                             std::size_t width, const Convert& convert) {
    std::array<std::uint8_t, 4> group{};
    const std::span<const std::uint8_t> last = data.take(group.size());
    std::ranges::copy(last, group.begin());
    return convert(row, at, group.data(), group.size(), width);
}

// Converts one file's row into the picture's row from the bytes the reader holds, as many at a
// time as it holds. Returns how far into the picture's row it wrote where the data ended inside
// the row, or nothing where the row is whole.
template <typename Convert>
std::optional<std::size_t> convertRow(BufferedReader& data, std::uint8_t* row,
                                      std::size_t fileRowLength, std::size_t width,
                                      const Convert& convert) {
    std::size_t written = 0;
    for (std::size_t at = 0; at < fileRowLength;) {
        const std::span<const std::uint8_t> bytes = data.peek(4);
        if (bytes.size() < 4)
            return bytes.empty() ? written : convertLastBytes(data, row, at, width, convert);
        const std::size_t piece = std::min(bytes.size() / 4 * 4, fileRowLength - at);
        written = convert(row, at, bytes.data(), piece, width);
        data.take(piece);
        at += piece;
    }
    return std::nullopt;
}

// Reads pixels the picture keeps wider than the file does, a row at a time, decoded from the
// reader's buffer while they are in the cache. Where the data ends, the rest of the picture is
// blank.
template <typename Convert>
void readWidenedRows(BufferedReader& data, const FileRows& rows, std::size_t fileRowLength,
                     QImage::Format format, const Convert& convert) {
    for (std::size_t row = 0; row < rows.count(); ++row) {
        const std::optional<std::size_t> written =
            convertRow(data, rows[row], fileRowLength, rows.width(), convert);
        if (written) {
            blank(rows[row] + *written, rows[row] + rows.bytesPerLine(), format);
            return blankRows(rows, row + 1, format);
        }
    }
}

// Noise is coded as runs of one or two pixels, for which a call into memset costs more than
// the stores themselves.
void fillPixels(std::uint8_t* pixels, std::size_t n, std::uint8_t index) {
    if (n <= 2) {
        pixels[0] = index;
        pixels[n - 1] = index;
    } else {
        std::memset(pixels, index, n);
    }
}

// Where the coding has got to in the picture. Pixels it passes over show colour 0, so that each
// pixel is written once: by a run, or as it is passed over. Runs of one index that follow each
// other are filled together, since a flat picture codes its rows as runs of 255.
class RunCursor {
public:
    explicit RunCursor(const FileRows& rows)
        : m_rows(rows), m_width(rows.width()), m_row(rows[0]) {}

    bool inPicture() const { return m_line < m_rows.count(); }
    std::size_t room() const { return m_width - m_x; }

    void fill(std::size_t n, std::uint8_t index) {
        if (index != m_fillIndex) {
            flushFill();
            m_fillIndex = index;
        }
        m_x += n;
    }

    // Takes the encoded runs at the start of coded that the row holds, up to the first escape,
    // and returns how many bytes of coding they were. The cursor is kept in locals meanwhile:
    // each store into the picture would otherwise have it reloaded, a run at a time.
    std::size_t fillRuns(std::span<const std::uint8_t> coded) {
        const std::size_t width = m_width;
        std::size_t x = m_x;
        std::size_t fillFrom = m_fillFrom;
        std::uint8_t fillIndex = m_fillIndex;
        std::size_t taken = 0;
        for (; coded.size() - taken >= 2; taken += 2) {
            const std::uint8_t count = coded[taken];
            const std::uint8_t index = coded[taken + 1];
            if (count == 0 || count > width - x)
                break;
            if (index != fillIndex) {
                if (x > fillFrom)
                    fillPixels(m_row + fillFrom, x - fillFrom, fillIndex);
                fillFrom = x;
                fillIndex = index;
            }
            x += count;
        }
        m_x = x;
        m_fillFrom = fillFrom;
        m_fillIndex = fillIndex;
        return taken;
    }

    // The next n pixels, for the caller to write.
    std::uint8_t* write(std::size_t n) {
        flushFill();
        std::uint8_t* pixels = m_row + m_x;
        m_x += n;
        m_fillFrom = m_x;
        return pixels;
    }

    void nextLine() { moveTo(m_line + 1, 0); }
    void delta(std::size_t right, std::size_t up) {
        moveTo(m_line + up, std::min(m_x + right, m_width));
    }
    void toEnd() { moveTo(m_rows.count(), 0); }

private:
    void flushFill() {
        if (m_x > m_fillFrom)
            fillPixels(m_row + m_fillFrom, m_x - m_fillFrom, m_fillIndex);
        m_fillFrom = m_x;
    }

    // The rows passed over whole lie together, so they are blanked as one stretch: a delta or
    // the end of the coding may pass over millions of narrow rows.
    void moveTo(std::size_t line, std::size_t x) {
        flushFill();
        if (m_line < line && inPicture()) {
            std::memset(m_row + m_x, 0, room());
            const std::size_t target = std::min(line, m_rows.count());
            if (const std::size_t passed = target - m_line - 1; passed > 0)
                std::memset(m_rows.together(m_line + 1, passed), 0, passed * m_rows.bytesPerLine());
            m_line = target;
            m_row = inPicture() ? m_rows[m_line] : nullptr;
            m_x = 0;
        }
        if (inPicture()) {
            std::memset(m_row + m_x, 0, x - m_x);
            m_x = x;
        }
        m_fillFrom = m_x;
    }

    const FileRows& m_rows;
    std::size_t m_width;
    std::size_t m_line = 0;
    // The picture's row at m_line, kept rather than worked out for every run of noise.
    std::uint8_t* m_row;
    std::size_t m_x = 0;
    std::size_t m_fillFrom = 0;
    std::uint8_t m_fillIndex = 0;
};

// An encoded run repeats one byte: one index, or two nibbles in turn.
template <bool kNibbles> void paintRun(RunCursor& at, std::size_t n, std::uint8_t value) {
    const auto high = static_cast<std::uint8_t>(value >> 4);
    const auto low = static_cast<std::uint8_t>(value & 0x0f);
    if constexpr (kNibbles) {
        if (high != low) {
            std::uint8_t* pixels = at.write(n);
            for (std::size_t i = 0; i < n / 2; ++i)
                store<std::uint16_t>(pixels + 2 * i, kNibblePairs[value]);
            if (n % 2)
                pixels[n - 1] = high;
            return;
        }
    }
    at.fill(n, kNibbles ? low : value);
}

template <bool kNibbles> void copyRun(RunCursor& at, std::size_t n, const std::uint8_t* src) {
    std::uint8_t* pixels = at.write(n);
    if constexpr (kNibbles) {
        for (std::size_t i = 0; i < n / 2; ++i)
            store<std::uint16_t>(pixels + 2 * i, kNibblePairs[src[i]]);
        if (n % 2)
            pixels[n - 1] = src[n / 2] >> 4;
    } else {
        // memmove is left to the library's copy, which suits these short runs better than the
        // compiler's own expansion of a memcpy (bench_content, bitmap/noise-rle8).
        std::memmove(pixels, src, n);
    }
}

// Runs are clipped at the end of their row; data that ends early just ends the picture there.
template <bool kNibbles> void decodeRunLength(BufferedReader& data, RunCursor& at) {
    while (at.inPicture()) {
        if constexpr (!kNibbles)
            data.take(at.fillRuns(data.peek(2)));
        const std::span<const std::uint8_t> code = data.take(2);
        if (code.size() < 2)
            return;
        const std::uint8_t count = code[0];
        const std::uint8_t value = code[1];
        if (count > 0) {
            paintRun<kNibbles>(at, std::min<std::size_t>(count, at.room()), value);
        } else if (value == 0) {
            at.nextLine();
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            const std::span<const std::uint8_t> move = data.take(2);
            if (move.size() < 2)
                return;
            at.delta(move[0], move[1]);
        } else {
            const std::size_t length = kNibbles ? (value + 1u) / 2 : value;
            // Absolute runs are padded to 16 bits.
            const std::span<const std::uint8_t> run = data.peek(length + length % 2);
            if (run.size() < length)
                return;
            copyRun<kNibbles>(at, std::min<std::size_t>(value, at.room()), run.data());
            data.take(std::min(run.size(), length + length % 2));
        }
    }
}

void decodePixels(BufferedReader& data, const Header& header, const Plan& plan, QImage& picture) {
    const FileRows rows(picture, header.topDown);
    if (plan.decoding == Decoding::RunLength8 || plan.decoding == Decoding::RunLength4) {
        RunCursor at(rows);
        if (plan.decoding == Decoding::RunLength8)
            decodeRunLength<false>(data, at);
        else
            decodeRunLength<true>(data, at);
        at.toEnd();
        return;
    }
    const std::size_t fileRowLength = rowLength(rows.width(), header.bitsPerPixel);
    Q_ASSERT(fileRowLength <= rows.bytesPerLine());
    const auto widen = [&](const auto& convert) {
        readWidenedRows(data, rows, fileRowLength, plan.format, convert);
    };
    const auto readInPlace = [&](const auto& fix) {
        Q_ASSERT(fileRowLength == rows.bytesPerLine());
        readRowsInPlace(data, rows, plan.format, fix);
    };
    switch (plan.decoding) {
    case Decoding::Copy:
        return readInPlace(KeepBytes{});
    case Decoding::Opaque:
        return readInPlace(SetTopByte{});
    case Decoding::ClearTopBit:
        return readInPlace(ClearTopBits{});
    case Decoding::Nibbles:
        return widen(WidenNibbles{});
    case Decoding::Masked16:
        return widen(MaskedPixels<std::uint16_t>(plan.masks));
    case Decoding::Masked32:
        return widen(MaskedPixels<std::uint32_t>(plan.masks));
    case Decoding::RunLength8:
    case Decoding::RunLength4:
        return;
    }
}

} // namespace

// In the order a Windows reader takes a file: the headers, then the masks and colour table (a
// file that ends inside them is cut short, whatever its header says), then the header's values.
QImage readBitmap(ByteSource& file) {
    const std::uint64_t fileLength = file.remaining();
    if (fileLength == 0)
        return {};
    BufferedReader source(file, kBufferSize);
    Header header = readHeader(source);
    checkLayout(header);
    if (masksFollowHeader(header))
        header.masks = readMasks(source);
    const QList<QRgb> colours = readColourTable(source, header);
    checkPicture(header);
    // A picture without pixels has nothing to draw and nothing more worth reading.
    if (header.width == 0 || header.height == 0)
        return {};
    const Plan plan = planFor(header);
    checkPictureSize(header, plan.format);
    passGap(source, header, fileLength);
    source.endAfter(pixelDataLength(header, source));
    QImage picture = allocatePicture(header, plan.format);
    if (picture.depth() <= 8)
        picture.setColorTable(fullColourTable(colours, picture.depth()));
    decodePixels(source, header, plan, picture);
    return picture;
}
