#pragma once

// Gives the program the toolkit's own style for the platform, less one icon that no window of
// the program can show: the extension button of a menu bar, which appears only when the bar's
// items do not fit. Its icon is read from image files, and reading them loads every image-format
// plugin of the toolkit to identify them, which would cost each window's creation the time.
void installApplicationStyle();
