#pragma once

#include <span>

class TForm;

// A topic of a section window, as its window declares it: the caption of its label and the
// files a click on it loads, the picture first where the window has a picture box.
struct Topic {
    const char* Caption;
    const char* TextFile;
    const char* PictureFile = nullptr;
};

// Gives the window's topic labels, Label1 down the column, the captions of its table, and keeps
// the table as the window's topics for whoever reads them (the search across topics). The table
// lives as long as the program.
void DeclareTopics(TForm& window, std::span<const Topic> topics);

// The topics the window declared; none for a window without topics.
std::span<const Topic> declaredTopics(const TForm& window);
