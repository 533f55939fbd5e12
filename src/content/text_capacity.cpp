#include "content/text_capacity.h"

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
    std::size_t carriageReturns = 0;
    std::size_t lineFeeds = 0;
    std::size_t pairs = 0;     // CR LF, counted once in each of the two above
    std::size_t extraCost = 0; // what the costly bytes count beyond one each
    bool afterCarriageReturn = false;
    std::size_t line = 0;
    std::size_t run = 0;
    std::size_t longestLine = 0;
    std::size_t longestRun = 0;

    void take(char byte) {
        const bool carriageReturn = byte == '\r';
        const bool lineFeed = byte == '\n';
        const bool lineBreak = carriageReturn || lineFeed;
        carriageReturns += carriageReturn;
        lineFeeds += lineFeed;
        pairs += lineFeed && afterCarriageReturn;
        afterCarriageReturn = carriageReturn;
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

// Counts the line breaks of a block of 16 bytes, marked one bit a byte. Most blocks have none.
void countLineBreaks(Tally& tally, unsigned carriageReturns, unsigned lineFeeds) {
    tally.carriageReturns += static_cast<std::size_t>(std::popcount(carriageReturns));
    tally.lineFeeds += static_cast<std::size_t>(std::popcount(lineFeeds));
    const unsigned afterCarriageReturns =
        (carriageReturns << 1) | static_cast<unsigned>(tally.afterCarriageReturn);
    tally.pairs += static_cast<std::size_t>(std::popcount(lineFeeds & afterCarriageReturns));
    tally.afterCarriageReturn = (carriageReturns >> 15) != 0;
}

// Which of 16 bytes count for more than one letter (byteCost): control characters but tab and
// line breaks, 0x98 and the soft hyphen.
unsigned costlyBytes(__m128i bytes) {
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1f)), bytes);
    const unsigned plain = maskOf(bytes, '\t') | maskOf(bytes, '\r') | maskOf(bytes, '\n');
    return (static_cast<unsigned>(_mm_movemask_epi8(controls)) & ~plain) | maskOf(bytes, 0x7f) |
           maskOf(bytes, static_cast<char>(0x98)) | maskOf(bytes, static_cast<char>(0xad));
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
        if (lineBreaks != 0)
            countLineBreaks(tally, carriageReturns, lineFeeds);
        else
            tally.afterCarriageReturn = false;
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

// Each lone CR or LF gains a byte once it is made CR LF.
std::size_t normalizedLength(std::string_view text, const Tally& tally) {
    return text.size() + tally.carriageReturns + tally.lineFeeds - 2 * tally.pairs;
}

} // namespace

TextExtent measureText(std::string_view shown, std::string_view rest) {
    const Tally tally = tallied(shown);
    // What follows the NUL is never laid out: its bytes count as one each.
    return {.bytes = normalizedLength(shown, tally) + tally.extraCost +
                     normalizedLength(rest, tallied(rest)),
            .lines = 1 + tally.carriageReturns + tally.lineFeeds - tally.pairs,
            .longestLine = std::max(tally.longestLine, tally.line),
            .longestRun = std::max(tally.longestRun, tally.run)};
}
