#include "controls/pane_find.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

bool selectFrom(QPlainTextEdit& pane, const FindWords& words, const QTextCursor& from,
                FindDirection direction) {
    const QTextCursor found = findWrapping(*pane.document(), words, from, direction);
    if (found.isNull())
        return false;
    pane.setTextCursor(found);
    pane.ensureCursorVisible();
    return true;
}

} // namespace

bool selectOccurrence(QPlainTextEdit& pane, const FindWords& words, FindDirection direction) {
    return selectFrom(pane, words, pane.textCursor(), direction);
}

bool selectFirstOccurrence(QPlainTextEdit& pane, const FindWords& words) {
    return selectFrom(pane, words, QTextCursor(pane.document()), FindDirection::Forward);
}
