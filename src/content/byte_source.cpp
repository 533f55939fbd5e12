#include "content/byte_source.h"

#include "failures/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether the descriptor was opened without blocking and now blocks.
bool madeBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK) != 0 &&
           ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

FileSource::FileSource(int fd, std::uint64_t size) : m_fd(fd), m_remaining(size) {}

// Reads until n bytes are in or the file ends: a short read is not the end, 0 is.
std::size_t FileSource::read(void* dst, std::size_t n) {
    auto* to = static_cast<std::byte*>(dst);
    const std::size_t wanted = std::min<std::uint64_t>(n, m_remaining);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t read = ::read(m_fd, to + got, wanted - got);
        if (read < 0 && errno == EINTR)
            continue;
        // A descriptor opened without blocking, where reading it would block: it is made to
        // block from then on, and read again.
        if (read < 0 && errno == EAGAIN && madeBlocking(m_fd))
            continue;
        if (read < 0)
            raiseLastOSError(errno);
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    // A file that shrank since its size was taken ends here.
    m_remaining = got < wanted ? 0 : m_remaining - got;
    return got;
}

std::size_t MemorySource::read(void* dst, std::size_t n) {
    const std::size_t taken = std::min(n, m_bytes.size());
    std::copy_n(m_bytes.data(), taken, static_cast<std::byte*>(dst));
    m_bytes = m_bytes.subspan(taken);
    return taken;
}
