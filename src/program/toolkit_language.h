#pragma once

class QTranslator;

// The toolkit's own texts (the pane's editing menu, the buttons and tooltips it draws) in
// Russian, the program's language, from the translations the system has installed. Without
// them the toolkit speaks English, and the program goes on.
void speakRussian(QTranslator& translator);
