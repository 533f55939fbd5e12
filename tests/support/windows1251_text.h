#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1251 bytes of a text made of ASCII and the Russian alphabet, as the content files
// hold it, so that a test writes readable Cyrillic and compares with what the pane shows.
QByteArray windows1251(const QString& text);
