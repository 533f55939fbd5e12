#pragma once

#include <QImage>
#include <cstdint>

class ByteSource;

// The most memory a picture may take. A file of a few bytes can declare any size, so a larger
// picture is refused before anything is allocated.
inline constexpr std::uint64_t kMaxPictureBytes = 256ull << 20;

// Reads a Windows bitmap (.bmp) from the start of source into a picture whose rows run top to
// bottom, ready to draw. An empty file, or a picture 0 pixels wide or high, gives a null picture.
// Throws EReadError when the file ends inside its file header, masks or colour table,
// EInvalidGraphic when it is not a picture this reader can make, and EOSError when the picture's
// memory cannot be had or the file cannot be read.
QImage readBitmap(ByteSource& source);
