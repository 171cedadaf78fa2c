#pragma once
// The two medication reports: every medication of the records of the chosen period
// ("Medikamentenliste gesamt drucken") and only the medications of the chosen name
// ("Medikamenten auswahl drucken"), one printed row per medication in the columns of the
// medication layout.

#include <QString>

#include "storage/satz/druck_layout_satz.h"

class Seitenliste;
class TForm14;

enum class MediBericht { Gesamt, Auswahl };

// The page title by such_modus ("Medikamentenliste für das Jahr 2024"); for another mode
// the window caption of the report ("Ausdruck Medikament", "Ausdruck Medikamente").
QString medi_bericht_titel(MediBericht art);

// Draws the report onto `seiten` with the layout and the printer settings in memory; returns
// the medications printed.
int medi_bericht_zeichnen(MediBericht art, Seitenliste& seiten, const TDruck_layout_m_satz& layout);

// Reads the printer settings and the medication layout, draws the report into a print window
// and sets its job (druck_art and drucker_art 4 for all, 5 for the chosen name).
void Drucken_Medikament(TForm14* fenster);
void Drucken_Medikament_auswahl(TForm14* fenster);
