#include "content/buffered_reader.h"

#include "content/byte_source.h"

#include <algorithm>
#include <cstring>

BufferedReader::BufferedReader(ByteSource& source, std::size_t capacity)
    : m_source(source), m_sourceLeft(source.remaining()),
      m_capacity(std::min<std::uint64_t>(capacity, m_sourceLeft)),
      m_storage(std::make_unique_for_overwrite<std::uint8_t[]>(m_capacity)),
      m_next(m_storage.get()), m_end(m_storage.get()) {}

std::uint64_t BufferedReader::remaining() const {
    return held() + std::min(m_sourceLeft, m_source.remaining());
}

void BufferedReader::endAfter(std::uint64_t n) {
    if (n < held()) {
        m_end = m_next + n;
        m_sourceLeft = 0;
    } else {
        m_sourceLeft = std::min(m_sourceLeft, n - held());
    }
}

// A read of a quarter of the buffer or more takes what is held and goes straight through for the
// rest. It is judged by the whole read: a long one that began on the bytes held would otherwise
// refill the buffer for its last few bytes, and the reads after it would each be copied through
// the buffer in turn.
std::size_t BufferedReader::read(void* dst, std::size_t n) {
    auto* to = static_cast<std::uint8_t*>(dst);
    const std::size_t first = std::min(n, held());
    std::memcpy(to, m_next, first);
    m_next += first;
    if (first == n)
        return n;
    if (n >= m_capacity / 4)
        return first + readSource(to + first, n - first);
    const std::span<const std::uint8_t> rest = take(n - first);
    std::memcpy(to + first, rest.data(), rest.size());
    return first + rest.size();
}

void BufferedReader::skip(std::uint64_t n) {
    while (n > 0) {
        const std::size_t passed = take(std::min<std::uint64_t>(n, m_capacity)).size();
        if (passed == 0)
            return;
        n -= passed;
    }
}

// Reads until n bytes are in or the data ends; once the source gives fewer, it has ended.
std::size_t BufferedReader::readSource(std::uint8_t* dst, std::size_t n) {
    const std::size_t wanted = std::min<std::uint64_t>(n, m_sourceLeft);
    const std::size_t got = m_source.read(dst, wanted);
    m_sourceLeft = got < wanted ? 0 : m_sourceLeft - got;
    return got;
}

void BufferedReader::refill() {
    const std::size_t kept = held();
    std::memmove(m_storage.get(), m_next, kept);
    m_next = m_storage.get();
    m_end = m_next + kept;
    m_end += readSource(m_end, m_capacity - kept);
}
