#pragma once

#include <functional>

// The viewer from its start to its end, as the executable runs it: the toolkit set up with the
// program's name and no other argument, the platform's fonts, icon and session ending, then the
// entry routine. Returns the exit status. whenReady runs once all that is set up, right before
// the windows are created; a benchmark uses it to watch the start-up it measures.
int runViewer(char* programName, const std::function<void()>& whenReady = {});
