#include "content/byte_source.h"

#include "failures/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/uio.h>
#include <vector>

std::size_t ByteSource::readScattered(std::span<const std::span<std::byte>> parts) {
    std::size_t total = 0;
    for (const std::span<std::byte> part : parts) {
        const std::size_t got = read(part.data(), part.size());
        total += got;
        if (got < part.size())
            break;
    }
    return total;
}

namespace {

// Puts the leading parts that one readv call takes into batch, no more than allowed bytes in all
// (the last part may be cut short), and returns their length.
std::size_t gatherBatch(std::span<const std::span<std::byte>> parts, std::uint64_t allowed,
                        std::vector<iovec>& batch) {
    batch.clear();
    std::size_t length = 0;
    for (const std::span<std::byte> part :
         parts.first(std::min<std::size_t>(parts.size(), IOV_MAX))) {
        const std::size_t taken = std::min<std::uint64_t>(part.size(), allowed - length);
        batch.push_back({part.data(), taken});
        length += taken;
    }
    return length;
}

void dropFilled(std::span<iovec>& pending, std::size_t filled) {
    while (!pending.empty() && pending.front().iov_len <= filled) {
        filled -= pending.front().iov_len;
        pending = pending.subspan(1);
    }
    if (filled > 0) {
        pending.front().iov_base = static_cast<std::byte*>(pending.front().iov_base) + filled;
        pending.front().iov_len -= filled;
    }
}

// Reads until the batch is full or the file ends; a short read is not the end, 0 is.
std::size_t readBatch(int fd, std::span<iovec> pending, std::size_t wanted) {
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::readv(fd, pending.data(), static_cast<int>(pending.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            raiseLastOSError(errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
        dropFilled(pending, static_cast<std::size_t>(n));
    }
    return got;
}

} // namespace

FileSource::FileSource(int fd, std::uint64_t size) : m_fd(fd), m_remaining(size) {}

std::size_t FileSource::read(void* dst, std::size_t n) {
    const std::span<std::byte> part(static_cast<std::byte*>(dst), n);
    return readScattered({&part, 1});
}

std::size_t FileSource::readScattered(std::span<const std::span<std::byte>> parts) {
    std::vector<iovec> batch;
    std::size_t total = 0;
    while (!parts.empty() && m_remaining > 0) {
        const std::size_t wanted = gatherBatch(parts, m_remaining, batch);
        const std::size_t got = readBatch(m_fd, batch, wanted);
        total += got;
        // A file that shrank since its size was taken ends here.
        m_remaining = got < wanted ? 0 : m_remaining - got;
        parts = parts.subspan(batch.size());
    }
    return total;
}

std::size_t MemorySource::read(void* dst, std::size_t n) {
    const std::size_t taken = std::min(n, m_bytes.size());
    std::copy_n(m_bytes.data(), taken, static_cast<std::byte*>(dst));
    m_bytes = m_bytes.subspan(taken);
    return taken;
}
