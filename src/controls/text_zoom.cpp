#include "controls/text_zoom.h"

#include "controls/tmemo.h"

#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array kScales{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr std::size_t kDesignedStep = 5;
static_assert(kScales[kDesignedStep] == 1.0);

// What one notch of a mouse wheel turns, in eighths of a degree.
constexpr int kNotch = 120;

} // namespace

TextZoom::TextZoom(TMemo& pane)
    : QObject(&pane), m_pane(pane), m_designedFont(pane.font()), m_step(kDesignedStep) {
    pane.viewport()->installEventFilter(this);
}

void TextZoom::Enlarge() {
    takeStep(1);
}

void TextZoom::Reduce() {
    takeStep(-1);
}

void TextZoom::Restore() {
    takeStep(static_cast<std::ptrdiff_t>(kDesignedStep) - static_cast<std::ptrdiff_t>(m_step));
}

void TextZoom::takeStep(std::ptrdiff_t steps) {
    const auto last = static_cast<std::ptrdiff_t>(kScales.size()) - 1;
    m_step = static_cast<std::size_t>(
        std::clamp(static_cast<std::ptrdiff_t>(m_step) + steps, std::ptrdiff_t{0}, last));
    QFont font = m_designedFont;
    // The layouts give heights in pixels; a pane that has its face from elsewhere has points.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * kScales[m_step])));
    else
        font.setPointSizeF(font.pointSizeF() * kScales[m_step]);
    m_pane.setFont(font);
}

bool TextZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    m_wheelTurned += wheel->angleDelta().y();
    const int notches = m_wheelTurned / kNotch;
    m_wheelTurned -= notches * kNotch;
    if (notches != 0)
        takeStep(notches);
    return true;
}
