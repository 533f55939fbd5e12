#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <string>
#include <vector>

class TForm;
class TLabel;
struct TopicOutcome;
template <typename T> class QFutureWatcher;

// A topic of a section window: its label and the text its click loads.
struct TopicBinding {
    TForm* window;
    TLabel* label;
    std::string textFile;
};

// The topics of a window, from the top of its column, as the window declares them (see
// topic_table.h): each label with the text file its click loads.
std::vector<TopicBinding> topicsOf(TForm& window);

// A topic whose text holds the words, with the line they stand in.
struct TopicHit {
    TopicBinding topic;
    QString context;
};

// A search of every topic's text for the words. Texts near a pane's capacity take tens of
// milliseconds each to read, so they are read and searched on a worker thread of the search's
// own, one after another, and the windows go on answering meanwhile. What it finds comes as
// signals on the GUI thread, in the order of the windows and their topics.
class TopicSearch : public QObject {
    Q_OBJECT

public:
    TopicSearch();
    // Cancels the search under way and waits for the text being read, so that nothing is left
    // reading once the search is gone.
    ~TopicSearch() override;

    // Learns the topics of the windows now and reads each topic's text as a click would read it
    // then. A search under way is cancelled: nothing more comes from it.
    void Start(const std::vector<TForm*>& windows, const QString& words);
    void Cancel();
    // From the start until `finished` is signalled or the search is cancelled.
    bool IsRunning() const { return m_watcher != nullptr; }

signals:
    void found(const TopicHit& hit);
    // A topic whose text could not be read, with its error as the error box would say it.
    void unreadable(const TopicBinding& topic, const QString& failure);
    void finished();

private:
    void report(int outcome);
    void conclude();
    void forgetWatcher();

    QThreadPool m_worker;
    std::vector<TopicBinding> m_topics;
    QFutureWatcher<TopicOutcome>* m_watcher = nullptr;
};
