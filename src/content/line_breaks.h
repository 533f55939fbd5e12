#pragma once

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
