#pragma once

#include <string>
#include <string_view>

// The line-break rule spelled out plainly, for checking the one-pass decoding a load does: CR LF
// stays, a lone CR and a lone LF each become CR LF (so LF CR gives an empty line between). Every
// other byte, NUL included, is copied unchanged.
std::string normalizeLineBreaks(std::string_view text);
