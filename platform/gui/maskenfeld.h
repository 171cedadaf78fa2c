#pragma once
// Masked date and time fields: a click behind the typed part puts the cursor on the first
// open place, so typing starts there instead of going nowhere behind the mask.

#include <QLineEdit>

inline void cursor_zur_ersten_luecke(QLineEdit* feld) {
    const int luecke = feld->displayText().indexOf(u' ');
    if (luecke >= 0 && feld->cursorPosition() > luecke && !feld->hasSelectedText())
        feld->setCursorPosition(luecke);
}

// Leaving a field shows its text in the full form the field reads it as ("1.1.26" as
// "01.01.2026"), so what it shows is what is stored.
inline void volle_form_zeigen(QLineEdit* feld, const QString& voll) {
    if (voll != feld->displayText()) feld->setText(voll);
}
