#include "content/line_breaks.h"

#include <algorithm>

std::string normalizeLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    const char* const end = text.data() + text.size();
    const char* cursor = text.data();
    while (cursor != end) {
        // Lines are copied whole; only the break after each is looked at byte by byte.
        const char* lineEnd = std::find_if(cursor, end, isLineBreakByte);
        result.append(cursor, lineEnd);
        if (lineEnd == end)
            break;
        result += "\r\n";
        cursor = lineEnd + lineBreakLength(lineEnd, end);
    }
    return result;
}

std::size_t lineBreakLength(const char* lineBreak, const char* end) {
    return lineBreak[0] == '\r' && lineBreak + 1 != end && lineBreak[1] == '\n' ? 2 : 1;
}
