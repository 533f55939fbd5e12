#pragma once

#include <QString>
#include <string_view>

// Decodes single-byte Windows-1251 text by the standard table (0x98, unassigned there, becomes
// U+0098, as on Windows).
QString decodeWindows1251(std::string_view text);

// Gives what decodeWindows1251(normalizeLineBreaks(text)) gives, in one pass over the text and
// without the normalised bytes in between.
QString decodeWindows1251Lines(std::string_view text);
