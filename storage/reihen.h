#pragma once
// The measurement series (".blt", ".blz", ".gew", ".tem", ".pef") and the pain diary (".smz").
// Each works on the file messreihe_name + extension in the program folder and on its pending
// record (blutdruck_satz, …, schmerz_satz). While no book is active (or no series is chosen)
// they do nothing.
//
// Store: finds the (date, time) position and inserts there; a missing series file is created
// with the record as its only record. The pain diary is kept in date order (equal dates
// after); its store creates a missing diary file the same way. Inserts write the pending record at
// einfuege_position of datei_satzanzahl records. Every write is reported: the success caption
// after a complete write, the failure message otherwise. The returned value says whether the
// record was written.
//
// Erase: asks the kind's question; on Yes deletes the file (saying so when that fails); then
// the main window is refreshed. Returns true when the file was deleted.

[[nodiscard]] bool blt_anlegen();
[[nodiscard]] bool blt_speichern();
[[nodiscard]] bool blt_einfuegen();  // creates a missing file through blt_anlegen
[[nodiscard]] bool blt_datei_loeschen();

[[nodiscard]] bool blz_anlegen();
[[nodiscard]] bool blz_speichern();
[[nodiscard]] bool blz_einfuegen();  // nothing is written into a missing file
[[nodiscard]] bool blz_datei_loeschen();

[[nodiscard]] bool gew_anlegen();
[[nodiscard]] bool gew_speichern();
[[nodiscard]] bool gew_einfuegen();
[[nodiscard]] bool gew_datei_loeschen();

[[nodiscard]] bool tem_anlegen();
[[nodiscard]] bool tem_speichern();
[[nodiscard]] bool tem_einfuegen();
[[nodiscard]] bool tem_datei_loeschen();

[[nodiscard]] bool pef_anlegen();
[[nodiscard]] bool pef_speichern();
[[nodiscard]] bool pef_einfuegen();
[[nodiscard]] bool pef_datei_loeschen();

[[nodiscard]] bool smz_speichern();
[[nodiscard]] bool smz_einfuegen();
[[nodiscard]] bool smz_datei_loeschen();
