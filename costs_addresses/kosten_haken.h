#pragma once
// What the address and cost windows ask of the main window. The main window's command
// module installs these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <QString>
#include <functional>

struct KostenHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
};

void kosten_haken_setzen(KostenHaken haken);

void ka_zuruecktreten();
void ka_zurueckkehren();
void ka_erneuern();
// False when the command is not available.
bool ka_befehl(const QString& name);
