#pragma once
// What the print-settings windows ask of the main window and of the print window. The main
// window's command module installs the main-window services at start-up; the print window
// registers its report routine when it exists. Until then only fenster_offen is kept and
// no report opens.

#include <functional>

struct DruckHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
};

void druck_haken_setzen(DruckHaken haken);
void druck_zuruecktreten();
void druck_zurueckkehren();
void druck_erneuern();

// The reports the period dispatch starts in a new print window.
enum class Bericht {
    Blutdruck,           // zeitraum_code 9
    Blutzucker,          // 10
    Laborwerte_auswahl,  // 11
    Koerpergewicht,      // 12
    Medikament,          // 13
    Arzt,                // 14
    Allgemein,           // 15
    Facharzt,            // 17
    Medikament_auswahl,  // 18
    Temperatur,          // 20
};

// The print window's entry: creates a new print window (font controls hidden, button bar
// coloured), runs the report, shows the window without waiting when the report put at least
// one record on its pages, and returns the number of records it put there.
using Druckfenster = std::function<int(Bericht)>;

void druckfenster_setzen(Druckfenster routine);
bool druckfenster_vorhanden();
// Runs the registered print window; 0 when none is registered.
int druckfenster_oeffnen(Bericht b);

// Targets of the period codes whose windows other areas build (the series and lab lists,
// the charts, the medication list and the medication reports: codes 1 to 6, 8, 11, 13, 16,
// 18 and 19). The target does its row of
// the dispatch: creates and prepares its window and runs the search of the period globals.
void zeitraum_ziel_setzen(int zeitraum_code, std::function<void()> ziel);
bool zeitraum_ziel_vorhanden(int zeitraum_code);
// Runs the registered target of the code; nothing when none is registered.
void zeitraum_ziel_ausfuehren(int zeitraum_code);
