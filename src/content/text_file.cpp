#include "content/text_file.h"

#include "content/content_file.h"
#include "failures/exceptions.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Reads until the buffer is full or the file ends: a file that shrank since its length was
// taken yields what is there, one that grew yields the length it had.
std::size_t readFully(int descriptor, char* buffer, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::read(descriptor, buffer + done, length - done);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            raiseLastOSError(errno);
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace

std::string readTextFile(const std::string& name, std::size_t capacity) {
    return readTextFile(ContentFile(name), capacity);
}

std::string readTextFile(const ContentFile& file, std::size_t capacity) {
    if (file.size() > capacity)
        throw EInvalidOperation(messages::textExceedsCapacity);
    std::string bytes(file.size(), '\0');
    bytes.resize(readFully(file.descriptor(), bytes.data(), bytes.size()));
    return bytes;
}
