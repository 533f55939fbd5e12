#pragma once

#include <vector>

class TForm;

// Gives a window with a reading pane the reader's tools, from the keyboard: Ctrl+F finds in the
// pane's text, Ctrl+Shift+F across the topics of every such window, F3 and Shift+F3 the next and
// the previous occurrence; Ctrl+plus, Ctrl+minus and Ctrl+0 enlarge, reduce and restore the
// pane's text. A window without a pane gets none.
void installReaderTools(TForm& window);

// The windows that have the tools, in the order they were given them.
std::vector<TForm*> readerWindows();
