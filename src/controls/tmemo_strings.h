#pragma once

#include <string>

class TMemo;

// The lines of a reading pane; the pane takes a loaded text in one piece.
class TMemoStrings {
public:
    explicit TMemoStrings(TMemo& memo) : m_memo(memo) {}

    // Replaces the pane's whole text with the text of a content file (see readText). Raises
    // EFOpenError when the file cannot be opened, EInvalidOperation when the text exceeds the
    // pane's capacity; the pane then keeps its text.
    void LoadFromFile(const std::string& FileName);

private:
    TMemo& m_memo;
};
