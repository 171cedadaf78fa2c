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

// What a visit or stay window hands to the medication window it opens.
struct Medikamentenaufruf {
    QString fachrichtung, arzt, patient, diagnose, datum;
    QString kennung;              // id of the visit or stay, as decimal digits
    bool nur_leere = false;       // specialty, doctor, diagnosis and date only into empty fields
    bool mit_patient = false;     // the patient is handed over (else the default patient stays)
    bool diagnose_fokus = false;  // the complaint field takes the focus and shows its list
    int satz_nr = 0;              // > 0: the change window shows this record of the medication file
    std::function<void()> gespeichert;  // after each save of the medication entry
    std::function<void()> geschlossen;  // after the medication window has closed
};
// Installed by the main window's medication commands.
void medikamente_oeffner_setzen(std::function<bool(const Medikamentenaufruf&)> oeffner);
// Opens the medication entry or change window; false when the program has none.
bool haupt_medikamente(const Medikamentenaufruf& aufruf);
