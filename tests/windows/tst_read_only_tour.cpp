#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "modal_boxes.h"
#include "program.h"
#include "shell/application.h"
#include "window_parts.h"
#include "windows/Unit1.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the test knows of a file: its bytes, by hash, and its change times.
struct FileState {
    QByteArray hash;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileState&) const = default;
};

std::int64_t nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::map<QString, FileState> stateOf(const QDir& directory) {
    std::map<QString, FileState> states;
    for (const QString& name :
         directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(directory.filePath(name));
        struct stat status {};
        if (!file.open(QIODevice::ReadOnly) ||
            ::stat(QFile::encodeName(file.fileName()), &status) != 0)
            return {};
        states[name] = {QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256),
                        nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
    }
    return states;
}

constexpr std::uint32_t kWriting = IN_MODIFY | IN_CREATE | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// The events the kernel reports on a directory and the files in it.
class DirectoryWatch {
public:
    explicit DirectoryWatch(const QString& path)
        : m_descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(m_descriptor, QFile::encodeName(path), kWriting | IN_OPEN);
    }
    ~DirectoryWatch() { ::close(m_descriptor); }

    bool watching() const { return m_descriptor >= 0; }

    // Every event mask reported so far, each with the name it concerns.
    std::vector<std::pair<std::uint32_t, QString>> events() const {
        std::vector<std::pair<std::uint32_t, QString>> all;
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length = 0;
        while ((length = ::read(m_descriptor, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                all.emplace_back(event->mask,
                                 QString::fromLocal8Bit(event->len ? event->name : ""));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return all;
    }

private:
    int m_descriptor;
};

void copyBundledContent(const QDir& to) {
    const QDir from(ROSSIYA_DATA_DIR);
    for (const QString& name : from.entryList(QDir::Files))
        QVERIFY(QFile::copy(from.filePath(name), to.filePath(name)));
}

void clickEveryTopic() {
    for (int number = 2; number <= 5; ++number) {
        TForm* form = window(number);
        form->Show();
        for (TLabel* label : form->findChildren<TLabel*>())
            QTest::mouseClick(label, Qt::LeftButton);
        form->close();
    }
}

} // namespace

// The program only ever reads its content: a tour of every window and topic on a copy of the
// bundled content leaves each file byte for byte as it was, and opens none for writing.
class ReadOnlyTourTest : public QObject {
    Q_OBJECT

private slots:
    void tourChangesNoFile() {
        QTemporaryDir content;
        QVERIFY(content.isValid());
        const QDir directory(content.path());
        copyBundledContent(directory);
        const std::map<QString, FileState> before = stateOf(directory);
        QVERIFY(before.size() >= 33);
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(content.path()));
        const DirectoryWatch watch(content.path());
        QVERIFY(watch.watching());
        // Not the shared program, whose content goes with it: the files are checked after the
        // program has ended.
        {
            TApplication application("Rossiya");
            ModalBoxes boxes;
            createWindows(application);
            Form1->Show();
            clickEveryTopic();
            QCOMPARE(boxes.texts(), QStringList());
            QVERIFY(!paneOf(window(2))->Text().isEmpty());
        }
        QDir::setCurrent(previous);

        int opened = 0;
        for (const auto& [mask, name] : watch.events()) {
            QVERIFY2(!(mask & kWriting),
                     qPrintable(QString("event %1 on %2").arg(mask, 0, 16).arg(name)));
            opened += (mask & IN_OPEN) ? 1 : 0;
        }
        // The two files of start-up and one or two for each of the 24 topics.
        QVERIFY(opened >= 2 + 24);
        QVERIFY(stateOf(directory) == before);
    }
};

QTEST_MAIN(ReadOnlyTourTest)
#include "tst_read_only_tour.moc"
