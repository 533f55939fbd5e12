#pragma once

#include <QString>
#include <string>
#include <vector>

class TForm;
class TLabel;

// A topic of a section window: its label and the text its click loads.
struct TopicBinding {
    TForm* window;
    TLabel* label;
    std::string textFile;
};

// The topics of a window, from the top of its column: each label whose click the layout binds,
// with the text file its handler loads (see load_rehearsal.h).
std::vector<TopicBinding> topicsOf(TForm& window);

// A topic whose text holds the words, with the line they stand in.
struct TopicHit {
    TopicBinding topic;
    QString context;
};

// What a search of every topic found: the topics that hold the words, and the failures of the
// texts that could not be read, in the order of the windows and their topics.
struct TopicSearch {
    std::vector<TopicHit> hits;
    std::vector<QString> failures;
};

// Reads the text of each topic of the windows now, as a click would, and looks for the words.
TopicSearch searchTopics(const std::vector<TForm*>& windows, const QString& words);
