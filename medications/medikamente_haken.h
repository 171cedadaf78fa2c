#pragma once
// What the medication windows ask of the main window. The main window's command module
// installs these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <QString>
#include <functional>

#include "platform/gui/modal.h"  // ohne_warten_zeigen, eigenstaendig_machen

struct MedikamenteHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
    std::function<void()> hausapotheke;   // the home-pharmacy link read, its medications into the pick lists
};

void medikamente_haken_setzen(MedikamenteHaken haken);

void medi_haupt_zuruecktreten();
void medi_haupt_zurueckkehren();
void medi_haupt_erneuern();
void medi_hausapotheke();
