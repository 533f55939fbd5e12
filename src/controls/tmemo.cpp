#include "controls/tmemo.h"

#include "controls/tmemo_strings.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

namespace {

// How long Windows lets a caret blink after the last input (its CaretTimeout), in milliseconds.
constexpr int kCaretBlinkTime = 5000;

} // namespace

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent), Lines(std::make_unique<TMemoStrings>(*this)) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    showSelectionWithoutFocus(false);
    connect(document(), &QTextDocument::contentsChange, this, [this] { m_givenTextShown = false; });
    m_caretRest.setSingleShot(true);
    m_caretRest.setInterval(kCaretBlinkTime);
    connect(&m_caretRest, &QTimer::timeout, this, &TMemo::restCaret);
    // Until the pane is first seen its layout tells no one of its text: the scroll bar would
    // measure the lines in the pane's face at every change.
    document()->documentLayout()->blockSignals(true);
}

TMemo::~TMemo() {
    if (m_wakingFlashTime > 0)
        QApplication::setCursorFlashTime(m_wakingFlashTime);
}

// The toolkit's own menu for the pane, but as a window of the program's rather than of the pane,
// as a desktop's pop-up menus are: assistive technology lists it among the program's windows
// while it is open. It is still gone with the pane.
void TMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setParent(nullptr, menu->windowFlags());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, menu, [menu] { delete menu; });
    menu->popup(event->globalPos());
    QAccessibleEvent opened(menu, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&opened);
}

// Any input, or the focus coming or going, starts the blinking again; it rests again only in
// the pane that has the focus.
void TMemo::wakeCaret() {
    if (m_wakingFlashTime > 0)
        QApplication::setCursorFlashTime(std::exchange(m_wakingFlashTime, 0));
    if (hasFocus())
        m_caretRest.start();
}

// A caret that blinks wakes the program twice a second, for nothing once nobody is typing.
void TMemo::restCaret() {
    m_wakingFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
}

bool TMemo::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wakeCaret();
        break;
    case QEvent::FocusOut:
        m_caretRest.stop();
        wakeCaret();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool TMemo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
        wakeCaret();
    return QPlainTextEdit::viewportEvent(event);
}

void TMemo::changeEvent(QEvent* event) {
    // The plain-text base would give its document the face at once; the scroll area beneath it
    // still hears of the change.
    if (event->type() == QEvent::FontChange && !m_seen) {
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void TMemo::showEvent(QShowEvent* event) {
    if (!std::exchange(m_seen, true)) {
        document()->documentLayout()->blockSignals(false);
        document()->setDefaultFont(font());
    }
    QPlainTextEdit::showEvent(event);
}

// The toolkit draws a selection without the focus in the inactive highlight colours; hidden, they
// are the paper's and the text's own.
void TMemo::showSelectionWithoutFocus(bool shown) {
    QPalette colors = palette();
    const auto active = [&colors](QPalette::ColorRole role) {
        return colors.color(QPalette::Active, role);
    };
    colors.setColor(QPalette::Inactive, QPalette::Highlight,
                    active(shown ? QPalette::Highlight : QPalette::Base));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    active(shown ? QPalette::HighlightedText : QPalette::Text));
    setPalette(colors);
}

namespace {

bool isFocusKey(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void TMemo::keyPressEvent(QKeyEvent* event) {
    // A Tab that finds no other control to take the focus reaches the pane as a key; it still
    // inserts nothing.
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
    return text == (m_givenTextShown ? m_givenText : Text());
}

void TMemo::SetText(PaneText text) {
    if (!text.cutAtNul && holdsText(text.shown))
        return;
    setUpdatesEnabled(false);
    setPlainText(text.shown);
    setUpdatesEnabled(true);
    repaint();
    m_givenText = std::move(text.shown);
    m_givenTextShown = true;
}
