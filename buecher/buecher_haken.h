#pragma once
// What the book windows ask of the main window. The main window's command module installs
// these at start-up; until it does, only the shared flag fenster_offen is kept, no table is
// rebuilt, no command runs, and a protected book cannot be opened.

#include <QString>
#include <functional>

struct BuecherHaken {
    std::function<void()> zuruecktreten;     // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;     // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> tabelle_einlesen;  // the main table rebuilt from the active book
    std::function<bool()> passwort_abfrage;  // the password query of the active book; false: not opened
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
};

void buecher_haken_setzen(BuecherHaken haken);
const BuecherHaken& buecher_haken();

void buecher_zuruecktreten();
void buecher_zurueckkehren();
void buecher_tabelle_einlesen();
// True when the active book may be used.
bool buecher_passwort_abfrage();
// False when the command is not available.
bool buecher_befehl(const QString& name);
// The refresh of the main window and its show handler.
void buecher_erneuern();
