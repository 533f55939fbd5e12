#include "controls/timage.h"

#include "controls/tpicture.h"

#include <QPainter>
#include <cmath>

TImage::TImage(QWidget* parent) : QWidget(parent), Picture(std::make_unique<TPicture>(*this)) {
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

// The picture takes the same share of the box at every density: one picture pixel to one pixel
// of the window's scale. At a whole factor each picture pixel becomes a square of whole device
// pixels, as sharp as at 100 %; between them it is smoothed, so that no rows come out doubled.
void TImage::paintEvent(QPaintEvent*) {
    const QImage& graphic = Picture->Graphic();
    if (graphic.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    const qreal scale = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    painter.drawImage(QRect(QPoint(0, 0), graphic.size()), graphic);
}
