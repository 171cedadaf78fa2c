#pragma once
// The vital-sign reports through the page frame: the readings of one series in the period of
// the period dialog (blood pressure, blood sugar, temperature, body weight with BMI; printer
// entry "Eigene Messungen"), and the four blank forms to fill in by hand (entry
// "Blankoformulare").

#include <QString>

#include "vitals/messreihen.h"

class Seitenliste;
class TForm14;

// The title of a series report by such_modus ("Blutdruckwerte für das Jahr 2024"); `alt`
// for any other mode.
QString vitalbericht_titel(Reihenart art, const QString& alt);

// Draws the report of the series messreihe_name onto `seiten` with the printer settings and
// master data in memory and the title `titel`; returns the rows printed.
int vitalbericht_zeichnen(Reihenart art, Seitenliste& seiten, const QString& titel);
// One page of boxes for the kind.
void blanko_zeichnen(Reihenart art, Seitenliste& seiten);

// Read the master data and the printer settings, set the window's caption and job, draw into
// the print window (the caller shows it).
void vitalbericht_drucken(TForm14* fenster, Reihenart art);
void blanko_drucken(TForm14* fenster, Reihenart art);
