#include "content/content_file.h"

#include "failures/exceptions.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openReadOnly(const char* name) {
    // O_NONBLOCK: a FIFO or a device under a content name must not hang the program.
    return ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// Content made on Windows names its files without regard to letter case; when the exact name
// is absent, a file of the current directory whose name differs only in ASCII case serves.
std::string nameIgnoringCase(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return {};
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir("."), ::closedir);
    if (!directory)
        return {};
    while (const dirent* entry = ::readdir(directory.get())) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0)
            return entry->d_name;
    }
    return {};
}

int openExistingFile(const std::string& name) {
    const int descriptor = openReadOnly(name.c_str());
    if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
    const std::string other = nameIgnoringCase(name);
    return other.empty() ? -1 : openReadOnly(other.c_str());
}

// The kernel tells a lease holder of a waiting writer by SIGIO, whose default is to end the
// program. Unless the program handles SIGIO itself, it is ignored, once for the program: cheaper
// than naming another signal on every file.
void keepLeaseNoticesHarmless() {
    [[maybe_unused]] static const bool harmless = [] {
        struct sigaction current {};
        if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            (current.sa_flags & SA_SIGINFO) == 0)
            ::signal(SIGIO, SIG_IGN);
        return true;
    }();
}

// A read lease can only be taken while no one holds the file open for writing, and while it is
// held a writer's open waits until the file is closed again: the nearest Linux has to opening
// with read-only sharing. Where leases are not to be had (a file of another owner, a file
// system without them) the file is read without one.
bool heldOpenForWriting(int descriptor) {
    keepLeaseNoticesHarmless();
    return ::fcntl(descriptor, F_SETLEASE, F_RDLCK) < 0 && errno == EAGAIN;
}

} // namespace

ContentFile::ContentFile(const std::string& name) {
    // Opened without blocking only to keep FIFOs out. Linux reads a regular file the same
    // either way, and the reading makes the descriptor block should that ever change.
    m_descriptor = openExistingFile(name);
    struct stat status {};
    // The length is taken under the lease, once no writer can change the file any more: taken
    // before, a file rewritten in between would be read short. Only regular files have leases.
    const bool usable = m_descriptor >= 0 && !heldOpenForWriting(m_descriptor) &&
                        ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!usable) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        throw EFOpenError(messages::cannotOpenFile(name));
    }
    m_size = static_cast<std::uint64_t>(status.st_size);
}

ContentFile::~ContentFile() {
    ::close(m_descriptor);
}
