#include "all_windows.h"
#include "content_directory.h"
#include "controls/fonts.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QFontInfo>
#include <QTest>

// The free faces standing in for the layouts' Windows faces must leave every topic caption room:
// no topic label runs into the reading pane or the picture box, or out of the window. Run also
// with QT_SCALE_FACTOR set, where text is laid out in device pixels.
class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        substituteMissingFonts();
        m_content = std::make_unique<ContentDirectory>();
        m_content->writePicture("Russia.bmp", solidPicture(689, 465, qRgb(200, 40, 40)));
        m_content->write("1.1.txt", "text");
        m_application = std::make_unique<TApplication>("Rossiya");
        createAllWindows(*m_application);
    }
    void cleanupTestCase() {
        m_application.reset();
        m_content.reset();
    }

    void theStandInFaceIsInstalled() {
        const TLabel* label = Form2->findChild<TLabel*>("Label1");
        QCOMPARE(QFontInfo(label->font()).family(), QString("DejaVu Sans"));
    }

    void topicCaptionsFit_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("armed forces") << static_cast<QWidget*>(Form2);
        QTest::newRow("military actions") << static_cast<QWidget*>(Form3);
        QTest::newRow("head of government") << static_cast<QWidget*>(Form4);
        QTest::newRow("state symbols") << static_cast<QWidget*>(Form5);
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
    std::unique_ptr<ContentDirectory> m_content;
    std::unique_ptr<TApplication> m_application;
};

QTEST_MAIN(CaptionFitTest)
#include "tst_caption_fit.moc"
