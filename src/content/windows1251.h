#pragma once

#include <QString>
#include <string_view>

// Decodes single-byte Windows-1251 text by the standard table (0x98, unassigned there, becomes
// U+0098, as on Windows), every line break made CR LF.
QString decodeWindows1251Lines(std::string_view text);
