#include "controls/text_zoom.h"
#include "controls/tmemo.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {

constexpr int kDesigned = 16;

struct ZoomedPane {
    ZoomedPane() {
        QFont font = pane.font();
        font.setPixelSize(kDesigned);
        pane.setFont(font);
        zoom = new TextZoom(pane);
        pane.show();
    }
    int height() const { return pane.font().pixelSize(); }
    void turnWheel(int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF centre = QRectF(pane.viewport()->rect()).center();
        QWheelEvent wheel(centre, pane.viewport()->mapToGlobal(centre), {}, QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane.viewport(), &wheel);
    }

    TMemo pane;
    TextZoom* zoom;
};

} // namespace

class TestTextZoom : public QObject {
    Q_OBJECT

private slots:
    void stepsFromHalfToThreeTimes();
    void restoreGoesBackToTheDesignedSize();
    void wheelZoomsOnlyWithControl();
};

void TestTextZoom::stepsFromHalfToThreeTimes() {
    ZoomedPane zoomed;
    QList<int> heights{zoomed.height()};
    for (int step = 0; step < 20; ++step) {
        zoomed.zoom->Enlarge();
        if (zoomed.height() != heights.back())
            heights << zoomed.height();
    }
    QCOMPARE(heights.back(), 3 * kDesigned);
    QVERIFY(std::is_sorted(heights.begin(), heights.end()));
    QVERIFY2(heights.size() > 4, "a step at a time, not a jump");
    for (int step = 0; step < 40; ++step)
        zoomed.zoom->Reduce();
    QCOMPARE(zoomed.height(), kDesigned / 2);
}

void TestTextZoom::restoreGoesBackToTheDesignedSize() {
    using Step = std::function<void(TextZoom&)>;
    for (const Step& step : {Step(&TextZoom::Enlarge), Step(&TextZoom::Reduce)}) {
        ZoomedPane zoomed;
        step(*zoomed.zoom);
        step(*zoomed.zoom);
        QVERIFY(zoomed.height() != kDesigned);
        zoomed.zoom->Restore();
        QCOMPARE(zoomed.height(), kDesigned);
    }
}

void TestTextZoom::wheelZoomsOnlyWithControl() {
    ZoomedPane zoomed;
    zoomed.turnWheel(120, Qt::NoModifier);
    QCOMPARE(zoomed.height(), kDesigned);
    // Half notches, as a fine wheel turns, add up to a step.
    zoomed.turnWheel(60, Qt::ControlModifier);
    QCOMPARE(zoomed.height(), kDesigned);
    zoomed.turnWheel(60, Qt::ControlModifier);
    QVERIFY(zoomed.height() > kDesigned);
    zoomed.turnWheel(-240, Qt::ControlModifier);
    QVERIFY(zoomed.height() < kDesigned);
}

QTEST_MAIN(TestTextZoom)
#include "tst_text_zoom.moc"
