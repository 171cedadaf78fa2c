#pragma once
// The program's message boxes: plain text (blanks kept), German buttons.

#include "meldung.h"

class QWidget;

class BoxMeldungen : public MeldungsSchicht {
public:
    void zeigen(const QString& text, MeldungArt art) override;
    Antwort fragen(const QString& text, MeldungArt art, Knoepfe knoepfe) override;
};

// Installs the message boxes as the program's message layer.
void meldungsboxen_einrichten();
