#include "controls/text_find.h"

#include <array>

namespace {

// One character for one: a full lower-case mapping (such as that of "İ") would move the places.
char16_t folded(char16_t letter) {
    const char16_t lower = QChar(letter).toLower().unicode();
    return lower == u'ё' ? u'е' : lower;
}

// Every UTF-16 unit's folding, worked out once: a search of the bundled texts takes less than
// half the time it took asking the character tables for each character.
using FoldingTable = std::array<char16_t, 0x10000>;

const FoldingTable& foldingTable() {
    static const FoldingTable table = [] {
        FoldingTable folding{};
        for (std::size_t unit = 0; unit < folding.size(); ++unit)
            folding[unit] = folded(static_cast<char16_t>(unit));
        return folding;
    }();
    return table;
}

qsizetype findForward(QStringView text, QStringView words, qsizetype from) {
    const qsizetype found = text.indexOf(words, from);
    return found >= 0 ? found : text.indexOf(words);
}

qsizetype findBackward(QStringView text, QStringView words, qsizetype from) {
    // A negative start would mean "from the end" to the toolkit.
    const qsizetype found = from > 0 ? text.lastIndexOf(words, from - 1) : -1;
    return found >= 0 ? found : text.lastIndexOf(words);
}

} // namespace

QString foldedForFind(QStringView text) {
    QString result(text.size(), Qt::Uninitialized);
    const FoldingTable& folding = foldingTable();
    auto* out = reinterpret_cast<char16_t*>(result.data());
    for (const QChar letter : text)
        *out++ = folding[letter.unicode()];
    return result;
}

qsizetype findWrapping(QStringView foldedText, QStringView foldedWords, qsizetype from,
                       FindDirection direction) {
    if (foldedWords.isEmpty())
        return -1;
    return direction == FindDirection::Forward ? findForward(foldedText, foldedWords, from)
                                               : findBackward(foldedText, foldedWords, from);
}
