#include "controls/reader_tools.h"
#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/topic_search.h"
#include "controls/tpicture.h"
#include "program.h"
#include "topics.h"
#include "window_parts.h"
#include "windows1251_text.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// How long a test waits for a search, in milliseconds: a guard against a hang, not a measure.
constexpr int kSearchPatience = 60'000;

QString topicText(const QString& file) {
    return QString("Статья %1\r\nЁжик и ёлка, файл %1.\r\n").arg(file);
}

void writeTopicTexts(const ContentDirectory& content) {
    for (const Topic& topic : everyTopic())
        content.write(topic.text, windows1251(topicText(topic.text)));
}

std::vector<TForm*> sectionWindows() {
    return {window(2), window(3), window(4), window(5)};
}

QStringList everyTopicText() {
    QStringList files;
    for (const Topic& topic : everyTopic())
        files << topic.text;
    return files;
}

// A search of the section windows with what it reported, in the order it came.
class RecordedSearch {
public:
    RecordedSearch() {
        QObject::connect(&search, &TopicSearch::found,
                         [this](const TopicHit& hit) { hits.push_back(hit); });
        QObject::connect(&search, &TopicSearch::unreadable,
                         [this](const QString& failure) { failures << failure; });
        QObject::connect(&search, &TopicSearch::finished, [this] { ++ends; });
    }

    void Start(const QString& words) { search.Start(sectionWindows(), words); }

    // Turns the event loop until the condition holds, looking again at each report.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition) {
        QEventLoop loop;
        const auto check = [&] {
            if (condition())
                loop.quit();
        };
        QObject::connect(&search, &TopicSearch::found, &loop, check);
        QObject::connect(&search, &TopicSearch::finished, &loop, check);
        QTimer::singleShot(kSearchPatience, &loop, &QEventLoop::quit);
        if (!condition())
            loop.exec();
        return condition();
    }

    [[nodiscard]] bool waitForEnd() {
        return waitUntil([this] { return ends > 0; });
    }

    QStringList files() const {
        QStringList files;
        for (const TopicHit& hit : hits)
            files << QString::fromStdString(hit.topic.textFile);
        return files;
    }

    TopicSearch search;
    std::vector<TopicHit> hits;
    QStringList failures;
    int ends = 0;
};

} // namespace

class TestTopicSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topicsAreReadFromTheHandlers();
    void searchReadsEveryTopicAsItIsNow_data();
    void searchReadsEveryTopicAsItIsNow();
    void textChangedSinceIsReadAgain();

private:
    std::unique_ptr<Program> m_program;
};

void TestTopicSearch::init() {
    m_program = std::make_unique<Program>();
    m_program->writeStartUpContent();
    m_program->createWindows();
}

void TestTopicSearch::cleanup() {
    m_program.reset();
}

// The handlers are where a topic's files are named; asking them loads nothing, so no file
// needs to be there and nothing on show changes.
void TestTopicSearch::topicsAreReadFromTheHandlers() {
    QCOMPARE(readerWindows(), (std::vector<TForm*>{window(2), window(3), window(4), window(5)}));
    for (int number = 2; number <= 5; ++number) {
        const QString shownBefore = paneOf(window(number))->Text();
        QStringList read;
        for (const TopicBinding& topic : topicsOf(*window(number)))
            read << topic.label->objectName() + " " + QString::fromStdString(topic.textFile);
        QStringList expected;
        for (const Topic& topic : everyTopic())
            if (topic.window == number)
                expected << topic.label + " " + topic.text;
        QCOMPARE(read, expected);
        QCOMPARE(paneOf(window(number))->Text(), shownBefore);
        if (auto* image = window(number)->findChild<TImage*>())
            QVERIFY(image->Picture->Graphic().isNull());
    }
    QCOMPARE(m_program->boxes.texts(), QStringList());
}

void TestTopicSearch::searchReadsEveryTopicAsItIsNow_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<QStringList>("failures");
    QStringList all = everyTopicText();
    QTest::newRow("in every topic, case and «ё» aside")
        << "ЕЖИК И ЕЛКА" << QStringList() << all << QStringList();
    QTest::newRow("in one topic of another section")
        << "файл 2.3.txt" << QStringList() << QStringList{"2.3.txt"} << QStringList();
    QTest::newRow("nowhere") << "щука" << QStringList() << QStringList() << QStringList();
    QStringList withoutTwo = all;
    withoutTwo.removeAll("1.5.txt");
    withoutTwo.removeAll("Gerb.txt");
    QTest::newRow("files missing on the way")
        << "ёжик" << QStringList{"1.5.txt", "Gerb.txt"} << withoutTwo
        << QStringList{"Cannot open file 1.5.txt.", "Cannot open file Gerb.txt."};
}

void TestTopicSearch::searchReadsEveryTopicAsItIsNow() {
    QFETCH(QString, words);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, hits);
    QFETCH(QStringList, failures);
    writeTopicTexts(m_program->content);
    for (const QString& file : missing)
        m_program->content.remove(file);
    RecordedSearch search;
    search.Start(words);
    QVERIFY(search.waitForEnd());
    QCOMPARE(search.files(), hits);
    QCOMPARE(search.failures, failures);
    for (const TopicHit& hit : search.hits)
        QVERIFY2(hit.context.contains(words, Qt::CaseInsensitive) || hit.context.startsWith("Ёжик"),
                 qPrintable(hit.context));
    QCOMPARE(m_program->boxes.texts(), QStringList());
}

void TestTopicSearch::textChangedSinceIsReadAgain() {
    writeTopicTexts(m_program->content);
    RecordedSearch before;
    before.Start("Курск");
    QVERIFY(before.waitForEnd());
    QCOMPARE(before.files(), QStringList());
    m_program->content.write("3.txt", windows1251("Под Курском"));
    RecordedSearch after;
    after.Start("курск");
    QVERIFY(after.waitForEnd());
    QCOMPARE(after.files(), QStringList{"3.txt"});
    QCOMPARE(after.hits.front().context, QString("Под Курском"));
    QCOMPARE(after.hits.front().topic.window, window(4));
}

QTEST_MAIN(TestTopicSearch)
#include "tst_topic_search.moc"
