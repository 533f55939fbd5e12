#pragma once

#include "content/text_capacity.h"

#include <QString>
#include <string>

class ContentFile;

// A text as a reading pane takes it.
struct PaneText {
    QString shown;         // up to the first NUL, line breaks as CR LF
    bool cutAtNul = false; // whether the file went on past a NUL, so that it is no pane's text
};

// The text a reading pane shows for a text content file: the file read whole with one read, its
// line breaks made CR LF, decoded from Windows-1251 and cut at its first NUL. Raises EFOpenError
// when the file cannot be opened, and EInvalidOperation "Text exceeds memo capacity" when the
// text is beyond the capacity; a file longer than that is refused before it is read.
PaneText readText(const std::string& name, const TextCapacity& capacity = kPaneCapacity);

// The same for a file already open, from its start: the length it had when opened is read, or
// less if it has shrunk since.
PaneText readText(const ContentFile& file, const TextCapacity& capacity = kPaneCapacity);
