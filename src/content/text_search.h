#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// What a look into one content file's text found.
struct TextFinding {
    // The line round the first occurrence of the words, where they occur.
    std::optional<QString> context;
    // Why the file could not be read, the failure's message; empty if it was read.
    std::string failure;
};

class FindWords;

// Reads a text content file as a reading pane would be given it, at this moment, and looks for
// the words in it.
TextFinding findInTextFile(const std::string& name, const FindWords& words);

// The line of the text that holds the place, cut round it to what one line of a list shows.
QString contextLine(QStringView text, qsizetype place);
