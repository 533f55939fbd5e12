#pragma once

#include <string>
#include <string_view>

// Makes every line break CR LF: CR LF stays, a lone CR and a lone LF each become CR LF (so LF CR
// gives an empty line between). Every other byte, NUL included, is copied unchanged.
std::string normalizeLineBreaks(std::string_view text);
