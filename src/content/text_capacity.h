#pragma once

#include <cstddef>
#include <string_view>

// How much text a reading pane takes. The toolkit lays a paragraph out whole as soon as any of
// it shows, in time that grows with its length times its longest run without a blank, and every
// line costs on its own; each bound is chosen so that the worst text within all of them shows in
// well under half a second (bench/memo_bench.cpp loads those texts). Sizes are in letters: a
// byte the toolkit lays out at several times a letter's cost (a control character, the soft
// hyphen) counts as that many (byteCost), so that no byte value in any place can make a text
// within the bounds cost more than letters do.
struct TextCapacity {
    std::size_t bytes;          // the whole text, line breaks as CR LF, NUL and after included
    std::size_t lines;          // lines shown, the last one counted even when empty
    std::size_t lineLength;     // letters of one line shown, its line break not counted
    std::size_t unbreakableRun; // letters of a line shown with no blank between them
};

inline constexpr std::size_t kFormFeedCost = 32;
inline constexpr std::size_t kLineTabulationCost = 12;
inline constexpr std::size_t kSoftHyphenCost = 10;
inline constexpr std::size_t kUnassignedCost = 2;
inline constexpr std::size_t kControlCost = 3;

inline constexpr TextCapacity kPaneCapacity{
    .bytes = 12u << 20,
    .lines = 65'536,
    .lineLength = 65'536,
    .unbreakableRun = 1'024,
};

// What a byte shown in the pane counts for, in letters: about what the toolkit spends on it,
// against a letter, in runs at the capacity (bench_memo, memo/worst/runs of *).
inline constexpr std::size_t byteCost(char byte) {
    switch (static_cast<unsigned char>(byte)) {
    case 0x0b: // line tabulation
        return kLineTabulationCost;
    case 0x0c: // form feed
        return kFormFeedCost;
    case 0x98: // no character in Windows-1251; shown as the control U+0098
        return kUnassignedCost;
    case 0xad: // soft hyphen
        return kSoftHyphenCost;
    case 0x7f:
        return kControlCost;
    default:
        return static_cast<unsigned char>(byte) < 0x20 && byte != '\t' && byte != '\r' &&
                       byte != '\n'
                   ? kControlCost
                   : 1;
    }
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
