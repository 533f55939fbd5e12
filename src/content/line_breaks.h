#pragma once

#include <string>
#include <string_view>

// Makes every line break CR LF: CR LF stays, a lone CR and a lone LF each become CR LF (so LF CR
// gives an empty line between). Every other byte, NUL included, is copied unchanged.
std::string normalizeLineBreaks(std::string_view text);

inline bool isLineBreakByte(char byte) {
    return byte == '\r' || byte == '\n';
}

// The bytes of the line break at lineBreak, which ends no later than end: 2 for CR LF, 1 for a
// lone CR or LF.
std::size_t lineBreakLength(const char* lineBreak, const char* end);
