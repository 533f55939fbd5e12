#include "content/text_capacity.h"

#include "content/line_breaks.h"

#include <algorithm>

namespace {

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

std::size_t longestRunIn(std::string_view line) {
    std::size_t longest = 0;
    while (!line.empty()) {
        const auto run = std::find_if(line.begin(), line.end(), isBlank);
        longest = std::max(longest, static_cast<std::size_t>(run - line.begin()));
        line.remove_prefix(std::min(line.size(), static_cast<std::size_t>(run - line.begin()) + 1));
    }
    return longest;
}

// The bytes a text has once every line break is CR LF: each lone CR or LF gains one.
std::size_t normalizedLength(std::string_view text) {
    std::size_t length = text.size();
    for (auto cursor = text.begin(); cursor != text.end(); ++cursor) {
        cursor = std::find_if(cursor, text.end(), isLineBreakByte);
        if (cursor == text.end())
            break;
        if (lineBreakLength(&*cursor, text.data() + text.size()) == 2)
            ++cursor;
        else
            ++length;
    }
    return length;
}

} // namespace

bool TextExtent::fitsIn(const TextCapacity& capacity) const {
    return bytes <= capacity.bytes && lines <= capacity.lines &&
           longestLine <= capacity.lineLength && longestRun <= capacity.unbreakableRun;
}

TextExtent measureText(std::string_view shown, std::string_view rest) {
    TextExtent extent;
    extent.bytes = normalizedLength(shown) + normalizedLength(rest);
    while (true) {
        ++extent.lines;
        const auto end = std::find_if(shown.begin(), shown.end(), isLineBreakByte);
        const std::string_view line(shown.data(), static_cast<std::size_t>(end - shown.begin()));
        extent.longestLine = std::max(extent.longestLine, line.size());
        if (line.size() > extent.longestRun)
            extent.longestRun = std::max(extent.longestRun, longestRunIn(line));
        if (end == shown.end())
            break;
        shown.remove_prefix(line.size() + lineBreakLength(&*end, shown.data() + shown.size()));
    }
    return extent;
}
