#pragma once
// Main-window commands of the print configuration (menu "Drucken": the printer settings and
// the three column layouts), the period preparation of the general printout and of the
// printouts by doctor and by specialty, and the start-up creation of the period dialog and
// the layout dialogs.
//
// The print commands ("Allgemeine Auswahl drucken", "Arzt drucken", "Facharzt drucken")
// print through the print window; they are registered, and so enabled, when the print window
// announces itself with druckfenster_anmelden.

#include "print_settings/druck_haken.h"

void Druckereinstellungen1Click();
void DruckenAllgemeinrztekonfigurieren1Click();
void Medikamentendruckkonfigurieren1Click();
void Laberwertedruckkonfigurieren1Click();

// "Allgemeine Auswahl drucken" / tool-bar "Drucken": the book's first and last date, then the
// period dialog for the general printout (zeitraum_code 15).
void AllgemeineAuswahldrucken1Click();
// "Arzt drucken", "Facharzt drucken": the doctor or specialty chooser (codes 3 and 4), whose
// "Weiter >>" opens the period dialog (zeitraum_code 14 and 17).
void Arztdrucken1Click();
void Facharztdrucken1Click();

// The print window's entry: sets the report routine the period dispatch runs and registers
// the three print commands above.
void druckfenster_anmelden(Druckfenster routine);

void befehle_print_settings_einrichten();
