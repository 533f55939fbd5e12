#include "controls/topic_table.h"

#include "controls/tform.h"
#include "controls/tlabel.h"

namespace {

// The table kept by the window, so that it goes with the window.
class DeclaredTopics : public QObject {
public:
    DeclaredTopics(TForm& window, std::span<const Topic> topics)
        : QObject(&window), m_topics(topics) {
        setObjectName(QStringLiteral("DeclaredTopics"));
    }

    std::span<const Topic> topics() const { return m_topics; }

private:
    std::span<const Topic> m_topics;
};

} // namespace

void DeclareTopics(TForm& window, std::span<const Topic> topics) {
    for (std::size_t number = 1; number <= topics.size(); ++number)
        window.findChild<TLabel*>(QStringLiteral("Label%1").arg(number))
            ->setText(QString::fromUtf8(topics[number - 1].Caption));
    new DeclaredTopics(window, topics);
}

std::span<const Topic> declaredTopics(const TForm& window) {
    const auto* declared = window.findChild<const DeclaredTopics*>(QStringLiteral("DeclaredTopics"),
                                                                   Qt::FindDirectChildrenOnly);
    return declared ? declared->topics() : std::span<const Topic>();
}
