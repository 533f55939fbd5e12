#pragma once

#include <functional>

// Holds a dense screen's scale down where the program's windows would not fit it (screen_scale.h),
// starting the toolkit again through restartToolkit as often as that takes. Factors the user has
// given per screen stand as they are; at 100 % nothing is measured.
void holdDenseScreens(const std::function<void()>& restartToolkit);
