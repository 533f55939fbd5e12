#include "content_directory.h"
#include "controls/timage.h"
#include "controls/tpicture.h"

#include <QTest>
#include <cmath>

namespace {

constexpr QRgb background = qRgb(128, 128, 128);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);

// A window of the program's grey with a 20 x 10 picture box at 5, 5.
struct Window {
    QWidget window;
    TImage* box = new TImage(&window);

    Window() {
        window.resize(40, 30);
        QPalette colors = window.palette();
        colors.setColor(QPalette::Window, QColor(background));
        window.setPalette(colors);
        window.setAutoFillBackground(true);
        box->setGeometry(5, 5, 20, 10);
        window.show();
    }

    // What the window shows, in device pixels.
    QImage shown() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

// How a picture box draws: natural size at its top-left corner, clipped to the box, one picture
// pixel to one pixel of the window's scale, the window's colour wherever the picture does not
// reach. Run at several scales.
class PictureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void drawing_data() {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("smaller than the box") << QSize(8, 4);
        QTest::newRow("larger than the box") << QSize(30, 30);
        QTest::newRow("no picture") << QSize();
    }
    void drawing() {
        QFETCH(QSize, picture);
        const ContentDirectory content;
        Window window;
        if (picture.isValid()) {
            content.writePicture("Flag.bmp", solidPicture(picture.width(), picture.height(), red));
            window.box->Picture->LoadFromFile("Flag.bmp");
        }
        const QImage shown = window.shown();
        const qreal scale = window.window.devicePixelRatioF();
        const QRectF box(QPointF(5, 5) * scale, QSizeF(20, 10) * scale);
        const QRectF drawn =
            QRectF(box.topLeft(), picture.isValid() ? QSizeF(picture) * scale : QSizeF()) & box;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Where an edge falls inside a device pixel, that pixel may be either.
                const QRectF pixel(x, y, 1, 1);
                if (drawn.intersects(pixel) && !drawn.contains(pixel))
                    continue;
                const QRgb expected = drawn.contains(pixel) ? red : background;
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    // At a whole factor every picture pixel is a square of device pixels of exactly its colour;
    // at any factor the picture fills the same share of the box as at 100 %.
    void picturePixelsKeepTheirShare() {
        const ContentDirectory content;
        // Squares of two by two pixels, so that smoothing leaves each square's middle its colour.
        QImage checks(8, 4, QImage::Format_RGB32);
        for (int y = 0; y < checks.height(); ++y)
            for (int x = 0; x < checks.width(); ++x)
                checks.setPixel(x, y, (x / 2 + y / 2) % 2 ? red : blue);
        content.writePicture("Gerb.bmp", checks);
        Window window;
        window.box->Picture->LoadFromFile("Gerb.bmp");
        const QImage shown = window.shown();
        const qreal scale = window.window.devicePixelRatioF();
        const QPointF corner = QPointF(5, 5) * scale;
        if (scale != std::floor(scale)) {
            for (int y = 1; y < checks.height(); y += 2)
                for (int x = 1; x < checks.width(); x += 2) {
                    const QRgb middle = shown.pixel((corner + QPointF(x, y) * scale).toPoint());
                    const bool reddish = qRed(middle) > qBlue(middle);
                    QCOMPARE(reddish, checks.pixel(x, y) == red);
                }
        } else {
            const int whole = int(scale);
            for (int y = 0; y < checks.height() * whole; ++y)
                for (int x = 0; x < checks.width() * whole; ++x)
                    QCOMPARE(shown.pixel(corner.toPoint() + QPoint(x, y)),
                             checks.pixel(x / whole, y / whole));
        }
        QCOMPARE(shown.pixel((corner + QPointF(8.5, 4.5) * scale).toPoint()), background);
    }

    void smallerPictureLeavesNothingOfTheLarger() {
        const ContentDirectory content;
        content.writePicture("Gerb.bmp", solidPicture(20, 10, blue));
        content.writePicture("Gimn.bmp", solidPicture(2, 2, red));
        Window window;
        window.box->Picture->LoadFromFile("Gerb.bmp");
        window.shown();
        window.box->Picture->LoadFromFile("Gimn.bmp");
        const QImage shown = window.shown();
        const qreal scale = window.window.devicePixelRatioF();
        QCOMPARE(shown.pixel(QPoint(5, 5) * scale), red);
        QCOMPARE(shown.pixel(QPoint(20, 12) * scale), background);
    }
};

QTEST_MAIN(PictureBoxTest)
#include "tst_picture_box.moc"
