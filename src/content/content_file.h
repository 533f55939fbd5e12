#pragma once

#include <cstdint>
#include <string>

// A content file, open for reading while the object lives. The name is handed to the file
// system exactly as passed, so it is found in the current directory.
class ContentFile {
public:
    // Opens an existing regular file read-only, without ever creating it or blocking on it.
    // A missing, unreadable or non-regular file, or one that another program holds open for
    // writing, raises EFOpenError "Cannot open file <name>".
    explicit ContentFile(const std::string& name);
    ~ContentFile();

    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    int descriptor() const { return m_descriptor; }
    // The length of the file when it was opened.
    std::uint64_t size() const { return m_size; }

private:
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
};
