#pragma once

#include "content/text_file.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <memory>

class TMemoStrings;

// A reading pane: an editable plain-text field that wraps at its right edge (at blanks, and a
// word longer than a line anywhere, as a Windows edit box wraps it), with a vertical
// scroll bar always there, Tab moving the focus instead of inserting, and the selection hidden
// while it has no focus. As on Windows, its caret stops blinking, and stays shown, once the pane
// has had no key or mouse press for a few seconds.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    // The pane's text as a list of lines.
    const std::unique_ptr<TMemoStrings> Lines;

    // The pane's whole text, line breaks as CR LF.
    QString Text() const;

    // Replaces the whole text with a loaded one and shows it from its beginning, repainted at
    // once. A text equal to the pane's own changes nothing, not even the caret or the scroll
    // position; a text cut at a NUL is never the pane's own.
    void SetText(PaneText text);

    // Shows the selection while the focus is elsewhere too, as a find box does for the
    // occurrence it found, or hides it again.
    void showSelectionWithoutFocus(bool shown);

    // How long the caret blinks after the last input before it rests: Windows' five seconds,
    // unless a test that would otherwise wait for them sets it shorter.
    std::chrono::milliseconds caretRestTime() const { return m_caretRest.intervalAsDuration(); }
    void setCaretRestTime(std::chrono::milliseconds time) { m_caretRest.setInterval(time); }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool holdsText(const QString& text) const;
    void wakeCaret();
    void restCaret();

    // A pane takes its face, and measures its text, only when it is first seen: doing it sooner
    // would load the face for a window that may never be opened.
    bool m_seen = false;

    // What the pane was last given, decoded, for as long as the user has not edited it since: it
    // spares reading the whole document back to compare.
    QString m_givenText;
    bool m_givenTextShown = false;

    // The blinking is the toolkit's, timed for the whole program: a resting caret sets it to
    // none, and the pane puts back the time it had when woken.
    QTimer m_caretRest;
    int m_wakingFlashTime = 0;
};
