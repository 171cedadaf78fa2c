#pragma once
// What the visit windows ask of the main window. The main window's command module installs
// these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <QString>
#include <functional>

struct BesucheHaken {
    std::function<void()> zuruecktreten;   // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;   // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;        // zurueckkehren, refresh and the main window's show handler
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
    // Shows the period dialog for zeitraum_code with the caption; its dates and year come from
    // erstes_datum, letztes_datum (the picker's date scan).
    std::function<void(int zeitraum_code, const QString& titel)> zeitraum;
};

void besuche_haken_setzen(BesucheHaken haken);
const BesucheHaken& besuche_haken();

void haupt_zuruecktreten();
void haupt_zurueckkehren();
void haupt_erneuern();
// False when the command is not available.
bool haupt_befehl(const QString& name);
// The period dialog (nothing when it is not installed).
void haupt_zeitraum(int zeitraum_code, const QString& titel);
