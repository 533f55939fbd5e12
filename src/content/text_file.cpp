#include "content/text_file.h"

#include "content/byte_source.h"
#include "content/content_file.h"
#include "content/windows1251.h"
#include "failures/exceptions.h"

#include <string_view>

namespace {

[[noreturn]] void refuse() {
    throw EInvalidOperation(messages::textExceedsCapacity);
}

} // namespace

PaneText readText(const std::string& name, const TextCapacity& capacity) {
    return readText(ContentFile(name), capacity);
}

PaneText readText(const ContentFile& file, const TextCapacity& capacity) {
    // Line breaks only ever grow a text, so a file longer than the capacity is beyond it.
    if (file.size() > capacity.bytes)
        refuse();
    std::string bytes(file.size(), '\0');
    FileSource source(file.descriptor(), file.size());
    bytes.resize(source.read(bytes.data(), bytes.size()));
    const std::string_view whole(bytes);
    const std::string_view shown = whole.substr(0, whole.find('\0'));
    if (!measureText(shown, whole.substr(shown.size())).fitsIn(capacity))
        refuse();
    return {decodeWindows1251Lines(shown), shown.size() != whole.size()};
}
