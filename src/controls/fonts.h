#pragma once

// Puts free faces with Cyrillic coverage in place of the Windows faces that the layouts name.
void substituteMissingFonts();
