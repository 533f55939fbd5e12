#include "controls/tmemo.h"

#include "content/windows1251.h"
#include "controls/tmemo_strings.h"
#include "shell/exceptions.h"

#include <QKeyEvent>
#include <QScrollBar>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), Lines(new TMemoStrings(*this)) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    hideSelectionWithoutFocus();
    connect(document(), &QTextDocument::contentsChange, this, [this] { m_givenTextShown = false; });
}

TMemo::~TMemo() {
    delete Lines;
}

void TMemo::hideSelectionWithoutFocus() {
    QPalette colors = palette();
    colors.setColor(QPalette::Inactive, QPalette::Highlight, colors.color(QPalette::Base));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, colors.color(QPalette::Text));
    setPalette(colors);
}

namespace {

bool isFocusKey(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void TMemo::keyPressEvent(QKeyEvent* event) {
    // A Tab that finds no other control to take the focus reaches the pane as a key, and the
    // section windows have no other; it still inserts nothing.
    if (isFocusKey(*event)) {
        event->accept();
        return;
    }
    // Shift+Enter breaks the line as Enter does: the pane's text knows one line break, CR LF.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QString TMemo::Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return text;
}

bool TMemo::holdsText(const QString& text) const {
    // Neither ever holds a NUL, so a text with one is never the pane's.
    return text == (m_givenTextShown ? m_givenText : Text());
}

void TMemo::SetText(std::string text) {
    QString shown = decodeWindows1251Lines(text);
    if (holdsText(shown))
        return;
    if (static_cast<std::size_t>(shown.size()) > kMemoCapacity)
        throw EInvalidOperation(messages::textExceedsCapacity);
    if (const qsizetype nul = shown.indexOf(QChar(u'\0')); nul >= 0)
        shown.truncate(nul);
    setUpdatesEnabled(false);
    setPlainText(shown);
    setUpdatesEnabled(true);
    repaint();
    m_givenText = std::move(shown);
    m_givenTextShown = true;
}
