#include "shell/full_stop.h"

std::string withFullStop(std::string message) {
    constexpr unsigned char fullStop = 0x2E;
    if (!message.empty() && static_cast<unsigned char>(message.back()) > fullStop)
        message += '.';
    return message;
}
