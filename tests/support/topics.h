#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A topic of a section window: its label, the caption the label shows, and the files a click on
// it loads, the picture first; the armed-forces and military-actions windows show no picture.
// The label LabelN is bound to its window's handler LabelNClick.
struct Topic {
    int window; // 2 to 5: Form2 to Form5
    QString label;
    QString caption;
    QString picture;
    QString text;
};

// Every topic, window by window, each window's in the order it lists them.
const std::vector<Topic>& everyTopic();

// The files start-up reads: the main window's map, then the armed-forces section's opening text.
inline const QString kMapFile = "Russia.bmp";
inline const QString kOpeningTextFile = "1.1.txt";

// The names of the 33 content files, start-up's first and then the topics'.
QStringList pictureFiles();
QStringList textFiles();
