#pragma once
// Main-window commands of the medications: entering medications (also run by the visit entry,
// the stay entry and the record editor, which then fill the form), the archive entry, the
// medication table, the slot list of one medication (also over a period), the archive table,
// the two medication printouts, the PRISCUS information window and the hidden sort of the
// medication file.

// "Medikamente erfassen". `aus_fenster`: run by another window, which fills the form and
// sets aufruf_aus_editor itself.
void Medikamenteerfassen1Click(bool aus_fenster = false);
// "Medikamente für das Archiv erfassen" (modal).
void MedikamentefrDasArchiverfassen1Click();
// "Medikamente anzeigen/bearbeiten" and "Medikamenten Archiv anzeigen".
void Medikamenteanzeigenbearbeiten1Click();
void MedikamentenArchivanzeigen1Click();
// "Medikamentenliste anzeigen/vergleichen", "Medikamente in einem frei wählbaren Zeitraum
// suchen": the medication picker with code 9, or 10 and then the period dialog.
void Medikamenteanzeigenvergleichen1Click();
void MedikamenteineinemfreiwhlbarenZeitraumsuchen1Click();
// "Medikamentenliste gesamt drucken" (period dialog, code 13) and "Medikamenten auswahl
// drucken" (picker, then the period dialog, code 18).
void Medikamentenauswahldrucken1Click();
void Medikamentenausahldrucken1Click();
// "Priscus-Liste".
void PriscusListe1Click();
// "Aktive Medikamente sortieren" (its menu item stays hidden).
void Medikamentesortieren1Click();

// Registers the commands above, the start-up creation of the medication windows, the
// medication opener of the visit windows and the reading of the own ingredient list.
void befehle_medikamente_einrichten();
