#pragma once

#include "controls/text_find.h"

#include <QStringView>

class QPlainTextEdit;

// Selects the next or the previous occurrence of the folded words (see text_find.h) from the
// pane's selection, wrapping at the ends, and scrolls it into view. False, with the selection
// left as it was, where the pane's text does not hold them.
bool selectOccurrence(QPlainTextEdit& pane, QStringView foldedWords, FindDirection direction);

// The same for the first occurrence in the whole text.
bool selectFirstOccurrence(QPlainTextEdit& pane, QStringView foldedWords);
