#pragma once
// The measurement series (".blt", ".blz", ".gew", ".tem", ".pef") and the pain diary (".smz").
// Each works on the file messreihe_name + extension in the program folder and on its pending
// record (blutdruck_satz, …, schmerz_satz). While no book is active (or no series is chosen)
// they do nothing.
//
// Store: finds the (date, time) position and inserts there; a missing series file is created
// with the record as its only record. The pain diary is kept in date order and is never
// created by its store (it is created with the series). Inserts write the pending record at
// einfuege_position of datei_satzanzahl records. Every write is reported: the success caption
// after a complete write, the failure message otherwise. The returned value says whether the
// record was written.
//
// Erase: asks the kind's question; on Yes deletes the file (saying so when that fails); then
// the main window is refreshed. Returns true when the file was deleted.

bool blt_anlegen();
bool blt_speichern();
bool blt_einfuegen();  // creates a missing file through blt_anlegen
bool blt_datei_loeschen();

bool blz_anlegen();
bool blz_speichern();
bool blz_einfuegen();  // nothing is written into a missing file
bool blz_datei_loeschen();

bool gew_anlegen();
bool gew_speichern();
bool gew_einfuegen();
bool gew_datei_loeschen();

bool tem_anlegen();
bool tem_speichern();
bool tem_einfuegen();
bool tem_datei_loeschen();

bool pef_anlegen();
bool pef_speichern();
bool pef_einfuegen();
bool pef_datei_loeschen();

bool smz_speichern();  // nothing is written into a missing file
bool smz_einfuegen();
bool smz_datei_loeschen();
