#pragma once

#include <QImage>
#include <QString>

class TForm;
class TLabel;
class TMemo;

// The parts of a window that a test looks at, found by their names in the stored layouts.
TMemo* paneOf(const TForm* form);
TLabel* labelOf(const TForm* form, const QString& label);

// The picture in the window's picture box, null where it has none.
QImage pictureOf(const TForm* form);

// A picture as RGB, so that pictures compare by their pixels whatever format each was read in.
QImage rgb(const QImage& picture);
