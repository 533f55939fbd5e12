#include "content/byte_source.h"

#include "failures/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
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

namespace {

constexpr std::size_t kPageSize = 4096;

} // namespace

ReadAhead::ReadAhead(ByteSource& source, std::uint64_t position, std::size_t blockSize)
    : m_source(source), m_position(position),
      m_blockSize(std::min<std::uint64_t>(blockSize, source.remaining())),
      m_storage(std::make_unique_for_overwrite<std::byte[]>(m_blockSize + 2 * kPageSize)) {}

std::size_t ReadAhead::read(void* dst, std::size_t n) {
    auto* to = static_cast<std::byte*>(dst);
    std::size_t done = 0;
    while (done < n) {
        const std::size_t wanted = n - done;
        if (held().empty()) {
            if (wanted >= m_blockSize / 4) {
                const std::size_t got = m_source.read(to + done, wanted);
                m_position += got;
                return done + got;
            }
            refill();
            if (held().empty())
                break;
        }
        const std::size_t taken = std::min(wanted, held().size());
        std::memcpy(to + done, m_next, taken);
        pass(taken);
        done += taken;
    }
    return done;
}

std::span<const std::byte> ReadAhead::hold(std::size_t n) {
    if (held().size() < n)
        refill();
    return held();
}

// Keeps what is held at the front of the block and fills the rest of it.
void ReadAhead::refill() {
    const std::size_t kept = held().size();
    const auto storage = reinterpret_cast<std::uintptr_t>(m_storage.get());
    std::byte* front = m_storage.get() + ((m_position - kept - storage) & (kPageSize - 1));
    if (kept > 0)
        std::memmove(front, m_next, kept);
    m_next = front;
    m_end = front + kept;
    const std::size_t got = m_source.read(m_end, m_blockSize - kept);
    m_end += got;
    m_position += got;
}
