#pragma once

#include <QString>

// Puts free faces with Cyrillic coverage in place of the Windows faces that the layouts name.
void substituteMissingFonts();

// The face that stands for a face a layout names: its free substitute where the named face is
// not installed, else the face itself. A font that names the substitute directly is found at
// once, without the search for fallbacks that a missing face costs each time it is loaded.
QString installedFace(const QString& face);
