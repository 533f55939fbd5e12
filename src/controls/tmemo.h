#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class TMemoStrings;

// The largest text a reading pane takes, in bytes after line-break normalisation. It bounds the
// memory one text load can take.
inline constexpr std::size_t kMemoCapacity = 16u << 20;

// A reading pane: an editable plain-text field that wraps at its right edge, with a vertical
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

    // Replaces the whole text with single-byte Windows-1251 text, shown from its beginning; a
    // lone CR or LF in it counts as CR LF, and the pane takes it up to its first NUL byte. A text
    // equal to the pane's own changes nothing, not even the caret or the scroll position. A text
    // beyond the capacity is refused with EInvalidOperation and the pane keeps its text.
    void SetText(std::string text);

    // How long the caret blinks after the last input before it rests: Windows' five seconds,
    // unless a test that would otherwise wait for them sets it shorter.
    std::chrono::milliseconds caretRestTime() const { return m_caretRest.intervalAsDuration(); }
    void setCaretRestTime(std::chrono::milliseconds time) { m_caretRest.setInterval(time); }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsText(const QString& text) const;
    void hideSelectionWithoutFocus();
    void wakeCaret();
    void restCaret();

    // What the pane was last given, decoded, for as long as the user has not edited it since: it
    // spares reading the whole document back to compare.
    QString m_givenText;
    bool m_givenTextShown = false;

    // The blinking is the toolkit's, timed for the whole program: a resting caret sets it to
    // none, and the pane puts back the time it had when woken.
    QTimer m_caretRest;
    int m_wakingFlashTime = 0;
};
