#pragma once
// What the vital-sign windows ask of the main window. The main window's command module
// installs these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <QString>
#include <functional>

struct VitalsHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
    std::function<void(const QString&)> befehl;  // runs a main-window command by its name
};

void vitals_haken_setzen(VitalsHaken haken);
void vitals_zuruecktreten();
void vitals_zurueckkehren();
void vitals_erneuern();
void vitals_befehl(const QString& name);
