#pragma once

#include <QString>
#include <QStringView>

// Finding words in a text as a reader means them: letter case is ignored and «ё» is read as «е»,
// so "ее" finds "Ёё". A text and the words are folded once and then compared as they are; a
// folded text keeps every character where it was, so a place in it is a place in the text.
QString foldedForFind(QStringView text);

enum class FindDirection { Forward, Backward };

// Where the folded words next occur in the folded text going from a place, wrapping round at the
// end: Forward the first that starts at `from` or after, Backward the last that starts before
// it. -1 where they do not occur at all.
qsizetype findWrapping(QStringView foldedText, QStringView foldedWords, qsizetype from,
                       FindDirection direction);
