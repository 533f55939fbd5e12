#include "content/windows1251.h"

#include "content/line_breaks.h"

#include <array>
#include <bit>

#if defined(__SSE2__) && !defined(ROSSIYA_PORTABLE)
#include <emmintrin.h>
#endif

namespace {

// The bytes 0x80 to 0xBF; below them is ASCII, above them А to я in alphabetical order.
constexpr std::array<char16_t, 64> kUpperHalf{
    // 0x80
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    // 0x90; 0x98 has no character and stands for itself, as Windows decodes it
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    // 0xA0
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    // 0xB0
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457'};

constexpr unsigned char kFirstLetter = 0xC0;
constexpr char16_t kLetterOffset = u'А' - kFirstLetter;

constexpr std::array<char16_t, 256> kTable = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte < 0x80           ? static_cast<char16_t>(byte)
                      : byte < kFirstLetter ? kUpperHalf[byte - 0x80]
                                            : static_cast<char16_t>(byte + kLetterOffset);
    }
    return table;
}();

#if defined(__SSE2__) && !defined(ROSSIYA_PORTABLE)

constexpr std::size_t kBlock = 16;

// Bytes decoded as if each were ASCII or a letter. The letters 0xC0..0xFF are U+0410..U+044F:
// their low byte is the byte plus 0x50, which always carries, so their high byte is 0x04.
static_assert(kLetterOffset == 0x350);
void decodeAsLettersOrAscii(__m128i bytes, char16_t* out) {
    const __m128i letters =
        _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(static_cast<char>(kFirstLetter))), bytes);
    const __m128i low = _mm_add_epi8(bytes, _mm_and_si128(letters, _mm_set1_epi8(0x50)));
    const __m128i high = _mm_and_si128(letters, _mm_set1_epi8(0x04));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kBlock / 2), _mm_unpackhi_epi8(low, high));
}

// Which of sixteen bytes equal the given one, one bit each.
unsigned bytesEqualTo(__m128i bytes, unsigned char byte) {
    const __m128i equal = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte)));
    return static_cast<unsigned>(_mm_movemask_epi8(equal));
}

// Which of sixteen bytes lie in 0x80..0xBF.
unsigned upperHalfBytes(__m128i bytes) {
    return bytesEqualTo(_mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xC0))), 0x80);
}

// What one block of bytes holds besides ASCII and letters, one bit a byte.
struct BlockMarks {
    unsigned breaks;
    unsigned upperHalf;
};

// Decodes and marks the sixteen bytes at in.
BlockMarks decodeBlock(const unsigned char* in, char16_t* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    decodeAsLettersOrAscii(bytes, out);
    return {bytesEqualTo(bytes, '\r') | bytesEqualTo(bytes, '\n'), upperHalfBytes(bytes)};
}

// Puts right from the table the bytes of a block that are neither ASCII nor letters, up to its
// first line break; returns where that break is, or 0 for none.
std::size_t putRight(const unsigned char* in, char16_t* out, BlockMarks marks) {
    const unsigned breaks = marks.breaks;
    const unsigned beforeBreak = breaks != 0 ? (breaks & (0 - breaks)) - 1 : ~0u;
    for (unsigned others = marks.upperHalf & beforeBreak; others != 0; others &= others - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(others));
        out[at] = kTable[in[at]];
    }
    return breaks != 0 ? static_cast<std::size_t>(std::countr_zero(breaks)) : 0;
}

// Decodes a block at a time while more than a block is left, up to the first line break, and
// returns how many bytes it decoded. Text is nearly all ASCII and
// letters, so each block is decoded as such and its few other bytes put right from the table.
// A block is written whole even where a line break cuts it short: out must have room for it.
// The bytes after the blocks, and every byte where SSE2 is not there, go through the table.
std::size_t decodeBlocks(const unsigned char* in, std::size_t count, char16_t* out) {
    std::size_t done = 0;
    for (; count - done > kBlock; done += kBlock) {
        const BlockMarks marks = decodeBlock(in + done, out + done);
        const std::size_t lineBreak = putRight(in + done, out + done, marks);
        if (marks.breaks != 0)
            return done + lineBreak;
    }
    return done;
}

#else

std::size_t decodeBlocks(const unsigned char*, std::size_t, char16_t*) {
    return 0;
}

#endif

// Decodes from the start of text up to its first line break or its end, and returns the length
// of the line. out has room for all of the text.
std::size_t decodeLine(std::string_view text, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t length = decodeBlocks(in, text.size(), out);
    for (; length < text.size() && !isLineBreakByte(text[length]); ++length)
        out[length] = kTable[in[length]];
    return length;
}

} // namespace

QString decodeWindows1251Lines(std::string_view text) {
    // Room for a lone line break every 16 bytes; more of them make it grow.
    QString decoded(static_cast<qsizetype>(text.size() + text.size() / 16), Qt::Uninitialized);
    qsizetype length = 0;
    while (!text.empty()) {
        // Room for the rest of the text, were it one line, and its line break.
        const auto rest = static_cast<qsizetype>(text.size()) + 2;
        if (decoded.size() - length < rest)
            decoded.resize(2 * (length + rest));
        char16_t* out = reinterpret_cast<char16_t*>(decoded.data()) + length;
        const std::size_t line = decodeLine(text, out);
        length += static_cast<qsizetype>(line);
        if (line == text.size())
            break;
        out[line] = u'\r';
        out[line + 1] = u'\n';
        length += 2;
        text.remove_prefix(line + lineBreakLength(text.data() + line, text.data() + text.size()));
    }
    decoded.truncate(length);
    return decoded;
}
