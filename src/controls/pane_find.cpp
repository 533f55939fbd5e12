#include "controls/pane_find.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

bool selectFrom(QPlainTextEdit& pane, QStringView foldedWords, qsizetype from,
                FindDirection direction) {
    const QString text = foldedForFind(pane.toPlainText());
    const qsizetype place = findWrapping(text, foldedWords, from, direction);
    if (place < 0)
        return false;
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(static_cast<int>(place));
    cursor.setPosition(static_cast<int>(place + foldedWords.size()), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
    pane.ensureCursorVisible();
    return true;
}

} // namespace

bool selectOccurrence(QPlainTextEdit& pane, QStringView foldedWords, FindDirection direction) {
    const QTextCursor cursor = pane.textCursor();
    const int from =
        direction == FindDirection::Forward ? cursor.selectionEnd() : cursor.selectionStart();
    return selectFrom(pane, foldedWords, from, direction);
}

bool selectFirstOccurrence(QPlainTextEdit& pane, QStringView foldedWords) {
    return selectFrom(pane, foldedWords, 0, FindDirection::Forward);
}
