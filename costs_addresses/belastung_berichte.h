#pragma once
// The two co-payment reports through the page frame: the selection ("Ausgewählte
// Zuzahlungsdaten drucken": one row per co-payment of the selection, then, when the book's
// co-payment criteria are on, the sum against the limit of the period) and the whole book
// ("Zuzahlungsbuch Gesamt berechnen": one row per year with the quarter sums, the total, the
// yearly limit and the difference, then the calculation basis). Printer-settings entry of the
// job "Zuzahlung berechnen".

#include <vector>

#include "costs_addresses/belastung.h"

class Seitenliste;
class TForm14;

// Draws the selection report onto `seiten` with the printer settings and master data in
// memory; returns the rows listed. With no row listed the message is shown once and the page
// keeps its header, the rule and the calculation block.
int zuza_auswahl_zeichnen(Seitenliste& seiten, const std::vector<TZuza_satz>& saetze, const BelastungWahl& w);
// Draws the whole-book report for the years `jahre`; returns the year rows.
int zuza_gesamt_zeichnen(Seitenliste& seiten, const std::vector<TZuza_satz>& saetze, const BelastungJahre& jahre);

// Read the master data and printer settings and the active book's own file, draw the report
// into the print window and set it as the window's report.
void drucken_zuza_berechnen(TForm14* fenster);
void zuza_ges_berechnen(TForm14* fenster, const BelastungJahre& jahre);
