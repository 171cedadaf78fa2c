#pragma once
// What the visit windows ask of the main window: its services (platform/gui/hauptfenster_dienste.h)
// and the medication window.

#include <QString>
#include <functional>

#include "platform/gui/hauptfenster_dienste.h"

// The main window's services (one interface for every area).
using BesucheHaken = Hauptfensterdienste;
inline void besuche_haken_setzen(BesucheHaken haken) { hauptfenster_dienste_setzen(std::move(haken)); }
inline const BesucheHaken& besuche_haken() { return hauptfenster_dienste(); }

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
