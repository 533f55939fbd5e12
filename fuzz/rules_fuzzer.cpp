#include "shell/application_title.h"
#include "shell/full_stop.h"

#include <QString>
#include <cstdlib>
#include <string>

// The title worked out from an executable path of any bytes, read as UTF-8, as Latin-1 and as
// UTF-16 (lone surrogates and all), and the full stop rule on any message.
namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QString nameOf(const QString& path) {
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

void checkTitle(const QString& path) {
    const QString title = applicationTitle(path);
    check(!title.contains(u'/') && !title.contains(u'\\') && !title.contains(u'.'));
    const QString name = nameOf(path);
    check(title.isEmpty() == (name.isEmpty() || name.startsWith(u'.')));
    if (!title.isEmpty())
        check(title.front() == name.front());
    // Directories and extensions change nothing; a title is its own title.
    check(applicationTitle("/usr/lib/x.y\\" + path) == title);
    check(applicationTitle(path + ".exe") == title);
    check(applicationTitle(title) == title);
}

void checkFullStop(const std::string& message) {
    const std::string shown = withFullStop(message);
    const bool added = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    check(shown == (added ? message + "." : message));
    check(withFullStop(shown) == shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    checkTitle(QString::fromUtf8(bytes, length));
    checkTitle(QString::fromLatin1(bytes, length));
    checkTitle(QString(reinterpret_cast<const QChar*>(data), length / 2));
    checkFullStop(std::string(bytes, size));
    return 0;
}
