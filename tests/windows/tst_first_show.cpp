#include "content_directory.h"
#include "controls/application_style.h"
#include "controls/fonts.h"
#include "controls/tlabel.h"
#include "program.h"
#include "shell/application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

// A one-pixel 24-bit bitmap, made byte by byte: saving a QImage would itself load the toolkit's
// image-format plugins, which the test must not find loaded.
QByteArray onePixelBitmap() {
    QByteArray file(58, '\0');
    const auto put = [&file](int offset, quint32 value, int size) {
        for (int byte = 0; byte < size; ++byte)
            file[offset + byte] = static_cast<char>(value >> (8 * byte));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 58, 4);  // file size
    put(10, 54, 4); // offset of the pixels
    put(14, 40, 4); // header size
    put(18, 1, 4);  // width
    put(22, 1, 4);  // height
    put(26, 1, 2);  // planes
    put(28, 24, 2); // bits per pixel
    put(34, 4, 4);  // size of the pixels, one row padded to 4 bytes
    return file;
}

} // namespace

// What a window needs only once it is seen waits for its first showing, and comes out then as it
// would have at creation: the native window with its frame where the window was placed, and the
// topic labels sized to their captions. Made at start-up, it all cost the start-up time.
class FirstShowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installApplicationStyle();
        prepareFonts();
        m_content = std::make_unique<ContentDirectory>();
        m_content->write("Russia.bmp", onePixelBitmap());
        m_content->write("1.1.txt", "text");
        m_application = std::make_unique<TApplication>("Rossiya");
        createWindows(*m_application);
    }
    void cleanupTestCase() {
        m_application.reset();
        m_content.reset();
    }

    // The image files of the toolkit's style would load every image-format plugin to identify
    // them; the windows' own pictures have a reader of their own.
    void creatingTheWindowsLoadsNoImagePlugin() {
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
    }

    void shownFirst_data() {
        QTest::addColumn<TForm*>("window");
        QTest::addColumn<QPoint>("placed"); // null: where the layout places it
        QTest::newRow("main window") << static_cast<TForm*>(Form1) << QPoint();
        QTest::newRow("armed forces") << static_cast<TForm*>(Form2) << QPoint();
        QTest::newRow("military actions") << static_cast<TForm*>(Form3) << QPoint();
        QTest::newRow("head of government") << static_cast<TForm*>(Form4) << QPoint();
        // As the monitor rule moves a window before it first shows it.
        QTest::newRow("state symbols, moved first") << static_cast<TForm*>(Form5) << QPoint(40, 60);
    }
    void shownFirst() {
        QFETCH(TForm*, window);
        QFETCH(QPoint, placed);
        QVERIFY(!window->windowHandle());
        if (placed.isNull())
            placed = QPoint(window->property("Left").toInt(), window->property("Top").toInt());
        else
            window->move(placed);

        window->Show();

        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->framePosition(), placed);
        QCOMPARE(window->frameGeometry().topLeft(), placed);
        for (const TLabel* label : window->findChildren<TLabel*>()) {
            const QFontMetrics metrics(label->font());
            QCOMPARE(label->size(),
                     QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        }
        // The style gives the menu bar's extension button no icon: it must never show.
        if (const QMenuBar* menu = window->menuBar()) {
            for (const QToolButton* button : menu->findChildren<QToolButton*>())
                QVERIFY(button->isHidden());
        }
        window->hide();
    }

    void standInFaces_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("installed");
        QTest::newRow("button and topic face") << "MS Reference Sans Serif"
                                               << "DejaVu Sans";
        QTest::newRow("window and pane face") << "MS Sans Serif"
                                              << "Liberation Sans";
        QTest::newRow("a free face") << "DejaVu Sans"
                                     << "DejaVu Sans";
        QTest::newRow("a face without a stand-in") << "Courier 10 Pitch"
                                                   << "Courier 10 Pitch";
    }
    // A control names the stand-in directly and gets the very face that the substitution gives.
    void standInFaces() {
        QFETCH(QString, face);
        QFETCH(QString, installed);
        if (face != installed && QFontDatabase::hasFamily(face))
            QSKIP("the Windows face is installed here");
        QCOMPARE(installedFace(face), installed);
        QCOMPARE(QFontInfo(QFont(installedFace(face), 12, QFont::Bold)).family(),
                 QFontInfo(QFont(face, 12, QFont::Bold)).family());
    }

private:
    std::unique_ptr<ContentDirectory> m_content;
    std::unique_ptr<TApplication> m_application;
};

QTEST_MAIN(FirstShowTest)
#include "tst_first_show.moc"
