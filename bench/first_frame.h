#pragma once

#include <functional>

// Runs the action once, right after the first window of the program has painted its first
// frame: the moment a user would see it.
void afterFirstFrame(std::function<void()> action);
