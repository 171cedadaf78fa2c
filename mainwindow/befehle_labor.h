#pragma once
// The lab-value commands of the main window: enter, list and edit, compare one label over
// time, search and print, and the (hidden) sort of the lab file; and the lab windows as the
// visit windows open them.

void befehle_labor_einrichten();

// "Laborwerte erfassen" as a routine: the lab entry prepared for a new record, shown
// without waiting.
void Laborwerteerfassen1Click();
// "Laborwerte anzeigen/bearbeiten".
void Laborwerteanzeigen2Click();
// "Laborwerte gesamt drucken": every lab entry in a new print window.
void Laborwertegesamtdrucken1Click();
// "Laborwerte auswahl drucken": the label picker, then the period, then the report.
void Laborwertedrucken1Click();
// "Aktive Laborwerte sortieren".
void Laborwertesortieren1Click();
