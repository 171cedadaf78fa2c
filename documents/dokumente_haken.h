#pragma once
// What the documents windows ask of the main window. The main window's command module
// installs these at start-up; until it does, only fenster_offen is kept.

#include <functional>

class QWidget;

struct DokumenteHaken {
    std::function<void()> zurueckkehren;  // fenster_offen := 0, title labels or data panel back
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
};

void dokumente_haken_setzen(DokumenteHaken haken);
const DokumenteHaken& dokumente_haken();
// The two steps, each doing at least fenster_offen := 0 when nothing is installed.
void dokumente_zurueckkehren();
void dokumente_erneuern();
