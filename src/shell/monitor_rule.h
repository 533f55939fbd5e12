#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Every window of the program lies whole on the work area of its monitor whenever it is shown:
// a window that would run past the right or bottom edge is pulled left and up, and never
// above or left of the area. A window that fits stays exactly where it was put.

// Where a frame's top-left corner goes so that the frame lies on the area, as far as it fits.
QPoint cornerOnArea(const QRect& frame, const QRect& area);

// Where a frame's top-left corner goes so that the frame stands in the middle of the area, or,
// if it is larger, at the area's left or top edge.
QPoint centredCornerOnArea(const QSize& frame, const QRect& area);

// A rectangle of device pixels in the program's own pixels, on a screen whose corner stands at
// the same place in both and whose pixels are ratio device pixels wide. The rectangle is rounded
// outwards: a frame a device pixel past an edge of the screen is past it in the program's pixels
// too.
QRect inProgramPixels(const QRect& device, const QPoint& screenCorner, qreal ratio);

// Moves a top-level window by the rule, judging its frame by what the window manager has told
// of it, or, before its first showing, by the frames of the program's other windows.
void keepOnMonitor(QWidget& window);

// Moves a top-level window, as it is shown or later, into the middle of the work area of the
// given monitor, judging its frame by what the window manager or Qt has told of it, or else as
// the rule does; in that case once more when the window manager has framed it.
void centreOnMonitor(QWidget& window, const QScreen& monitor);

// Applies the rule again once the window manager has mapped and framed the window after this
// showing, when its frame is known for certain. Call it at each showing of the program's, once
// the window has its native window and before it is mapped; the window manager's own bringing
// back of a minimised window puts the window where it was and is not judged again.
void keepOnMonitorWhenMapped(QWidget& window);
