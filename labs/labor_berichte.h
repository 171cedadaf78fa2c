#pragma once
// The two lab-value reports: every lab entry of the book ("Laborwerte gesamt drucken") and
// the entries of the chosen label in records of the chosen period ("Laborwerte auswahl
// drucken"), one printed row per entry in the columns of the lab layout.

#include <QString>

#include "storage/satz/druck_layout_satz.h"

class Seitenliste;
class TForm14;

enum class LaborBericht { Gesamt, Auswahl };

// Title of the selection report's pages by such_modus ("Laborwerte für das Jahr 2024").
QString labor_auswahl_titel();

// Draws the report onto `seiten` with the layout and the printer settings in memory; returns
// the entries printed.
int labor_bericht_zeichnen(LaborBericht art, Seitenliste& seiten, const TDruck_layout_m_satz& layout);

// Reads the printer settings and the lab layout, draws the report into a print window and
// sets its job (druck_art 6 or 7, drucker_art 6).
void Drucken_Laborwerte(TForm14* fenster);
void Drucken_Laborwerte_auswahl(TForm14* fenster);
