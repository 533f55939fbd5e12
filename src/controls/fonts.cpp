#include "controls/fonts.h"

#include <QFont>

void substituteMissingFonts() {
    // DejaVu Sans shares the wide, open design of MS Reference Sans Serif.
    QFont::insertSubstitution("MS Reference Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
