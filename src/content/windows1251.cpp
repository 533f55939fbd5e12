#include "content/windows1251.h"

#include <QStringDecoder>
#include <iterator>
#include <string>

namespace {

// A CR LF pair is one line break, a lone CR or a lone LF one each; each becomes CR LF. The bytes
// between two breaks go over in one piece.
std::string withCrLfLineBreaks(std::string_view text) {
    std::string lines;
    // Room for a lone line break every 16 bytes; more of them make it grow.
    lines.reserve(text.size() + text.size() / 16);
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.append(text.substr(lineStart, at - lineStart));
        lines += "\r\n";
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        lineStart = at + 1;
    }
    lines.append(text.substr(lineStart));
    return lines;
}

} // namespace

QString decodeWindows1251Lines(std::string_view text) {
    // The toolkit's decoder is ICU's, whose table decodes 0x98 as U+0098, as Windows does.
    QStringDecoder decoder("windows-1251");
    const std::string lines = withCrLfLineBreaks(text);
    return decoder.decode(QByteArrayView(lines.data(), std::ssize(lines)));
}
