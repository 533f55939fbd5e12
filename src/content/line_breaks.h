#pragma once

#include <bit>
#include <cstddef>

// A line break is CR LF, a lone CR or a lone LF; a load makes each CR LF.
inline bool isLineBreakByte(char byte) {
    return byte == '\r' || byte == '\n';
}

// The bytes of the line break at lineBreak, which ends no later than end: 2 for CR LF, 1 for a
// lone CR or LF.
inline std::size_t lineBreakLength(const char* lineBreak, const char* end) {
    return lineBreak[0] == '\r' && lineBreak + 1 != end && lineBreak[1] == '\n' ? 2 : 1;
}

// The line breaks of a text taken in order, counted by the same rule without finding each one:
// how many there are, and how much longer the text grows once each is CR LF.
class LineBreakCount {
public:
    void take(char byte) { takeMarked(byte == '\r', byte == '\n', 1); }

    // Takes a block of width bytes at once (at most 32), its carriage returns and line feeds
    // marked one bit a byte, the first byte lowest.
    void takeMarked(unsigned carriageReturns, unsigned lineFeeds, int width) {
        if ((carriageReturns | lineFeeds) == 0) {
            m_afterCarriageReturn = false;
            return;
        }
        m_carriageReturns += static_cast<std::size_t>(std::popcount(carriageReturns));
        m_lineFeeds += static_cast<std::size_t>(std::popcount(lineFeeds));
        const unsigned afterCarriageReturns =
            carriageReturns << 1 | static_cast<unsigned>(m_afterCarriageReturn);
        m_pairs += static_cast<std::size_t>(std::popcount(lineFeeds & afterCarriageReturns));
        m_afterCarriageReturn = (carriageReturns >> (width - 1) & 1) != 0;
    }

    std::size_t breaks() const { return m_carriageReturns + m_lineFeeds - m_pairs; }
    // A lone CR or LF gains a byte.
    std::size_t growth() const { return m_carriageReturns + m_lineFeeds - 2 * m_pairs; }

private:
    std::size_t m_carriageReturns = 0;
    std::size_t m_lineFeeds = 0;
    std::size_t m_pairs = 0; // CR LF, counted once in each of the two above
    bool m_afterCarriageReturn = false;
};
