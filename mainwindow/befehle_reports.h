#pragma once
// Commands of the reports: the health-book printouts of the menu "Drucken" and the tool-bar
// button "Drucken", and what the print window asks of the main window.

// The print window opened for the period dispatch: a new window with the general,
// specialist or doctor report drawn into it.
void druckfenster_allgemein_oeffnen();
void druckfenster_facharzt_oeffnen();
void druckfenster_arzt_oeffnen();

void befehle_reports_einrichten();
