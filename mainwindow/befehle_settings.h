#pragma once
// Main-window commands of the settings and the backup: the settings dialog, the backup and
// the restore, the tool-bar button "Backup" and the automatic backup that "Beenden" makes.

// "Einstellungen Zuzahlung && Sonstige" / tool-bar "Einstellungen".
void Einstellungenndern1Click();
// "&Datensicherung" (also the page "Datensicherung" of the backup window).
void Datensicherung1Click();
// "Da&tenwiederherstellung" (also the page "Datenwiederherstellung").
void Datenrcksicherung1Click();
// Tool-bar "Backup": the backup window on its first page, then the backup command.
void SpeedButton5Click();
// The dated backup of "Beenden" when the book's automatic backup is on.
void Datensicherung_Lesen();

// Registers the commands above, the start-up creation of TBack5 and TDatensicherung, and the
// main-window services of the settings dialog.
void befehle_settings_einrichten();
