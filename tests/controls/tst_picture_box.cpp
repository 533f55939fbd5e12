#include "content_directory.h"
#include "controls/timage.h"
#include "controls/tpicture.h"

#include <QTest>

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
// pixel to one device pixel, the window's colour wherever the picture does not reach.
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
        const QRect box(QPoint(5, 5) * scale, QSize(20, 10) * scale);
        const QRect drawn = QRect(box.topLeft(), picture.isValid() ? picture : QSize()) & box;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb expected = drawn.contains(x, y) ? red : background;
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
        }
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
