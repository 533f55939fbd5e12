#include "controls/tbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// How far inside the button's edge the focus rectangle runs: clear of the bevel.
constexpr int focusInset = 4;

} // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        break;
    default:
        QPushButton::keyPressEvent(event);
    }
}

// The style's own mark of the focus is a faint change of its frame's colour; the rectangle is
// drawn in the caption's colour, so that it shows on any button colour.
void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Every other pixel, as a desktop draws a focus rectangle.
    QPen dotted(palette().color(QPalette::ButtonText), 1);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
}
