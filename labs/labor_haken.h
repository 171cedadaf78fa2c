#pragma once
// What the lab windows ask of the main window. The main window's command module installs
// these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <functional>

struct LaborHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
    // The period dialog for a lab period search (code 3) or the lab selection print (code 11),
    // with its fields prepared from the period texts; empty while the program has none.
    // Also for the medication period search (19) and the print of one medication (18).
    std::function<void(int zeitraum_code)> zeitraum_dialog;
    // The slot list of the chosen medication (code 9): filled and shown, or its message.
    std::function<void()> medikamente_zeigen;
};

void labor_haken_setzen(LaborHaken haken);
const LaborHaken& labor_haken();

void labor_zuruecktreten();
void labor_zurueckkehren();
void labor_erneuern();
