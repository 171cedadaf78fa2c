#pragma once
// The appointment and vaccination commands of the main window: enter a vaccination, show the
// vaccination table, enter an appointment, show the appointment list, print the appointments
// of one book or all, delete the appointment file; and the appointment entry as the visit
// windows open it.

void befehle_termine_einrichten();

// "Neuen Termin erfassen" (menu and tool bar).
void ermineintragen1Click();
// "Terminliste anzeigen/bearbeiten".
void erminlisteanzeigenbearbeiten1Click();
// "Termine drucken".
void erminedrucken1Click();
// "Termindatei löschen".
void ermindateilschen1Click();
