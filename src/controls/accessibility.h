#pragma once

class QWidget;

// Assistive technology (a screen reader, over AT-SPI on Linux) sees the program's own controls
// through these: a topic label as static text named by its caption, which can be pressed to
// choose the topic and takes the focus, a picture box as a graphic, the find box as a group within
// its window, and the program with its open
// pop-up menus among its windows. Installing them again changes nothing.
void installAccessibleControls();

// Names a window's reading panes for a person, as a picture box is named.
void nameReadingPanes(QWidget& window);
