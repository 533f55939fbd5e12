#pragma once

class QWidget;

// Assistive technology (a screen reader, over AT-SPI on Linux) sees the program's own controls
// through these: a topic label as static text named by its caption, which can be pressed to
// choose the topic, and a picture box as a graphic. Installing them again changes nothing.
void installAccessibleControls();

// Names a window's reading panes by their names in the layout, as a picture box is named.
void nameReadingPanes(QWidget& window);
