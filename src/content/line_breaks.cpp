#include "content/line_breaks.h"

#include <algorithm>

namespace {

bool isLineBreakByte(char byte) {
    return byte == '\r' || byte == '\n';
}

} // namespace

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
        const bool crLf = lineEnd[0] == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
        cursor = lineEnd + (crLf ? 2 : 1);
    }
    return result;
}
