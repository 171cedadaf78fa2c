#pragma once
// Main-window commands of the doctor visits: entering a visit, sorting the book, the
// specialty chooser, the visit label editor, and the double click on a specialty of the main
// data screen. (The table and search commands are in befehle_tabelle.h.)

// "Behandlungsdaten erfassen" / tool-bar "Arztbesuch".
void Dateneingeben1Click();
// "Aktives Salvorantesbuch sortieren".
void Datendateisortieren1Click();
// "Fachärzte ansehen/bearbeiten" / tool-bar "Facharzt".
void Rubrikenbearbeiten1Click();
// "Eingabefeldbeschriftungen für die Dateneingabe ändern" (also "Konfigurieren" of the entry).
void EingabefeldbeschriftungenfrdieDateneingabendern1Click();
// Double click on a specialty row of the main data screen (gewaehlte_fachrichtung and
// auswahl_code already set).
void Fachrichtung_doppelklick();

// What the visit and stay entries read before they open: the id counter back to 1, the
// master data, the book when it was changed, and the home-pharmacy link.
void eingabe_daten_laden();

// Registers the commands above in the command table, the start-up creation of the visit
// windows, the double-click target of the specialty table, and the main-window services the
// visit windows use (besuche_haken.h).
void befehle_besuche_einrichten();

inline const char* const kDateiNeuAngelegt = "\n         Datei wird neu angelegt  \n Bitte wiederholen Sie den Aufruf.\n";
