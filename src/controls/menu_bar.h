#pragma once

class QMenuBar;

// A window's menu bar as a desktop has it: F10, or Alt pressed and released alone, highlights
// its first menu; the arrow keys, Enter and Esc then work in it, and leaving it gives the focus
// back to the control that had it. A separator is a plain line, without the caption the layout
// stores for it.
void prepareMenuBar(QMenuBar& bar);
