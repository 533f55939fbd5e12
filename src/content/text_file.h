#pragma once

#include <cstddef>
#include <string>

class ContentFile;

// Reads a whole text content file into a byte string of its exact length, with one read.
// A file longer than the capacity is refused before it is read, with EInvalidOperation
// "Text exceeds memo capacity".
std::string readTextFile(const std::string& name, std::size_t capacity);

// The same for a file already open, from its start: the length it had when opened is read, or
// less if it has shrunk since.
std::string readTextFile(const ContentFile& file, std::size_t capacity);
