#pragma once
// The appointment overview "Termine Gesamtübersicht": one printed row per appointment of
// "Termin.trm" in file order (patient, doctor, note, date, time, lead time), every
// appointment for "Alle" or those whose book name equals the choice exactly.

#include <QString>

class Seitenliste;
class TForm14;

inline const QString kTermineTitel = QStringLiteral("Termine Gesamtübersicht");

// Draws the overview onto `seiten` with the printer settings in memory (job "Termine
// drucken"); returns the rows printed.
int termine_bericht_zeichnen(Seitenliste& seiten, const QString& buch);

// Reads the printer settings and draws the overview for termin_buch into a print window.
void Termine_Drucken(TForm14* fenster);
