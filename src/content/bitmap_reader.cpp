#include "content/bitmap_reader.h"

#include "content/byte_source.h"
#include "failures/exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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
// Rows handed to one scattered read: as many as one readv call takes on Linux.
constexpr std::size_t kRowsPerRead = 1024;
// Bytes of rows read at a time where a second pass follows: well within a core's L2 cache.
constexpr std::size_t kFinishedBatchBytes = 128 * 1024;
constexpr std::size_t kCodedBlockSize = 64 * 1024;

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

bool readAll(ByteSource& source, std::span<std::uint8_t> bytes) {
    return source.read(bytes.data(), bytes.size()) == bytes.size();
}

bool skip(ByteSource& source, std::uint64_t n) {
    if (n > source.remaining())
        return false;
    std::array<std::uint8_t, 4096> scrap;
    while (n > 0) {
        const std::size_t chunk = std::min<std::uint64_t>(n, scrap.size());
        if (!readAll(source, std::span(scrap).first(chunk)))
            return false;
        n -= chunk;
    }
    return true;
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

Header readCoreHeader(ByteSource& source) {
    std::array<std::uint8_t, kCoreHeaderSize - 4> fields;
    if (!readAll(source, fields))
        notValid();
    Header header;
    header.size = kCoreHeaderSize;
    header.width = u16(&fields[0]);
    header.height = u16(&fields[2]);
    header.planes = u16(&fields[4]);
    header.bitsPerPixel = u16(&fields[6]);
    return header;
}

Header readInfoHeader(ByteSource& source, std::uint32_t size) {
    // The fields after the size: the 40-byte layout's, and the masks where the layout has them.
    std::array<std::uint8_t, kHeaderSizeWithMasks - 4> fields{};
    const std::uint32_t known =
        size >= kHeaderSizeWithMasks ? kHeaderSizeWithMasks : kInfoHeaderSize;
    if (!readAll(source, std::span(fields).first(known - 4)) || !skip(source, size - known))
        notValid();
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

Header readHeader(ByteSource& source) {
    std::array<std::uint8_t, kFileHeaderSize> fileHeader;
    if (!readAll(source, fileHeader))
        endedEarly();
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        notValid();
    std::array<std::uint8_t, 4> sizeField;
    if (!readAll(source, sizeField))
        notValid();
    const std::uint32_t size = u32(sizeField.data());
    if (size == kCoreHeaderSize)
        return readCoreHeader(source);
    if (size < kInfoHeaderSize)
        notValid();
    return readInfoHeader(source, size);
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

void checkHeader(const Header& header) {
    if (header.planes != 1 || !depthKnown(header.bitsPerPixel) || !compressionFits(header) ||
        header.width < 0 || header.coloursUsed > kMaxColours)
        notValid();
}

Masks readMasks(ByteSource& source) {
    std::array<std::uint8_t, 12> fields;
    if (!readAll(source, fields))
        endedEarly();
    return {u32(&fields[0]), u32(&fields[4]), u32(&fields[8])};
}

QList<QRgb> readColourTable(ByteSource& source, const Header& header) {
    const std::uint32_t count = header.coloursUsed != 0    ? header.coloursUsed
                                : header.bitsPerPixel <= 8 ? 1u << header.bitsPerPixel
                                                           : 0;
    const std::size_t entrySize = header.size == kCoreHeaderSize ? 3 : 4;
    std::array<std::uint8_t, kMaxColours * 4> entries;
    if (!readAll(source, std::span(entries).first(count * entrySize)))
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

enum class Decoding { Straight, Nibbles, Masked16, Masked32, RunLength8, RunLength4 };

struct Plan {
    QImage::Format format;
    Decoding decoding;
    Masks masks{};
};

// Uncompressed rows are read straight into the picture. Where the file's bytes are not already
// a QImage format (4 bits, other masks) they are then widened in place.
Plan planFor(const Header& header) {
    if (header.compression == kRunLength8)
        return {QImage::Format_Indexed8, Decoding::RunLength8};
    if (header.compression == kRunLength4)
        return {QImage::Format_Indexed8, Decoding::RunLength4};
    switch (header.bitsPerPixel) {
    case 1:
        return {QImage::Format_Mono, Decoding::Straight};
    case 4:
        return {QImage::Format_Indexed8, Decoding::Nibbles};
    case 8:
        return {QImage::Format_Indexed8, Decoding::Straight};
    case 24:
        return {QImage::Format_BGR888, Decoding::Straight};
    }
    const Masks masks = masksFor(header);
    if (header.bitsPerPixel == 16) {
        if (masks == kMasks555)
            return {QImage::Format_RGB555, Decoding::Straight};
        if (masks == kMasks565)
            return {QImage::Format_RGB16, Decoding::Straight};
        return {QImage::Format_RGB32, Decoding::Masked16, masks};
    }
    if (masks == kMasks888)
        return {QImage::Format_RGB32, Decoding::Straight};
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

std::uint64_t pixelDataLength(const Header& header, const ByteSource& source) {
    const std::uint64_t declared =
        header.imageSize != 0
            ? header.imageSize
            : timesOrNotValid(rowLength(header.width, header.bitsPerPixel), header.height);
    return std::min(declared, source.remaining());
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
    std::uint8_t* operator[](std::size_t fileRow) const {
        return m_bits + m_bytesPerLine * (m_topDown ? fileRow : m_count - 1 - fileRow);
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

// Rows the data does not reach show black, or colour 0 of the table: one is made, the rest copied.
void blankRows(const FileRows& rows, std::size_t from, QImage::Format format) {
    if (from >= rows.count())
        return;
    std::uint8_t* blank = rows[from];
    if (format == QImage::Format_RGB32) {
        for (std::size_t x = 0; x < rows.width(); ++x)
            store<QRgb>(blank + 4 * x, 0xff000000);
    } else {
        std::memset(blank, 0, rows.bytesPerLine());
    }
    for (std::size_t row = from + 1; row < rows.count(); ++row)
        std::memcpy(rows[row], blank, rows.bytesPerLine());
}

// QImage fixes the spare bits of RGB32 (the top byte) and RGB555 (the top bit); files leave
// anything there.
void makeOpaque(std::uint8_t* row, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x)
        store<QRgb>(row + 4 * x, load<QRgb>(row + 4 * x) | 0xff000000);
}

void clearTopBit(std::uint8_t* row, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x)
        store<std::uint16_t>(row + 2 * x, load<std::uint16_t>(row + 2 * x) & 0x7fff);
}

// Right to left, so that each byte of nibbles is read before its pixels overwrite it.
void expandNibbles(std::uint8_t* row, std::size_t width) {
    for (std::size_t x = width; x-- > 0;)
        row[x] = x % 2 ? row[x / 2] & 0x0f : row[x / 2] >> 4;
}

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

// Turns a row of masked pixels into RGB32 in place, right to left: a 16-bit pixel's bytes are
// read before the wider result covers them.
template <typename Pixel> class MaskedRow {
public:
    explicit MaskedRow(const Masks& masks) : m_red(masks[0]), m_green(masks[1]), m_blue(masks[2]) {}

    void operator()(std::uint8_t* row, std::size_t width) const {
        for (std::size_t x = width; x-- > 0;) {
            const Pixel pixel = load<Pixel>(row + sizeof(Pixel) * x);
            store<QRgb>(row + 4 * x, qRgb(m_red.of(pixel), m_green.of(pixel), m_blue.of(pixel)));
        }
    }

private:
    Channel m_red;
    Channel m_green;
    Channel m_blue;
};

template <typename RowFunction>
void forRows(const FileRows& rows, std::size_t from, std::size_t to, RowFunction function) {
    for (std::size_t row = from; row < to; ++row)
        function(rows[row], rows.width());
}

// Whether the file's bytes, once read, still need a pass to become the picture's pixels.
bool needsFinishing(const Plan& plan) {
    return plan.decoding != Decoding::Straight || plan.format == QImage::Format_RGB32 ||
           plan.format == QImage::Format_RGB555;
}

// Turns the file's bytes, read into rows from to to, into the picture's pixels.
void finishRows(const FileRows& rows, std::size_t from, std::size_t to, const Plan& plan) {
    switch (plan.decoding) {
    case Decoding::Straight:
        if (plan.format == QImage::Format_RGB32)
            forRows(rows, from, to, makeOpaque);
        else if (plan.format == QImage::Format_RGB555)
            forRows(rows, from, to, clearTopBit);
        return;
    case Decoding::Nibbles:
        return forRows(rows, from, to, expandNibbles);
    case Decoding::Masked16:
        return forRows(rows, from, to, MaskedRow<std::uint16_t>(plan.masks));
    case Decoding::Masked32:
        return forRows(rows, from, to, MaskedRow<std::uint32_t>(plan.masks));
    case Decoding::RunLength8:
    case Decoding::RunLength4:
        return; // decoded whole as the runs are read
    }
}

// Rows handed to one scattered read. Rows that need a second pass are read a few at a time, so
// that the pass finds them still in the cache.
std::size_t rowsPerRead(std::size_t fileRowLength, const Plan& plan) {
    if (!needsFinishing(plan))
        return kRowsPerRead;
    return std::clamp<std::size_t>(kFinishedBatchBytes / fileRowLength, 1, kRowsPerRead);
}

// Reads the pixel data straight into the picture, fileRowLength bytes at the start of each row,
// finishing each batch of rows as soon as it is read, and returns how many rows it reached. The
// rest of the last row reached reads as zero.
std::size_t readRows(ByteSource& source, const FileRows& rows, std::size_t fileRowLength,
                     std::uint64_t dataLength, const Plan& plan) {
    std::array<std::span<std::byte>, kRowsPerRead> batch;
    const std::size_t batchRows = rowsPerRead(fileRowLength, plan);
    std::uint64_t offset = 0;
    std::size_t row = 0;
    std::size_t finished = 0;
    while (row < rows.count() && offset < dataLength) {
        std::size_t parts = 0;
        std::uint64_t wanted = 0;
        for (; row < rows.count() && parts < batchRows && offset + wanted < dataLength; ++row) {
            const std::size_t length =
                std::min<std::uint64_t>(fileRowLength, dataLength - offset - wanted);
            batch[parts++] = {reinterpret_cast<std::byte*>(rows[row]), length};
            wanted += length;
        }
        const std::size_t got = source.readScattered(std::span(batch).first(parts));
        offset += got;
        if (got < wanted)
            break;
        const std::size_t whole = offset / fileRowLength;
        finishRows(rows, finished, whole, plan);
        finished = whole;
    }
    const std::size_t filled = offset % fileRowLength;
    const std::size_t reached = offset / fileRowLength + (filled != 0);
    if (filled != 0)
        std::memset(rows[reached - 1] + filled, 0, fileRowLength - filled);
    finishRows(rows, finished, reached, plan);
    return reached;
}

// The coded data of a run-length picture, taken from the source a block at a time.
class CodedData {
public:
    CodedData(ByteSource& source, std::uint64_t length)
        : m_source(source), m_left(length),
          m_block(std::min<std::uint64_t>(length, kCodedBlockSize)) {}

    // Whether n more bytes (n <= one block) are there to take.
    bool has(std::size_t n) { return m_end - m_next >= n || refill(n); }
    std::uint8_t byte() { return m_block[m_next++]; }
    std::span<const std::uint8_t> buffered() const {
        return {m_block.data() + m_next, m_end - m_next};
    }
    void pass(std::size_t n) { m_next += n; }
    const std::uint8_t* take(std::size_t n) {
        const std::uint8_t* bytes = &m_block[m_next];
        m_next += n;
        return bytes;
    }

private:
    bool refill(std::size_t n) {
        if (m_left == 0)
            return false;
        std::memmove(m_block.data(), m_block.data() + m_next, m_end - m_next);
        m_end -= m_next;
        m_next = 0;
        const std::size_t wanted = std::min<std::uint64_t>(m_block.size() - m_end, m_left);
        const std::size_t got = m_source.read(m_block.data() + m_end, wanted);
        m_end += got;
        m_left = got < wanted ? 0 : m_left - got;
        return m_end >= n;
    }

    ByteSource& m_source;
    std::uint64_t m_left;
    std::vector<std::uint8_t> m_block;
    std::size_t m_next = 0;
    std::size_t m_end = 0;
};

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

    void moveTo(std::size_t line, std::size_t x) {
        flushFill();
        while (m_line < line && inPicture()) {
            std::memset(m_row + m_x, 0, room());
            ++m_line;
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

// Each byte of nibbles as the two pixels it holds, the high nibble first, in memory order:
// unpacking a byte at a time is several times faster than a nibble at a time.
constexpr auto kNibblePairs = [] {
    std::array<std::uint16_t, 256> pairs{};
    for (unsigned byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = static_cast<std::uint16_t>(byte >> 4 | (byte & 0x0f) << 8);
    return pairs;
}();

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
        // Not memcpy: GCC expands a memcpy it knows to be short into rep movsq, several times
        // slower here than the library's copy.
        std::memmove(pixels, src, n);
    }
}

// Runs are clipped at the end of their row; data that ends early just ends the picture there.
template <bool kNibbles> void decodeRunLength(CodedData& data, RunCursor& at) {
    while (at.inPicture() && data.has(2)) {
        if constexpr (!kNibbles) {
            data.pass(at.fillRuns(data.buffered()));
            if (!data.has(2))
                return;
        }
        const std::uint8_t count = data.byte();
        const std::uint8_t value = data.byte();
        if (count > 0) {
            paintRun<kNibbles>(at, std::min<std::size_t>(count, at.room()), value);
        } else if (value == 0) {
            at.nextLine();
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (!data.has(2))
                return;
            const std::uint8_t right = data.byte();
            const std::uint8_t up = data.byte();
            at.delta(right, up);
        } else {
            const std::size_t length = kNibbles ? (value + 1u) / 2 : value;
            if (!data.has(length))
                return;
            copyRun<kNibbles>(at, std::min<std::size_t>(value, at.room()), data.take(length));
            // Absolute runs are padded to 16 bits.
            if (length % 2 && data.has(1))
                data.byte();
        }
    }
}

void decodePixels(ByteSource& source, const Header& header, const Plan& plan,
                  std::uint64_t dataLength, QImage& picture) {
    const FileRows rows(picture, header.topDown);
    if (plan.decoding == Decoding::RunLength8 || plan.decoding == Decoding::RunLength4) {
        CodedData data(source, dataLength);
        RunCursor at(rows);
        if (plan.decoding == Decoding::RunLength8)
            decodeRunLength<false>(data, at);
        else
            decodeRunLength<true>(data, at);
        at.toEnd();
        return;
    }
    const std::size_t fileRowLength = rowLength(rows.width(), header.bitsPerPixel);
    Q_ASSERT(plan.decoding != Decoding::Straight || fileRowLength == rows.bytesPerLine());
    Q_ASSERT(fileRowLength <= rows.bytesPerLine());
    const std::size_t reached = readRows(source, rows, fileRowLength, dataLength, plan);
    blankRows(rows, reached, plan.format);
}

} // namespace

QImage readBitmap(ByteSource& source) {
    if (source.remaining() == 0)
        return {};
    Header header = readHeader(source);
    checkHeader(header);
    // A picture without pixels has nothing to draw and nothing more worth reading.
    if (header.width == 0 || header.height == 0)
        return {};
    // Only the 40-byte layout keeps its masks after the header.
    if (header.size == kInfoHeaderSize && header.compression == kBitFields)
        header.masks = readMasks(source);
    const QList<QRgb> colours = readColourTable(source, header);
    const Plan plan = planFor(header);
    checkPictureSize(header, plan.format);
    const std::uint64_t dataLength = pixelDataLength(header, source);
    QImage picture = allocatePicture(header, plan.format);
    if (picture.depth() <= 8)
        picture.setColorTable(fullColourTable(colours, picture.depth()));
    decodePixels(source, header, plan, dataLength, picture);
    return picture;
}
