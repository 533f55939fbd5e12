#pragma once

#include <QImage>
#include <string>
#include <string_view>

// The extension of a file name: what follows the last ".", unless a "\" or ":" comes after it;
// empty when there is none.
std::string pictureExtension(std::string_view name);

// Reads a picture content file with the reader that its extension names. An extension of no
// known picture kind raises EInvalidGraphic without the file being opened.
QImage loadPictureFile(const std::string& name);
