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

bool TMemo::holdsText(const std::string& text) const {
    if (m_givenTextShown)
        return text == m_givenText;
    // The pane never holds a NUL, and an edited pane is compared by what it shows now.
    return text.find('\0') == std::string::npos && decodeWindows1251(text) == Text();
}

void TMemo::SetText(std::string text) {
    if (holdsText(text))
        return;
    if (text.size() > kMemoCapacity)
        throw EInvalidOperation(messages::textExceedsCapacity);
    text.resize(std::min(text.size(), text.find('\0')));
    const QString shown = decodeWindows1251(text);
    setUpdatesEnabled(false);
    setPlainText(shown);
    setUpdatesEnabled(true);
    repaint();
    m_givenText = std::move(text);
    m_givenTextShown = true;
}
