#include "controls/tlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
}

void TLabel::setText(const QString& text) {
    m_text = text;
    update();
}

void TLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        Click();
}

void TLabel::Click() {
    emit clicked();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent*) {
    m_pressed = false;
}

namespace {

bool choosesTopic(const QKeyEvent& event) {
    const bool key = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                     event.key() == Qt::Key_Space;
    return key && !(event.modifiers() & ~Qt::KeypadModifier);
}

// Down goes to the topic below, Up to the one above.
int columnStep(const QKeyEvent& event) {
    if (event.modifiers() != Qt::NoModifier)
        return 0;
    return event.key() == Qt::Key_Down ? 1 : event.key() == Qt::Key_Up ? -1 : 0;
}

} // namespace

// The topic labels beside this one, down their column.
QList<TLabel*> TLabel::column() const {
    QList<TLabel*> labels = parentWidget()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(labels.begin(), labels.end(),
                     [](const TLabel* a, const TLabel* b) { return a->y() < b->y(); });
    return labels;
}

void TLabel::keyPressEvent(QKeyEvent* event) {
    // A key held down chooses its topic once: every repeat would read the files again.
    if (choosesTopic(*event)) {
        if (!event->isAutoRepeat())
            Click();
        return;
    }
    const int step = columnStep(*event);
    if (step != 0)
        focusNeighbour(step);
    else
        QWidget::keyPressEvent(event);
}

// The column ends at its first and last topic, as a list does.
void TLabel::focusNeighbour(int step) {
    const QList<TLabel*> labels = column();
    const qsizetype next = labels.indexOf(this) + step;
    if (next >= 0 && next < labels.size())
        labels[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The caption at the top left, in the window's text colour; the focused topic is drawn as the
// chosen item of a list is, in the highlight colours: a style's focus frame, dotted or faint, is
// hardly seen on the window's grey.
void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPalette::ColorRole caption = QPalette::WindowText;
    if (hasFocus()) {
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
        caption = QPalette::HighlightedText;
    }
    painter.setPen(palette().color(caption));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, m_text);
}
