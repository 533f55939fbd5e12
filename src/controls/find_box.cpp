#include "controls/find_box.h"

#include "controls/pane_find.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

namespace {

constexpr int kWidth = 360;
// Hits the list shows at once, each in two lines: the topic, and the line of the words.
constexpr int kHitsInView = 8;
constexpr int kMargin = 4;

const QString kNothingFound = QStringLiteral("Не найдено");
const QString kSearching = QStringLiteral("Поиск…");

// A topic as the list names it: its section, then its caption.
QString topicTitle(const TopicBinding& topic) {
    return topic.window->windowTitle() + QStringLiteral(" — ") + topic.label->text().trimmed();
}

} // namespace

// The list's Enter, as its double click, activates the current row.
FindBox::FindBox(TMemo& pane, Windows windows)
    : QFrame(pane.parentWidget()), m_pane(pane), m_windows(std::move(windows)),
      m_words(new QLineEdit(this)), m_status(new QLabel(this)), m_hits(new QListWidget(this)) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Поиск"));
    m_words->setAccessibleName(QStringLiteral("Найти"));
    m_words->setPlaceholderText(QStringLiteral("Найти в тексте"));
    m_hits->setAccessibleName(QStringLiteral("Найденные темы"));
    m_hits->setUniformItemSizes(true);
    m_hits->setTextElideMode(Qt::ElideRight);
    m_hits->hide();
    auto* everywhere = new QPushButton(QStringLiteral("Во всех разделах"), this);
    everywhere->setToolTip(QStringLiteral("Ctrl+Shift+F"));
    layOut(*everywhere);

    connect(m_words, &QLineEdit::returnPressed, this,
            [this] { m_everywhere ? SearchEverywhere() : FindInPane(FindDirection::Forward); });
    connect(everywhere, &QPushButton::clicked, this, &FindBox::SearchEverywhere);
    connect(m_hits, &QListWidget::itemActivated, this, &FindBox::choose);
    connect(&m_search, &TopicSearch::found, this, &FindBox::listHit);
    connect(&m_search, &TopicSearch::unreadable, this, &FindBox::listFailure);
    connect(&m_search, &TopicSearch::finished, this, [this] {
        showListed();
        emit searchedEverywhere();
    });
    // Down from the field goes to the hits, as in a browser's address bar.
    auto* down = new QShortcut(QKeySequence(Qt::Key_Down), m_words);
    down->setContext(Qt::WidgetShortcut);
    connect(down, &QShortcut::activated, this, [this] {
        if (m_hits->isVisible())
            m_hits->setFocus();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FindBox::Close);
    hide();
}

// The field with the button beside it, what was found below, then the list.
void FindBox::layOut(QWidget& everywhere) {
    auto* field = new QHBoxLayout;
    field->addWidget(m_words, 1);
    field->addWidget(&everywhere);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addLayout(field);
    column->addWidget(m_status);
    column->addWidget(m_hits);
    setFixedWidth(kWidth);
}

void FindBox::OpenInPane() {
    m_everywhere = false;
    stopSearch();
    m_hits->hide();
    openWithWords();
}

void FindBox::OpenEverywhere() {
    m_everywhere = true;
    openWithWords();
    if (!m_words->text().isEmpty())
        SearchEverywhere();
}

void FindBox::openWithWords() {
    m_status->clear();
    placeOverPane();
    show();
    raise();
    m_words->setFocus();
    m_words->selectAll();
}

// Over the pane's top right corner, or its bottom right where the top would cover the current
// occurrence; where both would, the text moves clear of the box instead.
void FindBox::placeOverPane() {
    adjustSize();
    const QRect pane = m_pane.geometry();
    const int left = pane.right() - m_pane.verticalScrollBar()->width() - kMargin - width();
    const QPoint top(left, pane.top() + kMargin);
    const QPoint bottom(left, pane.bottom() - kMargin - height());
    for (const QPoint corner : {top, bottom}) {
        move(corner);
        if (!coversOccurrence())
            return;
    }
    const int viewportHeight = m_pane.viewport()->height();
    move(top);
    if (scrollSelectionInto(m_pane, paneHeightOf(geometry().bottom()) + 1, viewportHeight))
        return;
    move(bottom);
    scrollSelectionInto(m_pane, 0, paneHeightOf(geometry().top()) - 1);
}

