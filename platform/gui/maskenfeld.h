#pragma once
// Masked date and time fields: a click behind the typed part puts the cursor on the first
// open place, so typing starts there instead of going nowhere behind the mask.

#include <QLineEdit>

inline void cursor_zur_ersten_luecke(QLineEdit* feld) {
    const int luecke = feld->displayText().indexOf(u' ');
    if (luecke >= 0 && feld->cursorPosition() > luecke && !feld->hasSelectedText())
        feld->setCursorPosition(luecke);
}
