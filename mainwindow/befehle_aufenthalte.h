#pragma once
// Main-window commands of the hospital and rehabilitation stays: entering a stay, extending
// an earlier stay, the stays table, the stay search and the stay label editor.

// "Krankenhaus/Reha erfassen" (also run by "Weiter" of the extension chooser).
void KrankenhausRehaerfassen1Click();
// "Krankenhaus/Reha Behandlung erweitern".
void KrankenhausRehaBehandlungerweitern1Click();
// "Krankenhaus/Reha ansehen/bearbeiten".
void KrankenhausRehaansehenbearbeiten1Click();
// "Daten von Krankenhaus/Reha suchen".
void DatenvonKrankenhausRehasuchen1Click();
// "Eingabefeldbeschriftungen für die Krankenhaus_Rehaeingabe ändern" (also "Konfigurieren"
// of the stay entry).
void EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click();

// Registers the commands above and the start-up creation of the stay windows.
void befehle_aufenthalte_einrichten();
