#include "content/bitmap_reader.h"
#include "content/byte_source.h"
#include "failures/exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <typeinfo>
#include <unistd.h>

// The reader as a load drives it: through a FileSource over a real file. The first two bytes of
// an input, a signed little-endian number, say how much longer or shorter the file is than the
// size the source is given, as when a file changes between its size being taken and its reading;
// the rest is the file. Any input must give a picture within the memory limit or one of the
// program's failures; where the file is at least as long as the size given, exactly what the
// first that many bytes give from memory.
namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

struct Outcome {
    QImage picture;
    std::string failure;
};

// Up to the last pixel of each row: the padding after it is not the reader's to write. The
// whole buffers are compared first, in one call, since a row at a time costs more than the
// read itself for a picture of millions of narrow rows; only buffers that differ are looked at
// row by row.
bool samePicture(const QImage& a, const QImage& b) {
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable() ||
        a.bytesPerLine() != b.bytesPerLine())
        return false;
    const auto stride = static_cast<std::size_t>(a.bytesPerLine());
    const auto bytes = stride * static_cast<std::size_t>(a.height());
    if (bytes == 0 || std::memcmp(a.constBits(), b.constBits(), bytes) == 0)
        return true;
    const auto used = (static_cast<std::size_t>(a.width()) * a.depth() + 7) / 8;
    if (used == stride)
        return false;
    for (std::size_t row = 0; row < bytes; row += stride)
        if (std::memcmp(a.constBits() + row, b.constBits() + row, used) != 0)
            return false;
    return true;
}

bool same(const Outcome& a, const Outcome& b) {
    return a.failure == b.failure && samePicture(a.picture, b.picture);
}

Outcome read(ByteSource& source) {
    try {
        const QImage picture = readBitmap(source);
        check(static_cast<std::uint64_t>(picture.sizeInBytes()) <= kMaxPictureBytes);
        return {picture, {}};
    } catch (const Exception& failure) {
        return {QImage(), typeid(failure).name() + (": " + failure.Message())};
    }
}

int fileHolding(const std::uint8_t* bytes, std::size_t size) {
    static const int fd = ::memfd_create("bitmap", MFD_CLOEXEC);
    check(fd >= 0 && ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0);
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        check(n > 0);
        written += static_cast<std::size_t>(n);
    }
    check(::lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const auto difference = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const std::uint8_t* bytes = data + 2;
    const std::size_t length = size - 2;
    const auto given = static_cast<std::uint64_t>(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(length) - difference));

    FileSource fromFile(fileHolding(bytes, length), given);
    const Outcome outcome = read(fromFile);
    if (given <= length) {
        MemorySource fromMemory(std::as_bytes(std::span(bytes, given)));
        check(same(outcome, read(fromMemory)));
    }
    return 0;
}
