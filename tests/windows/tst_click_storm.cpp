#include "bitmap_file.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "program.h"
#include "topics.h"
#include "window_parts.h"
#include "windows1251_text.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kRounds = 100;

// Two versions of every file, told apart by length and by content.
QString textVersion(const QString& name, int version) {
    return QString("Статья %1, версия %2\r\n")
        .arg(name)
        .arg(version)
        .repeated(version == 0 ? 3 : 900);
}

QImage pictureVersion(int version) {
    return solidPicture(8 + 8 * version, 6 + 6 * version,
                        version == 0 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
}

QByteArray fileVersion(const QString& name, int version) {
    return name.endsWith(".bmp") ? bitmapBytes(pictureVersion(version))
                                 : windows1251(textVersion(name, version));
}

long residentKib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

// Every topic clicked over and over while another process keeps deleting, emptying, rewriting
// and replacing the content files.
class ClickStormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_staging.isValid());
        for (const Topic& topic : everyTopic()) {
            for (const QString& name : {topic.picture, topic.text}) {
                if (name.isEmpty())
                    continue;
                m_names << name;
                for (int version : {0, 1})
                    writeStaged(name, version);
            }
        }
    }

    // Each click shows either the whole of a version the file had, or one error box naming the
    // file, the window then keeping what it showed. Nothing hangs, and the memory stays flat.
    void clickStorm() {
        Program program;
        for (const QString& name : m_names + QStringList{kMapFile, kOpeningTextFile})
            program.content.write(name, fileVersion(name, 0));
        program.createWindows();
        for (TForm* form : allWindows())
            form->Show();
        const ModalBoxes& boxes = program.boxes;

        QProcess churn;
        churn.start(CONTENT_CHURN, QStringList{program.content.path(), m_staging.path()} + m_names);
        QVERIFY(churn.waitForStarted());

        const std::vector<Topic>& topics = everyTopic();
        long residentAtAQuarter = 0;
        for (int round = 0; round < kRounds && !QTest::currentTestFailed(); ++round) {
            if (round == kRounds / 4)
                residentAtAQuarter = residentKib();
            for (const Topic& topic : topics)
                clickAndCheck(topic, boxes);
        }
        if (QTest::currentTestFailed())
            return;
        const long residentAtTheEnd = residentKib();

        churn.closeWriteChannel();
        QVERIFY(churn.waitForFinished(10000));
        QVERIFY2(churn.readAllStandardOutput().trimmed().toLong() >= 1000,
                 "the files barely changed");
        QVERIFY2(m_loaded > 0 && m_refused > 0, "every click went the same way");
        // The sanitizer keeps freed memory back for a while, so only a plain build can tell.
        if (!kAddressSanitizer)
            QVERIFY2(residentAtTheEnd <= residentAtAQuarter + residentAtAQuarter / 4,
                     qPrintable(QString("%1 KiB after a quarter, %2 KiB at the end")
                                    .arg(residentAtAQuarter)
                                    .arg(residentAtTheEnd)));
    }

private:
    void writeStaged(const QString& name, int version) {
        QFile file(m_staging.filePath(name + (version == 0 ? ".a" : ".b")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileVersion(name, version));
    }

    void clickAndCheck(const Topic& topic, const ModalBoxes& boxes) {
        const TForm* form = window(topic.window);
        const QString textBefore = paneOf(form)->Text();
        const QImage pictureBefore = pictureOf(form);
        const std::size_t shownBefore = boxes.shown().size();
        QTest::mouseClick(labelOf(form, topic.label), Qt::LeftButton);
        const std::size_t shown = boxes.shown().size() - shownBefore;
        QVERIFY2(shown <= 1, qPrintable(topic.text));
        const QString text = paneOf(form)->Text();
        const QImage picture = pictureOf(form);
        if (shown == 0) {
            ++m_loaded;
            QVERIFY2(isVersionOfText(topic.text, text), qPrintable(topic.text));
            QVERIFY2(topic.picture.isEmpty() || isVersionOfPicture(picture),
                     qPrintable(topic.picture));
            return;
        }
        ++m_refused;
        const QString message = boxes.shown().back().text;
        if (message == QString("Cannot open file %1.").arg(topic.text)) {
            QCOMPARE(text, textBefore);
            QVERIFY(isVersionOfPicture(picture));
            return;
        }
        QCOMPARE(message, QString("Cannot open file %1.").arg(topic.picture));
        QCOMPARE(text, textBefore);
        QCOMPARE(picture, pictureBefore);
    }

    static bool isVersionOfText(const QString& name, const QString& text) {
        return text.isEmpty() || text == textVersion(name, 0) || text == textVersion(name, 1);
    }

    // An emptied picture file empties the box.
    static bool isVersionOfPicture(const QImage& picture) {
        return picture.isNull() || picture == rgb(pictureVersion(0)) ||
               picture == rgb(pictureVersion(1));
    }

    QTemporaryDir m_staging;
    QStringList m_names;
    int m_loaded = 0;
    int m_refused = 0;
};

QTEST_MAIN(ClickStormTest)
#include "tst_click_storm.moc"
