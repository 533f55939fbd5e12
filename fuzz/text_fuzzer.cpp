#include "content/text_capacity.h"
#include "content/windows1251.h"
#include "normalized_text.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

// The text path of a load: line breaks made CR LF, the text cut at its first NUL, decoded. Any
// input must come out with CR LF as its only line break, its other bytes unchanged and in order,
// and decoded to one character a byte, as the toolkit's own decoder decodes it; the decoding a
// load uses, of the text before its first NUL, must give the same.
namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool isLineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

bool onlyCrLfBreaks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

std::string withoutBreaks(std::string_view text) {
    std::string rest;
    std::ranges::copy_if(text, std::back_inserter(rest), [](char c) { return !isLineBreak(c); });
    return rest;
}

// CR LF counts one break, a lone CR or LF one each.
std::size_t breakCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'));
    return count;
}

void checkNormalized(std::string_view input, const std::string& normalized) {
    check(onlyCrLfBreaks(normalized));
    check(withoutBreaks(normalized) == withoutBreaks(input));
    check(breakCount(normalized) == breakCount(input));
    check(normalizeLineBreaks(normalized) == normalized);
}

// One character a byte of the normalised text, as the toolkit's own decoder decodes it.
void checkDecoded(std::string_view normalized, const QString& decoded) {
    check(static_cast<std::size_t>(decoded.size()) == normalized.size());
    QStringDecoder toolkit("windows-1251");
    check(decoded == QString(toolkit.decode(QByteArrayView(normalized.data(), normalized.size()))));
}

// What a pane's capacity is measured by, counted the plain way on the normalised text, in which
// every CR is followed by its LF; each byte shown counts as its cost.
void checkExtent(std::string_view beforeNul, std::string_view rest, std::size_t normalizedSize) {
    const std::string shown = normalizeLineBreaks(beforeNul);
    TextExtent expected{.bytes = normalizedSize, .lines = 1};
    std::size_t line = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\r') {
            ++expected.lines;
            ++i;
            line = run = 0;
            continue;
        }
        const std::size_t cost = byteCost(shown[i]);
        expected.bytes += cost - 1;
        line += cost;
        run = shown[i] == ' ' || shown[i] == '\t' ? 0 : run + cost;
        expected.longestLine = std::max(expected.longestLine, line);
        expected.longestRun = std::max(expected.longestRun, run);
    }
    const TextExtent measured = measureText(beforeNul, rest);
    check(measured.bytes == expected.bytes && measured.lines == expected.lines &&
          measured.longestLine == expected.longestLine &&
          measured.longestRun == expected.longestRun);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string normalized = normalizeLineBreaks(input);
    checkNormalized(input, normalized);

    const std::string_view shown = std::string_view(normalized).substr(0, normalized.find('\0'));

    // A load decodes only what comes before the first NUL, and counts the rest of
    // the normalised text by itself.
    const std::string_view beforeNul = input.substr(0, input.find('\0'));
    checkDecoded(shown, decodeWindows1251Lines(beforeNul));
    checkDecoded(normalized, decodeWindows1251Lines(input));
    check(normalizeLineBreaks(beforeNul).size() +
              normalizeLineBreaks(input.substr(beforeNul.size())).size() ==
          normalized.size());
    checkExtent(beforeNul, input.substr(beforeNul.size()), normalized.size());
    return 0;
}
