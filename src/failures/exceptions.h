#pragma once

#include <exception>
#include <string>

// The failures of the program. A failure carries a message text (UTF-8); the class only tells
// failures apart, the message is what the user sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}

    const std::string& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// A failure that is meant to pass silently.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// A content file could not be opened.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file ended before a structure that must be there.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that cannot be read as a picture.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A control refused an operation.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// The operating system refused with an error code.
class EOSError : public Exception {
public:
    EOSError(int errorCode, std::string message)
        : Exception(std::move(message)), m_errorCode(errorCode) {}

    int ErrorCode() const noexcept { return m_errorCode; }

private:
    int m_errorCode;
};

// The messages, exactly as the user sees them before the error box adds its full stop.
namespace messages {
std::string cannotOpenFile(const std::string& fileName);
std::string unknownPictureExtension(const std::string& extension);
inline constexpr const char* streamReadError = "Stream read error";
inline constexpr const char* bitmapNotValid = "Bitmap image is not valid";
inline constexpr const char* textExceedsCapacity = "Text exceeds memo capacity";
std::string systemError(int errorCode);
} // namespace messages

// Raises the system-error failure for an errno value.
[[noreturn]] void raiseLastOSError(int errorCode);
