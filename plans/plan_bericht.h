#pragma once
// The plan-1 report "Anwendungsplan für": one plan of the book's ".Apl" as a tick sheet, a row
// for every day from its begin to its end date with the amounts of that weekday and an empty
// box after each amount; printer settings of the job "Anwendungsplan" (entry 9) and the
// plan-line flag.

class Seitenliste;
class TForm14;
struct TAplan_satz;

// Draws plan `nr` (from 1) onto `seiten` with the printer settings in memory. The record is
// zeroed before the read, so a position outside the file prints the header of an empty plan
// and no rows. Returns the number of day rows drawn.
int anwendungsplan_zeichnen(Seitenliste& seiten, int nr);

// The report routine of the print window: reads the printer settings, draws plan
// datensatz_nr, hides "Konfigurieren" and finishes the window.
void anwendungsplan(TForm14* fenster);

// The plan-2 report "Anwendungsplan für": one plan of the book's ".Apm" as a tick sheet, a row
// for every named medication with its amounts and an empty box after each; printer settings of
// the job "Anwendungsplan" (entry 9). The record is zeroed before the read; the rows are
// printed even when a date of the plan is invalid. Returns the number of rows drawn.
int anwendungsplan_m_zeichnen(Seitenliste& seiten, int nr);
void anwendungsplan_m(TForm14* fenster);

// The medication-plan report "Medikationssplan für": the patient, the period and a line for
// every row with a Medikament; printer settings of the job "Medikationsplan" (entry 10),
// landscape for this job. The record is zeroed before the read; the rows are printed even when
// a date of the plan is invalid. Returns the number of rows drawn.
int anwendungsplan_n_zeichnen(Seitenliste& seiten, int nr);
void anwendungsplan_n(TForm14* fenster);
