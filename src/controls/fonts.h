#pragma once

#include <QString>

// Puts free faces with Cyrillic coverage in place of the Windows faces that the layouts name, and
// has every text drawn in the face its control names alone: a character that face has no glyph
// for (a control character, 0x98) is drawn as the face's own missing-glyph box. Merging faces
// would look for it in every face of the machine, character by character, which on a desktop's
// thousands of faces froze the reading pane for seconds a paragraph, and cost the start-up a
// search of them all for each face and script it drew.
void prepareFonts();

// The face that stands for a face a layout names: its free substitute where the named face is
// not installed, else the face itself. A font that names the substitute directly is found at
// once, without the search for fallbacks that a missing face costs each time it is loaded.
QString installedFace(const QString& face);
