#pragma once

#include "content/text_find.h"

class QPlainTextEdit;

// Selects the next or the previous occurrence of the words from the pane's selection, wrapping
// at the ends, and scrolls it into view. False, with the selection left as it was, where the
// pane's text does not hold them.
bool selectOccurrence(QPlainTextEdit& pane, const FindWords& words, FindDirection direction);

// The same for the first occurrence in the whole text.
bool selectFirstOccurrence(QPlainTextEdit& pane, const FindWords& words);
