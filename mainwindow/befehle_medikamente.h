#pragma once
// Main-window commands of the medications: entering medications (also run by the visit entry,
// the stay entry and the record editor, which then fill the form), the PRISCUS information
// window and the hidden sort of the medication file.

// "Medikamente erfassen". `aus_fenster`: run by another window, which fills the form and
// sets aufruf_aus_editor itself.
void Medikamenteerfassen1Click(bool aus_fenster = false);
// "Priscus-Liste".
void PriscusListe1Click();
// "Aktive Medikamente sortieren" (its menu item stays hidden).
void Medikamentesortieren1Click();

// Registers the commands above, the start-up creation of the medication windows, the
// medication opener of the visit windows and the reading of the own ingredient list.
void befehle_medikamente_einrichten();
