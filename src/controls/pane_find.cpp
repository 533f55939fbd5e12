#include "controls/pane_find.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

namespace {

// A few steps suffice: a step moves by whole lines, and the lines of a paragraph differ little.
constexpr int kMostScrollSteps = 8;

int linesFor(int pixels, int lineHeight) {
    return (pixels + lineHeight - 1) / lineHeight;
}

QRect caretAt(const QPlainTextEdit& pane, int position) {
    QTextCursor cursor(pane.document());
    cursor.setPosition(position);
    return pane.cursorRect(cursor);
}

bool selectFrom(QPlainTextEdit& pane, const FindWords& words, const QTextCursor& from,
                FindDirection direction) {
    const QTextCursor found = findWrapping(*pane.document(), words, from, direction);
    if (found.isNull())
        return false;
    pane.setTextCursor(found);
    pane.ensureCursorVisible();
    // The toolkit may leave a word inside a paragraph taller than the pane out of view.
    scrollSelectionInto(pane, 0, pane.viewport()->height());
    return true;
}

} // namespace

bool selectOccurrence(QPlainTextEdit& pane, const FindWords& words, FindDirection direction) {
    return selectFrom(pane, words, pane.textCursor(), direction);
}

bool selectFirstOccurrence(QPlainTextEdit& pane, const FindWords& words) {
    return selectFrom(pane, words, QTextCursor(pane.document()), FindDirection::Forward);
}

QRect selectionRect(const QPlainTextEdit& pane) {
    const QTextCursor selection = pane.textCursor();
    return caretAt(pane, selection.selectionStart()) | caretAt(pane, selection.selectionEnd());
}

bool scrollSelectionInto(QPlainTextEdit& pane, int top, int bottom) {
    QScrollBar& bar = *pane.verticalScrollBar();
    const int lineHeight = std::max(1, pane.fontMetrics().lineSpacing());
    for (int step = 0; step < kMostScrollSteps; ++step) {
        const QRect shown = selectionRect(pane);
        int lines = 0;
        if (shown.top() < top)
            lines = -linesFor(top - shown.top(), lineHeight);
        else if (shown.bottom() > bottom)
            lines = linesFor(shown.bottom() - bottom, lineHeight);
        if (lines == 0)
            return true;
        const int before = bar.value();
        bar.setValue(before + lines);
        if (bar.value() == before)
            return false;
    }
    return false;
}
