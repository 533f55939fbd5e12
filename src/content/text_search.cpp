#include "content/text_search.h"

#include "content/text_file.h"
#include "content/text_find.h"
#include "failures/exceptions.h"

namespace {

// Characters of the context shown before and after the place of the words.
constexpr qsizetype kContextBefore = 30;
constexpr qsizetype kContextAfter = 70;

} // namespace

QString contextLine(QStringView text, qsizetype place) {
    const qsizetype lineStart = text.lastIndexOf(u'\n', place) + 1;
    qsizetype lineEnd = text.indexOf(u'\r', place);
    if (lineEnd < 0)
        lineEnd = text.size();
    const qsizetype start = std::max(lineStart, place - kContextBefore);
    const qsizetype end = std::min(lineEnd, place + kContextAfter);
    QString line = text.sliced(start, end - start).trimmed().toString();
    if (start > lineStart)
        line.prepend(u'…');
    if (end < lineEnd)
        line.append(u'…');
    return line;
}

TextFinding findInTextFile(const std::string& name, const FindWords& words) {
    PaneText text;
    try {
        text = readText(name);
    } catch (const Exception& failure) {
        return {.context = std::nullopt, .failure = failure.Message()};
    }
    const std::optional<FindWords::Span> found = words.firstIn(text.shown);
    if (!found)
        return {};
    return {.context = contextLine(text.shown, found->start), .failure = {}};
}
