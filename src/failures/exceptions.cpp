#include "failures/exceptions.h"

#include <cstring>

namespace messages {

std::string cannotOpenFile(const std::string& fileName) {
    return "Cannot open file " + fileName;
}

std::string unknownPictureExtension(const std::string& extension) {
    return "Unknown picture file extension (." + extension + ")";
}

std::string systemError(int errorCode) {
    return "System Error.  Code: " + std::to_string(errorCode) + ".\r\n" + std::strerror(errorCode);
}

} // namespace messages

void raiseLastOSError(int errorCode) {
    throw EOSError(errorCode, messages::systemError(errorCode));
}
