#pragma once
// What the book windows ask of the main window, through its services
// (platform/gui/hauptfenster_dienste.h). Until they are installed a protected book cannot be
// opened.

#include <QString>
#include <functional>

#include "platform/gui/hauptfenster_dienste.h"

// The main window's services (one interface for every area).
using BuecherHaken = Hauptfensterdienste;
inline void buecher_haken_setzen(BuecherHaken haken) { hauptfenster_dienste_setzen(std::move(haken)); }
inline const BuecherHaken& buecher_haken() { return hauptfenster_dienste(); }

void buecher_zuruecktreten();
void buecher_zurueckkehren();
void buecher_tabelle_einlesen();
// True when the active book may be used.
bool buecher_passwort_abfrage();
// False when the command is not available.
bool buecher_befehl(const QString& name);
// The refresh of the main window and its show handler.
void buecher_erneuern();
