#pragma once

#include "content/text_find.h"
#include "controls/topic_search.h"

#include <QFrame>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TMemo;

// The reader's find box over a section window's pane: a field for the words, what was found, and
// the topics of every section window that hold them. It lies over the pane's top right corner,
// moving and resizing nothing, and is made only when the reader first asks for it.
class FindBox : public QFrame {
    Q_OBJECT

public:
    // The windows, in their order, whose topics a search across them reads.
    using Windows = std::function<std::vector<TForm*>()>;

    FindBox(TMemo& pane, Windows windows);

    // Shown with the words selected for typing over: Enter then finds them in the pane.
    void OpenInPane();
    // The same, with Enter searching every topic, and a search at once if words are there.
    void OpenEverywhere();

    // The next or previous occurrence in the pane, the box shown with what was found.
    void FindInPane(FindDirection direction);
    void SearchEverywhere();

    // Hides the box and gives the focus back to the pane.
    void Close();

signals:
    // The search across the topics has listed all it found.
    void searchedEverywhere();

private:
    void layOut(QWidget& everywhere);
    void openWithWords();
    void placeOverPane();
    bool coversOccurrence() const;
    int paneHeightOf(int height) const;
    void showFound(bool found);
    void listHit(const TopicHit& hit);
    void listFailure(const TopicBinding& topic, const QString& failure);
    void showListed();
    QString searchStatus() const;
    void clearList();
    void stopSearch();
    void choose(QListWidgetItem* item);

    TMemo& m_pane;
    Windows m_windows;
    QLineEdit* m_words;
    QLabel* m_status;
    QListWidget* m_hits;
    bool m_everywhere = false;
    std::vector<TopicHit> m_listed;
    // Last, so that it is gone before anything it reports to.
    TopicSearch m_search;
};
