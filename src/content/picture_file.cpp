#include "content/picture_file.h"

#include "content/bitmap_reader.h"
#include "content/byte_source.h"
#include "content/content_file.h"
#include "failures/exceptions.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using PictureReader = QImage (*)(ByteSource&);

struct PictureKind {
    std::string_view extension; // lower case
    PictureReader read;
};

// Metafiles and icons are never content here, so the bitmap is the only kind with a reader.
constexpr std::array pictureKinds{
    PictureKind{"bmp", readBitmap},
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

PictureReader readerFor(std::string_view extension) {
    const std::string lower = lowerCase(extension);
    // Searched from the last kind registered to the first.
    for (auto kind = pictureKinds.rbegin(); kind != pictureKinds.rend(); ++kind) {
        if (kind->extension == lower)
            return kind->read;
    }
    throw EInvalidGraphic(messages::unknownPictureExtension(std::string(extension)));
}

} // namespace

std::string pictureExtension(std::string_view name) {
    const std::size_t last = name.find_last_of(".\\:");
    if (last == std::string_view::npos || name[last] != '.')
        return {};
    return std::string(name.substr(last + 1));
}

QImage loadPictureFile(const std::string& name) {
    const PictureReader read = readerFor(pictureExtension(name));
    const ContentFile file(name);
    FileSource source(file.descriptor(), file.size());
    return read(source);
}
