#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QTextCursor;
class QTextDocument;

// The words a reader typed, found as a reader means them: letter case is ignored, «ё» is read as
// «е», and each word finds the exact letters typed, anywhere, or a whole word of the same Russian
// stem (see russian_stem.h), so «конституция» finds «Конституцией» too. Several words are found
// where they stand one after another on a line, blanks between them, each matched on its own.
class FindWords {
public:
    explicit FindWords(const QString& typed);

    bool isEmpty() const { return m_words.isEmpty(); }

    // Where the words first occur in the text at `from` or after it.
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    std::optional<Span> firstIn(const QString& text, qsizetype from = 0) const;

    // The candidates every occurrence is among: the letters of each word, or a word beginning
    // with its stem, which `holds` then judges.
    const QRegularExpression& candidates() const { return m_candidates; }
    // Whether a candidate is an occurrence: each of its pieces between blanks the word's letters,
    // or a word of the word's stem.
    bool holds(QStringView candidate) const;

private:
    QStringList m_words; // folded
    QStringList m_stems;
    QRegularExpression m_candidates;
};

enum class FindDirection { Forward, Backward };

// The next occurrence in the document after the cursor's selection, or the previous one before
// it, wrapping round at the ends; a null cursor where the document does not hold the words. The
// document is searched line by line with the toolkit's own find.
QTextCursor findWrapping(const QTextDocument& document, const FindWords& words,
                         const QTextCursor& from, FindDirection direction);
