#pragma once

#include <QString>
#include <QtGlobal>

class ContentDirectory;

// Every topic's text in the content directory, in Windows-1251, its last line the topic's own
// words (wordsOf). Before them come lines that hold no words a test looks for, up to about the
// length asked, so that a search of the texts takes a while.
void writeTopicTexts(const ContentDirectory& content, qsizetype length = 0);

// The last line of a topic's text: «Ёжик и ёлка, файл 2.3.txt.» for 2.3.txt.
QString wordsOf(const QString& textFile);

// A length at which a search of every topic goes on for many turns of the event loop.
inline constexpr qsizetype kLongText = 1 << 20;

// How long a test waits for a search, in milliseconds: a guard against a hang, not a measure.
inline constexpr int kSearchPatience = 60'000;
