#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Bytes taken in order from an open content file or from memory.
class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Bytes left to read.
    virtual std::uint64_t remaining() const = 0;

    // Reads up to n bytes into dst and returns how many it got; fewer only at the end of the data.
    virtual std::size_t read(void* dst, std::size_t n) = 0;
};

// Reads an open file from its current offset; the descriptor stays the caller's.
// size is what fstat said is left from there. The file may change meanwhile: no more than size
// is ever read, and a file that ends sooner simply ends the data. A descriptor opened without
// blocking is made to block at its first read that would wait.
class FileSource : public ByteSource {
public:
    FileSource(int fd, std::uint64_t size);

    std::uint64_t remaining() const override { return m_remaining; }
    std::size_t read(void* dst, std::size_t n) override;

private:
    int m_fd;
    std::uint64_t m_remaining;
};

// Reads bytes held in memory, which must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::byte> bytes) : m_bytes(bytes) {}

    std::uint64_t remaining() const override { return m_bytes.size(); }
    std::size_t read(void* dst, std::size_t n) override;

private:
    std::span<const std::byte> m_bytes;
};

// Reads another source ahead, up to a block at a time, so that the many small reads of a file's
// headers cost one system call, and the bytes read ahead can be taken where they lie. A read of a
// quarter of the block or more takes what is held and goes straight through for the rest. The
// memory is placed at the same offset within its page as the position it is filled from: the kernel
// copies slowly into a destination a few bytes ahead of its source within the page.
class ReadAhead : public ByteSource {
public:
    // position: where the source stands in its file, for placing the memory.
    ReadAhead(ByteSource& source, std::uint64_t position, std::size_t blockSize);

    std::uint64_t remaining() const override { return held().size() + m_source.remaining(); }
    std::size_t read(void* dst, std::size_t n) override;

private:
    // The bytes read ahead and not yet taken.
    std::span<const std::byte> held() const { return {m_next, m_end}; }
    void refill();

    ByteSource& m_source;
    std::uint64_t m_position;
    std::size_t m_blockSize;
    std::unique_ptr<std::byte[]> m_storage;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
};
