#include "normalized_text.h"

std::string normalizeLineBreaks(std::string_view text) {
    std::string normalized;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') {
            normalized += text[at];
            continue;
        }
        normalized += "\r\n";
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
    }
    return normalized;
}
