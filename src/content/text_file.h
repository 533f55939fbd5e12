#pragma once

#include <cstddef>
#include <string>

// Reads a whole text content file into a byte string of its exact length, with one read.
// A file longer than the capacity is refused before it is read, with EInvalidOperation
// "Text exceeds memo capacity".
std::string readTextFile(const std::string& name, std::size_t capacity);
