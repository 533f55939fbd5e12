#include "controls/fonts.h"
#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "program.h"

#include <QFontInfo>
#include <QTest>

// The free faces standing in for the layouts' Windows faces must leave every topic caption room:
// no topic label runs into the reading pane or the picture box, or out of the window. Run also
// with QT_SCALE_FACTOR set, where text is laid out in device pixels.
class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareFonts();
        m_program = std::make_unique<Program>();
        m_program->writeStartUpContent();
        m_program->createWindows();
    }
    void cleanupTestCase() { m_program.reset(); }

    void theStandInFaceIsInstalled() {
        const TLabel* label = window(2)->findChild<TLabel*>("Label1");
        QCOMPARE(QFontInfo(label->font()).family(), QString("DejaVu Sans"));
    }

    void topicCaptionsFit_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("armed forces") << static_cast<QWidget*>(window(2));
        QTest::newRow("military actions") << static_cast<QWidget*>(window(3));
        QTest::newRow("head of government") << static_cast<QWidget*>(window(4));
        QTest::newRow("state symbols") << static_cast<QWidget*>(window(5));
    }
    void topicCaptionsFit() {
        QFETCH(QWidget*, window);
        // The labels take the size of their captions when their window is first shown.
        window->show();
        const QWidget* client = static_cast<TForm*>(window)->centralWidget();
        QList<QRect> others{window->findChild<TMemo*>("Memo1")->geometry()};
        if (const TImage* image = window->findChild<TImage*>("Image1"))
            others << image->geometry();
        const QList<TLabel*> labels = window->findChildren<TLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const TLabel* label : labels) {
            const QRect place = label->geometry();
            const QString what = label->objectName() + " " + label->text();
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= place.width(),
                     qPrintable(what + ": caption cut"));
            QVERIFY2(client->rect().contains(place), qPrintable(what + ": out of the window"));
            for (const QRect& other : others)
                QVERIFY2(!place.intersects(other), qPrintable(what + ": over a pane or picture"));
        }
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(CaptionFitTest)
#include "tst_caption_fit.moc"
