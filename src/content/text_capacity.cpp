#include "content/text_capacity.h"

#include "content/line_breaks.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__) && !defined(ROSSIYA_PORTABLE)
#include <emmintrin.h>
#endif

bool TextExtent::fitsIn(const TextCapacity& capacity) const {
    return bytes <= capacity.bytes && lines <= capacity.lines &&
           longestLine <= capacity.lineLength && longestRun <= capacity.unbreakableRun;
}

namespace {

// What a pass over a text has counted so far; lengths are of the line and run in progress.
struct Tally {
    LineBreakCount lineBreaks;
    std::size_t extraCost = 0; // what the costly bytes count beyond one each
    std::size_t line = 0;
    std::size_t run = 0;
    std::size_t longestLine = 0;
    std::size_t longestRun = 0;

    void take(char byte) {
        lineBreaks.take(byte);
        const bool lineBreak = isLineBreakByte(byte);
        const std::size_t cost = byteCost(byte);
        extraCost += cost - 1;
        line = lineBreak ? 0 : line + cost;
        run = lineBreak || byte == ' ' || byte == '\t' ? 0 : run + cost;
        longestLine = std::max(longestLine, line);
        longestRun = std::max(longestRun, run);
    }
};

#if defined(__SSE2__) && !defined(ROSSIYA_PORTABLE)

// The longest piece between two ends inside a block of 16 bytes, its ends marked one bit a byte.
std::size_t longestInside(unsigned ends) {
    std::size_t longest = 0;
    auto from = static_cast<unsigned>(std::countr_zero(ends)) + 1;
    for (ends &= ends - 1; ends != 0; ends &= ends - 1) {
        const auto end = static_cast<unsigned>(std::countr_zero(ends));
        longest = std::max<std::size_t>(longest, end - from);
        from = end + 1;
    }
    return longest;
}

// Lengthens the piece in progress by a block of 16 bytes whose bits mark where pieces end. Only
// a piece that crosses into the block can be 15 bytes or longer, so the pieces wholly inside it
// are looked at only while nothing that long has been seen: a text of words has a blank every
// few bytes, and a loop over each of them would mispredict at every one.
[[gnu::always_inline]] inline void lengthen(std::size_t& length, std::size_t& longest,
                                            unsigned ends) {
    if (ends == 0) {
        length += 16;
        return;
    }
    longest = std::max(longest, length + static_cast<unsigned>(std::countr_zero(ends)));
    if (longest < 15)
        longest = std::max(longest, longestInside(ends));
    length = 16 - static_cast<unsigned>(std::bit_width(ends));
}

unsigned maskOf(__m128i bytes, char wanted) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(wanted))));
}

// Which of 16 bytes count for more than one letter (byteCost).
unsigned costlyBytes(__m128i bytes) {
    return maskOf(bytes, '\x0c') | maskOf(bytes, static_cast<char>(0xad));
}

// Takes 16 bytes at a time: a text of words has a blank every few bytes, which a byte at a time
// would mispredict at every one. A block with a costly byte, rare in any text, goes a byte at a
// time.
std::size_t takeBlocks(Tally& tally, std::string_view text) {
    // Kept apart from the tally so that they stay in registers.
    std::size_t line = tally.line, longestLine = tally.longestLine;
    std::size_t run = tally.run, longestRun = tally.longestRun;
    std::size_t at = 0;
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        if (costlyBytes(bytes) != 0) {
            // The pieces in progress may be longer than the longest seen, which a block with
            // no end in it leaves as it was.
            tally.line = line, tally.longestLine = std::max(longestLine, line);
            tally.run = run, tally.longestRun = std::max(longestRun, run);
            for (const char byte : text.substr(at, 16))
                tally.take(byte);
            line = tally.line, longestLine = tally.longestLine;
            run = tally.run, longestRun = tally.longestRun;
            continue;
        }
        const unsigned carriageReturns = maskOf(bytes, '\r');
        const unsigned lineFeeds = maskOf(bytes, '\n');
        const unsigned lineBreaks = carriageReturns | lineFeeds;
        const unsigned blanks = maskOf(bytes, ' ') | maskOf(bytes, '\t');
        tally.lineBreaks.takeMarked(carriageReturns, lineFeeds, 16);
        lengthen(line, longestLine, lineBreaks);
        lengthen(run, longestRun, lineBreaks | blanks);
    }
    // The pieces in progress are as long as that at least, whatever the bytes after the blocks.
    tally.line = line;
    tally.longestLine = std::max(longestLine, line);
    tally.run = run;
    tally.longestRun = std::max(longestRun, run);
    return at;
}

#else

std::size_t takeBlocks(Tally&, std::string_view) {
    return 0;
}

#endif

Tally tallied(std::string_view text) {
    Tally tally;
    for (const char byte : text.substr(takeBlocks(tally, text)))
        tally.take(byte);
    return tally;
}

std::size_t normalizedLength(std::string_view text, const Tally& tally) {
    return text.size() + tally.lineBreaks.growth();
}

} // namespace

TextExtent measureText(std::string_view shown, std::string_view rest) {
    const Tally tally = tallied(shown);
    // What follows the NUL is never laid out: its bytes count as one each.
    return {.bytes = normalizedLength(shown, tally) + tally.extraCost +
                     normalizedLength(rest, tallied(rest)),
            .lines = 1 + tally.lineBreaks.breaks(),
            .longestLine = std::max(tally.longestLine, tally.line),
            .longestRun = std::max(tally.longestRun, tally.run)};
}
