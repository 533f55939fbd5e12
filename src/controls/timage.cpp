#include "controls/timage.h"

#include "controls/tpicture.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent), Picture(std::make_unique<TPicture>(*this)) {
    setFocusPolicy(Qt::NoFocus);
}

TImage::~TImage() = default;

void TImage::paintEvent(QPaintEvent*) {
    const QImage& graphic = Picture->Graphic();
    if (graphic.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    const QSizeF devicePixels = QSizeF(graphic.size()) / devicePixelRatioF();
    painter.drawImage(QRectF(QPointF(0, 0), devicePixels), graphic);
}
