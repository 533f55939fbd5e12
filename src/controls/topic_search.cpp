#include "controls/topic_search.h"

#include "content/text_find.h"
#include "content/text_search.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/topic_table.h"
#include "shell/full_stop.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <iterator>

// What the worker found in one topic's text: its place among the topics and a hit or a failure.
struct TopicOutcome {
    std::size_t topic;
    TextFinding finding;
};

namespace {

// Runs on the worker: it reads files and touches no window. Topics whose text lacks the words
// report nothing.
void searchTexts(QPromise<TopicOutcome>& promise, const std::vector<std::string>& files,
                 const FindWords& words) {
    for (std::size_t topic = 0; topic < files.size() && !promise.isCanceled(); ++topic) {
        TextFinding finding = findInTextFile(files[topic], words);
        if (finding.context || !finding.failure.empty())
            promise.addResult(TopicOutcome{topic, std::move(finding)});
    }
}

std::vector<std::string> textFilesOf(const std::vector<TopicBinding>& topics) {
    std::vector<std::string> files;
    for (const TopicBinding& topic : topics)
        files.push_back(topic.textFile);
    return files;
}

} // namespace

std::vector<TopicBinding> topicsOf(TForm& window) {
    std::vector<TopicBinding> topics;
    const std::span<const Topic> declared = declaredTopics(window);
    for (std::size_t number = 1; number <= declared.size(); ++number)
        topics.push_back({&window, window.findChild<TLabel*>(QStringLiteral("Label%1").arg(number)),
                          declared[number - 1].TextFile});
    return topics;
}

// One worker: a search that replaces another starts once the other has left the text it was
// reading, rather than reading beside it.
TopicSearch::TopicSearch() {
    m_worker.setMaxThreadCount(1);
}

TopicSearch::~TopicSearch() {
    Cancel();
    m_worker.waitForDone();
}

void TopicSearch::Start(const std::vector<TForm*>& windows, const QString& words) {
    Cancel();
    m_topics.clear();
    for (TForm* window : windows)
        std::ranges::move(topicsOf(*window), std::back_inserter(m_topics));
    m_watcher = new QFutureWatcher<TopicOutcome>(this);
    connect(m_watcher, &QFutureWatcherBase::resultReadyAt, this, &TopicSearch::report);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &TopicSearch::conclude);
    m_watcher->setFuture(
        QtConcurrent::run(&m_worker, searchTexts, textFilesOf(m_topics), FindWords(words)));
}

void TopicSearch::Cancel() {
    if (!m_watcher)
        return;
    m_watcher->disconnect(this);
    m_watcher->cancel();
    forgetWatcher();
}

void TopicSearch::report(int outcome) {
    TopicOutcome result = m_watcher->resultAt(outcome);
    if (result.finding.failure.empty())
        emit found({m_topics[result.topic], std::move(*result.finding.context)});
    else
        emit unreadable(m_topics[result.topic],
                        QString::fromStdString(withFullStop(result.finding.failure)));
}

void TopicSearch::conclude() {
    forgetWatcher();
    emit finished();
}

// Later, not now: the watcher may be the one whose signal is being handled.
void TopicSearch::forgetWatcher() {
    m_watcher->deleteLater();
    m_watcher = nullptr;
}
