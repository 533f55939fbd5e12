#include "controls/topic_search.h"

#include "controls/events.h"
#include "controls/load_rehearsal.h"
#include "controls/text_find.h"
#include "controls/text_search.h"
#include "controls/tform.h"
#include "controls/tlabel.h"

#include <algorithm>

std::vector<TopicBinding> topicsOf(TForm& window) {
    std::vector<TopicBinding> topics;
    for (TLabel* label : window.findChildren<TLabel*>()) {
        const EventHandler click = EventHandler::named(window, *label, "OnClick");
        if (click)
            topics.push_back({&window, label, textFileLoadedBy(click, *label)});
    }
    std::ranges::stable_sort(topics, {},
                             [](const TopicBinding& topic) { return topic.label->y(); });
    return topics;
}

TopicSearch searchTopics(const std::vector<TForm*>& windows, const QString& words) {
    const QString folded = foldedForFind(words);
    TopicSearch search;
    for (TForm* window : windows) {
        for (TopicBinding& topic : topicsOf(*window)) {
            TextFinding finding = findInTextFile(topic.textFile, folded);
            if (!finding.failure.empty())
                search.failures.push_back(QString::fromStdString(finding.failure));
            else if (finding.context)
                search.hits.push_back({std::move(topic), std::move(*finding.context)});
        }
    }
    return search;
}
