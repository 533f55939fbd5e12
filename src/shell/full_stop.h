#pragma once

#include <string>

// The text an error box shows for a failure's message: a full stop is added when the last byte,
// taken as unsigned, sorts after "." (0x2E). So a letter or a digit gets one, while ".", a
// blank, a line break, "!", ")" or "," keep the message as it is. An empty message stays empty.
std::string withFullStop(std::string message);