bool FindBox::coversOccurrence() const {
    if (!m_pane.textCursor().hasSelection())
        return false;
    const QRect occurrence = selectionRect(m_pane);
    return geometry().intersects(
        QRect(m_pane.viewport()->mapTo(parentWidget(), occurrence.topLeft()), occurrence.size()));
}

// A height in the box's parent as a height in the pane's viewport.
int FindBox::paneHeightOf(int height) const {
    return m_pane.viewport()->mapFrom(parentWidget(), QPoint(0, height)).y();
}

void FindBox::FindInPane(FindDirection direction) {
    if (isHidden())
        openWithWords();
    if (m_words->text().isEmpty())
        return;
    showFound(selectOccurrence(m_pane, FindWords(m_words->text()), direction));
}

// The pane hides its selection without the focus, which the box holds; the occurrence found is
// shown selected until the box goes.
void FindBox::showFound(bool found) {
    m_status->setText(found ? QString() : kNothingFound);
    if (found)
        m_pane.showSelectionWithoutFocus(true);
    placeOverPane();
}

void FindBox::SearchEverywhere() {
    m_everywhere = true;
    if (isHidden())
        openWithWords();
    if (m_words->text().isEmpty())
        return;
    clearList();
    m_search.Start(m_windows(), m_words->text());
    showListed();
}

// Hits go before the failures, which are listed after them all. The focus stays where the reader
// is, so that typing in the field goes on; the first hit is the current one for Down and Enter.
void FindBox::listHit(const TopicHit& hit) {
    m_hits->insertItem(static_cast<int>(m_listed.size()),
                       topicTitle(hit.topic) + u'\n' + hit.context);
    m_listed.push_back(hit);
    showListed();
    if (m_listed.size() == 1)
        m_hits->setCurrentRow(0);
}

void FindBox::listFailure(const TopicBinding& topic, const QString& failure) {
    m_hits->addItem(topicTitle(topic) + u'\n' + failure);
    showListed();
}

// The list grows with its hits up to the rows it shows at once, covering no more of the text.
void FindBox::showListed() {
    m_status->setText(searchStatus());
    const int rows = std::min(m_hits->count(), kHitsInView);
    m_hits->setVisible(rows > 0);
    if (rows > 0)
        m_hits->setFixedHeight(rows * m_hits->sizeHintForRow(0) + 2 * m_hits->frameWidth());
    placeOverPane();
}

// While the search goes on, the status says that more may come.
QString FindBox::searchStatus() const {
    const bool searching = m_search.IsRunning();
    if (m_listed.empty())
        return searching ? kSearching : kNothingFound;
    const QString found = QStringLiteral("Найдено тем: %1").arg(m_listed.size());
    return searching ? found + u'…' : found;
}

void FindBox::clearList() {
    m_listed.clear();
    m_hits->clear();
    m_hits->hide();
}

// A list the reader no longer looks at is not searched on, and one left unfinished is not kept.
void FindBox::stopSearch() {
    if (!m_search.IsRunning())
        return;
    m_search.Cancel();
    clearList();
}

// The topic is loaded by its own label's click, in its window shown as its button shows it.
void FindBox::choose(QListWidgetItem* item) {
    const auto row = static_cast<std::size_t>(m_hits->row(item));
    if (row >= m_listed.size())
        return;
    const TopicBinding topic = m_listed[row].topic;
    topic.window->Show();
    topic.label->Click();
    auto* pane = topic.window->findChild<TMemo*>();
    m_pane.showSelectionWithoutFocus(pane == &m_pane);
    selectFirstOccurrence(*pane, FindWords(m_words->text()));
    pane->setFocus();
    if (pane == &m_pane)
        placeOverPane();
}

// The list goes with the box, so that nothing hidden still reports the focus.
void FindBox::Close() {
    stopSearch();
    clearList();
    hide();
    m_pane.showSelectionWithoutFocus(false);
    m_pane.setFocus();
}
