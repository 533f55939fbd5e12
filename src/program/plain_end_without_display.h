#pragma once

#include "program/session_platform.h"

#include <QByteArray>

// The toolkit ends the process with abort(), and so a core dump, where it can start on none of
// the platforms it tries, as where no display of the session can be opened: that is the
// desktop's state, not a fault of the program. While one of these lives, that end is a plain
// one: the toolkit's own message, a line of the program's naming the displays it was offered,
// and exit status 1.
class PlainEndWithoutDisplay {
public:
    PlainEndWithoutDisplay(const char* programName, const SessionDisplays& session);
    ~PlainEndWithoutDisplay();
    PlainEndWithoutDisplay(const PlainEndWithoutDisplay&) = delete;
    PlainEndWithoutDisplay& operator=(const PlainEndWithoutDisplay&) = delete;
};
