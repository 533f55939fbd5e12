#include "controls/text_find.h"

namespace {

// One character for one: a full lower-case mapping (such as that of "İ") would move the places.
QChar folded(QChar letter) {
    const QChar lower = letter.toLower();
    return lower == QChar(u'ё') ? QChar(u'е') : lower;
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
    for (qsizetype place = 0; place < text.size(); ++place)
        result[place] = folded(text[place]);
    return result;
}

qsizetype findWrapping(QStringView foldedText, QStringView foldedWords, qsizetype from,
                       FindDirection direction) {
    if (foldedWords.isEmpty())
        return -1;
    return direction == FindDirection::Forward ? findForward(foldedText, foldedWords, from)
                                               : findBackward(foldedText, foldedWords, from);
}
