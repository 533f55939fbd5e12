#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class ByteSource;

// Takes a source's bytes in order through one buffer with one cursor: small reads, and spans to
// decode in place, come from the buffer, which reads the source ahead a buffer at a time, so that
// many of them cost one system call. Long reads go from the source straight to where they are
// wanted. Whenever fewer bytes are held than a caller needs, the bytes not yet taken move to the
// front and the rest of the buffer is filled behind them.
class BufferedReader {
public:
    // capacity: the most bytes ever held, and so the most a span can hold; a source with fewer
    // bytes takes no more memory than they need.
    BufferedReader(ByteSource& source, std::size_t capacity);

    // Bytes left to take.
    std::uint64_t remaining() const;

    // Ends the data n bytes from the cursor, or where the source ends if that is sooner.
    void endAfter(std::uint64_t n);

    // The bytes held from the cursor on, at least n of them (n <= capacity) unless the data ends
    // sooner. They stay valid until the next call that takes or reads.
    std::span<const std::uint8_t> peek(std::size_t n) {
        if (held() < n)
            refill();
        return {m_next, m_end};
    }

    // The next n bytes (n <= capacity), or what is left where the data ends sooner, taken.
    std::span<const std::uint8_t> take(std::size_t n) {
        const std::span<const std::uint8_t> bytes = peek(n).first(std::min(n, held()));
        m_next += bytes.size();
        return bytes;
    }

    // Copies up to n bytes to dst and returns how many; fewer only where the data ends.
    std::size_t read(void* dst, std::size_t n);

    // Passes over n bytes, or over what is left where the data ends sooner.
    void skip(std::uint64_t n);

private:
    std::size_t held() const { return static_cast<std::size_t>(m_end - m_next); }
    std::size_t readSource(std::uint8_t* dst, std::size_t n);
    void refill();

    ByteSource& m_source;
    // What may still be read from the source: all it has, or less where the data is ended sooner.
    std::uint64_t m_sourceLeft;
    std::size_t m_capacity;
    std::unique_ptr<std::uint8_t[]> m_storage;
    std::uint8_t* m_next;
    std::uint8_t* m_end;
};
