#include "content/bitmap_reader.h"
#include "content/byte_source.h"
#include "failures/exceptions.h"

#include <cstdlib>

// Any input either gives a picture within the memory limit or one of the program's failures;
// anything else escaping, or a sanitizer report, is a bug.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource source(std::as_bytes(std::span(data, size)));
    try {
        const QImage picture = readBitmap(source);
        if (static_cast<std::uint64_t>(picture.sizeInBytes()) > kMaxPictureBytes)
            std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
