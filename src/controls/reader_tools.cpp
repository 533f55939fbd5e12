#include "controls/reader_tools.h"

#include "controls/find_box.h"
#include "controls/text_zoom.h"
#include "controls/tform.h"
#include "controls/tmemo.h"

#include <QShortcut>
#include <algorithm>
#include <functional>

namespace {

std::vector<TForm*>& registered() {
    static std::vector<TForm*> windows;
    return windows;
}

class ReaderTools : public QObject {
public:
    ReaderTools(TForm& window, TMemo& pane)
        : QObject(&window), m_window(window), m_pane(pane), m_zoom(new TextZoom(pane)) {
        registered().push_back(&window);
        on({QKeySequence::Find}, [this] { box().OpenInPane(); });
        on({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}, [this] { box().OpenEverywhere(); });
        on({QKeySequence::FindNext}, [this] { box().FindInPane(FindDirection::Forward); });
        on({QKeySequence::FindPrevious}, [this] { box().FindInPane(FindDirection::Backward); });
        // Ctrl+= is Ctrl+plus without the Shift that most layouts need for the plus.
        on({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this] { m_zoom->Enlarge(); });
        on({QKeySequence::ZoomOut}, [this] { m_zoom->Reduce(); });
        on({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { m_zoom->Restore(); });
    }

    ~ReaderTools() override { std::erase(registered(), &m_window); }

private:
    void on(const QList<QKeySequence>& keys, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(&m_window);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, action);
    }

    FindBox& box() {
        if (!m_box)
            m_box = new FindBox(m_pane, readerWindows);
        return *m_box;
    }

    TForm& m_window;
    TMemo& m_pane;
    TextZoom* m_zoom;
    FindBox* m_box = nullptr;
};

} // namespace

void installReaderTools(TForm& window) {
    if (auto* pane = window.findChild<TMemo*>())
        new ReaderTools(window, *pane);
}

std::vector<TForm*> readerWindows() {
    return registered();
}
