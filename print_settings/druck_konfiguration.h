#pragma once
// The openings of the print-configuration windows, shared by the main window's commands
// and the print window's buttons "Druckeinstellung" and "Konfigurieren".

// The printer settings, on the job family of drucker_art. `vom_hauptfenster`: leaving it
// brings the main window back.
void druckereinstellungen_oeffnen(bool vom_hauptfenster);
// The general, doctor and specialist layout (on the printout of druck_art 1 to 3).
void allgemein_layout_oeffnen();
void medi_layout_oeffnen();
void labor_layout_oeffnen();
// The print window's "Konfigurieren": the layout dialog of druck_art (1 to 3 general, 4 and
// 5 medication, 6 and 7 lab values); false for another report.
bool druck_konfigurieren();
