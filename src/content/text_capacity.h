#pragma once

#include <cstddef>
#include <string_view>

// How much text a reading pane takes. The toolkit lays a paragraph out whole as soon as any of
// it shows, in time that grows with its length times its longest run without a blank, and every
// line costs on its own; each bound is chosen so that the worst text within all of them shows in
// well under half a second (bench/memo_bench.cpp loads those texts). Sizes are in letters: a
// byte the toolkit lays out at several times a letter's cost whatever the fonts (the form feed,
// the soft hyphen) counts as that many (byteCost), so that no byte value in any place can make a
// text within the bounds cost much more than letters do.
struct TextCapacity {
    std::size_t bytes;          // the whole text, line breaks as CR LF, NUL and after included
    std::size_t lines;          // lines shown, the last one counted even when empty
    std::size_t lineLength;     // letters of one line shown, its line break not counted
    std::size_t unbreakableRun; // letters of a line shown with no blank between them
};

inline constexpr std::size_t kLineBreakingCost = 4;

inline constexpr TextCapacity kPaneCapacity{
    .bytes = 12u << 20,
    .lines = 65'536,
    .lineLength = 65'536,
    .unbreakableRun = 1'024,
};

// What a byte shown in the pane counts for, in letters: about what the toolkit spends on it,
// against a letter, in runs at the capacity (bench_memo, memo/worst/runs of *), on a desktop's
// fonts and on a bare set alike.
inline constexpr std::size_t byteCost(char byte) {
    return byte == '\x0c' || byte == '\xad' ? kLineBreakingCost : 1;
}

// What of the capacity a text takes, its line breaks counted as CR LF.
struct TextExtent {
    std::size_t bytes = 0;
    std::size_t lines = 0;
    std::size_t longestLine = 0;
    std::size_t longestRun = 0;

    bool fitsIn(const TextCapacity& capacity) const;
};

// Measures a text as the pane would hold it: shown is what comes before its first NUL, rest the
// NUL and what follows, which only takes bytes.
TextExtent measureText(std::string_view shown, std::string_view rest);
