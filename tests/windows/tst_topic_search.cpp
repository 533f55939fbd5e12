#include "controls/reader_tools.h"
#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/topic_search.h"
#include "controls/tpicture.h"
#include "program.h"
#include "topic_texts.h"
#include "topics.h"
#include "window_parts.h"
#include "windows1251_text.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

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
                         [this](const TopicBinding& topic, const QString& failure) {
                             failures << QString::fromStdString(topic.textFile) + ": " + failure;
                         });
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

// When a search is replaced by another.
enum class Replaced { AtOnce, AfterItsFirstHit, WithAllItsReportsWaiting };

} // namespace

Q_DECLARE_METATYPE(Replaced)

class TestTopicSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topicsAreTheWindowsOwn();
    void searchReadsEveryTopicAsItIsNow_data();
    void searchReadsEveryTopicAsItIsNow();
    void textChangedSinceIsReadAgain();
    void hitsComeWhileEventsAreHandled();
    void aNewSearchReplacesTheOneUnderWay_data();
    void aNewSearchReplacesTheOneUnderWay();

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

// Each window declares its topics; reading them loads nothing, so no file needs to be there and
// nothing on show changes.
void TestTopicSearch::topicsAreTheWindowsOwn() {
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
        << QStringList{"1.5.txt: Cannot open file 1.5.txt.",
                       "Gerb.txt: Cannot open file Gerb.txt."};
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
        QCOMPARE(hit.context, wordsOf(QString::fromStdString(hit.topic.textFile)));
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

// The texts are read while the event loop turns: nothing is found before the start returns, and
// the loop turns between the first hit and the last.
void TestTopicSearch::hitsComeWhileEventsAreHandled() {
    writeTopicTexts(m_program->content, kLongText);
    int turns = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
    turn.start();
    RecordedSearch search;
    std::vector<int> turnsAtHits;
    connect(&search.search, &TopicSearch::found,
            [&turns, &turnsAtHits] { turnsAtHits.push_back(turns); });
    search.Start("ёжик");
    QVERIFY(search.search.IsRunning());
    QVERIFY(search.hits.empty());
    QVERIFY(search.waitForEnd());
    QVERIFY(!search.search.IsRunning());
    QCOMPARE(search.files(), everyTopicText());
    QVERIFY2(
        turnsAtHits.front() < turnsAtHits.back(),
        qPrintable(QString("%1 turns before the first hit and the last").arg(turnsAtHits.back())));
}

void TestTopicSearch::aNewSearchReplacesTheOneUnderWay_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<Replaced>("when");
    QTest::newRow("at once") << kLongText << Replaced::AtOnce;
    QTest::newRow("after its first hit") << kLongText << Replaced::AfterItsFirstHit;
    QTest::newRow("with all its reports waiting")
        << qsizetype{0} << Replaced::WithAllItsReportsWaiting;
}

// Once replaced, a search says nothing more: neither its hits nor its end.
void TestTopicSearch::aNewSearchReplacesTheOneUnderWay() {
    QFETCH(qsizetype, length);
    QFETCH(Replaced, when);
    writeTopicTexts(m_program->content, length);
    RecordedSearch search;
    search.Start("ёжик");
    if (when == Replaced::AfterItsFirstHit)
        QVERIFY(search.waitUntil([&search] { return !search.hits.empty(); }));
    // The GUI thread held while the worker reads the short texts, so that what it reported
    // waits in the queue: this does not measure anything, and is long for the sanitizers' sake.
    if (when == Replaced::WithAllItsReportsWaiting)
        QTest::qSleep(200);
    search.hits.clear();
    search.Start("файл 2.3.txt");
    QVERIFY(search.waitForEnd());
    QCOMPARE(search.files(), QStringList{"2.3.txt"});
    QCOMPARE(search.ends, 1);
}

QTEST_MAIN(TestTopicSearch)
#include "tst_topic_search.moc"
