#pragma once

#include <QString>
#include <QStringView>

// The stem of a Russian word by the Snowball Russian stemmer: the forms of a word share it
// («конституция», «Конституции», «конституцией» give «конституц»). The word is given in small
// letters; the stem is a beginning of it, «ё» read as «е». Safe to call from any thread.
QString russianStem(QStringView word);
