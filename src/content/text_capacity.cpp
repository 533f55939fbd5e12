#include "content/text_capacity.h"

#include <algorithm>

bool TextExtent::fitsIn(const TextCapacity& capacity) const {
    return bytes <= capacity.bytes && lines <= capacity.lines &&
           longestLine <= capacity.lineLength && longestRun <= capacity.unbreakableRun;
}

namespace {

// What a pass over a text has counted so far; lengths are of the line and run in progress.
struct Tally {
    std::size_t lineBreaks = 0; // a CR LF pair counted once
    std::size_t pairs = 0;      // CR LF
    bool afterCarriageReturn = false;
    std::size_t extraCost = 0; // what the costly bytes count beyond one each
    std::size_t line = 0;
    std::size_t run = 0;
    std::size_t longestLine = 0;
    std::size_t longestRun = 0;

    void take(char byte) {
        const bool lineBreak = byte == '\r' || byte == '\n';
        const bool pairEnd = byte == '\n' && afterCarriageReturn;
        afterCarriageReturn = byte == '\r';
        pairs += pairEnd;
        lineBreaks += lineBreak && !pairEnd;
        const std::size_t cost = byteCost(byte);
        extraCost += cost - 1;
        line = lineBreak ? 0 : line + cost;
        run = lineBreak || byte == ' ' || byte == '\t' ? 0 : run + cost;
        longestLine = std::max(longestLine, line);
        longestRun = std::max(longestRun, run);
    }

    // A lone CR or LF gains a byte once it is CR LF.
    std::size_t growth() const { return lineBreaks - pairs; }
};

Tally tallied(std::string_view text) {
    Tally tally;
    for (const char byte : text)
        tally.take(byte);
    return tally;
}

} // namespace

TextExtent measureText(std::string_view shown, std::string_view rest) {
    const Tally tally = tallied(shown);
    // What follows the NUL is never laid out: its bytes count as one each.
    return {.bytes = shown.size() + tally.growth() + tally.extraCost + rest.size() +
                     tallied(rest).growth(),
            .lines = 1 + tally.lineBreaks,
            .longestLine = tally.longestLine,
            .longestRun = tally.longestRun};
}
