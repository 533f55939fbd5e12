#pragma once

#include "content/text_find.h"

class QPlainTextEdit;
class QRect;

// Selects the next or the previous occurrence of the words from the pane's selection, wrapping
// at the ends, and scrolls it into view. False, with the selection left as it was, where the
// pane's text does not hold them.
bool selectOccurrence(QPlainTextEdit& pane, const FindWords& words, FindDirection direction);

// The same for the first occurrence in the whole text.
bool selectFirstOccurrence(QPlainTextEdit& pane, const FindWords& words);

// Where the selection lies in the pane's viewport.
QRect selectionRect(const QPlainTextEdit& pane);

// Scrolls the pane by lines until its selection lies between the heights top and bottom of the
// viewport; false where the text cannot go so far.
bool scrollSelectionInto(QPlainTextEdit& pane, int top, int bottom);
