#pragma once

#include <QString>
#include <string_view>

// Decodes single-byte Windows-1251 text by the standard table (0x98, unassigned there, becomes
// U+0098, as on Windows).
QString decodeWindows1251(std::string_view text);
