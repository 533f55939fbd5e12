#include "content/text_capacity.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <immintrin.h>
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
    std::size_t pairs = 0; // CR LF, counted once in each of the two above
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
        line = lineBreak ? 0 : line + 1;
        run = lineBreak || byte == ' ' || byte == '\t' ? 0 : run + 1;
        longestLine = std::max(longestLine, line);
        longestRun = std::max(longestRun, run);
    }
};

#if defined(__SSE2__)

// Lengthens the piece in progress by a block of 16 bytes whose bits mark where pieces end.
void lengthen(std::size_t& length, std::size_t& longest, unsigned ends) {
    unsigned from = 0;
    for (; ends != 0; ends &= ends - 1) {
        const auto end = static_cast<unsigned>(std::countr_zero(ends));
        longest = std::max(longest, length + end - from);
        length = 0;
        from = end + 1;
    }
    length += 16 - from;
    longest = std::max(longest, length);
}

unsigned maskOf(__m128i bytes, char wanted) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(wanted))));
}

// Takes 16 bytes at a time: a text of words has a blank every few bytes, which a byte at a time
// would mispredict at every one.
std::size_t takeBlocks(Tally& tally, std::string_view text) {
    std::size_t at = 0;
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const unsigned carriageReturns = maskOf(bytes, '\r');
        const unsigned lineFeeds = maskOf(bytes, '\n');
        const unsigned lineBreaks = carriageReturns | lineFeeds;
        const unsigned blanks = maskOf(bytes, ' ') | maskOf(bytes, '\t');
        tally.carriageReturns += static_cast<std::size_t>(std::popcount(carriageReturns));
        tally.lineFeeds += static_cast<std::size_t>(std::popcount(lineFeeds));
        const unsigned afterCarriageReturns =
            (carriageReturns << 1) | static_cast<unsigned>(tally.afterCarriageReturn);
        tally.pairs += static_cast<std::size_t>(std::popcount(lineFeeds & afterCarriageReturns));
        tally.afterCarriageReturn = (carriageReturns >> 15) != 0;
        lengthen(tally.line, tally.longestLine, lineBreaks);
        lengthen(tally.run, tally.longestRun, lineBreaks | blanks);
    }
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
    return {.bytes = normalizedLength(shown, tally) + normalizedLength(rest, tallied(rest)),
            .lines = 1 + tally.carriageReturns + tally.lineFeeds - tally.pairs,
            .longestLine = std::max(tally.longestLine, tally.line),
            .longestRun = std::max(tally.longestRun, tally.run)};
}
