#include "content/text_find.h"

#include "content/russian_stem.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

const QRegularExpression kBlanks(QStringLiteral("\\s+"));

QString folded(QStringView word) {
    return word.toString().toLower().replace(u'ё', u'е');
}

// The letters as a pattern, «е» also matching «ё»: case is the expression's option.
QString lettersPattern(QStringView word) {
    QString pattern;
    for (const QChar letter : word)
        pattern += letter == u'е' ? QStringLiteral("[её]") : QRegularExpression::escape(letter);
    return pattern;
}

QString wordPattern(const QString& word, const QString& stem) {
    return QStringLiteral("(?:%1|\\b%2\\w*)").arg(lettersPattern(word), lettersPattern(stem));
}

QTextDocument::FindFlags findFlags(FindDirection direction) {
    return direction == FindDirection::Backward ? QTextDocument::FindBackward
                                                : QTextDocument::FindFlags();
}

// The first occurrence from the place on in the direction, up to the document's end or start:
// forward one that starts at the place or after it, backward one that starts before it.
QTextCursor findOnce(const QTextDocument& document, const FindWords& words, int from,
                     FindDirection direction) {
    for (;;) {
        const QTextCursor found = document.find(words.candidates(), from, findFlags(direction));
        if (found.isNull() || words.holds(found.selectedText()))
            return found;
        // On from the candidate's start, so that an occurrence inside it is seen too.
        from = found.selectionStart() + (direction == FindDirection::Forward ? 1 : 0);
    }
}

} // namespace

FindWords::FindWords(const QString& typed) {
    QStringList patterns;
    for (const QString& word : typed.split(kBlanks, Qt::SkipEmptyParts)) {
        m_words << folded(word);
        m_stems << russianStem(m_words.back());
        patterns << wordPattern(m_words.back(), m_stems.back());
    }
    m_candidates.setPattern(patterns.join(QStringLiteral("\\h+")));
    m_candidates.setPatternOptions(QRegularExpression::CaseInsensitiveOption |
                                   QRegularExpression::UseUnicodePropertiesOption);
}

bool FindWords::holds(QStringView candidate) const {
    const QStringList pieces = candidate.toString().split(kBlanks, Qt::SkipEmptyParts);
    if (pieces.size() != m_words.size())
        return false;
    for (qsizetype word = 0; word < pieces.size(); ++word) {
        const QString piece = folded(pieces[word]);
        if (piece != m_words[word] && russianStem(piece) != m_stems[word])
            return false;
    }
    return true;
}

std::optional<FindWords::Span> FindWords::firstIn(const QString& text, qsizetype from) const {
    if (isEmpty())
        return std::nullopt;
    for (QRegularExpressionMatch match = m_candidates.match(text, from); match.hasMatch();
         match = m_candidates.match(text, match.capturedStart() + 1)) {
        if (holds(match.capturedView()))
            return Span{match.capturedStart(), match.capturedLength()};
    }
    return std::nullopt;
}

QTextCursor findWrapping(const QTextDocument& document, const FindWords& words,
                         const QTextCursor& from, FindDirection direction) {
    if (words.isEmpty())
        return {};
    const bool forward = direction == FindDirection::Forward;
    const QTextCursor found =
        findOnce(document, words, forward ? from.selectionEnd() : from.selectionStart(), direction);
    if (!found.isNull())
        return found;
    return findOnce(document, words, forward ? 0 : document.characterCount(), direction);
}
