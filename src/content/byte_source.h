#pragma once

#include <cstddef>
#include <cstdint>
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
