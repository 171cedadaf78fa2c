#pragma once
// The appointment file "Termin.trm", shared by all books, and the book's vaccinations ".ipf".

#include <QString>

inline const QString kKeineTermindatei = QStringLiteral("Es ist keine Termindatei vorhanden.");

// Appends impf_satz to the active book's ".ipf", creating the file when missing. Nothing while
// no book is active. A failed write is reported; returns whether the record was written.
[[nodiscard]] bool impf_anlegen();
[[nodiscard]] bool impf_speichern();

// Creates "Termin.trm" empty while a book is active; with `satz_speichern` it then stores
// termin_satz as the file's first record.
[[nodiscard]] bool termin_anlegen(bool satz_speichern = false);
// Stores termin_satz in date order (equal dates keep entry order); a missing file is created
// with the record. Returns whether the record was written.
[[nodiscard]] bool termin_speichern();
// Writes termin_satz at einfuege_position of datei_satzanzahl records, with the success
// caption after a complete write; nothing is written into a missing file.
[[nodiscard]] bool termin_einfuegen();
// termin_anzahl := the number of appointments; a missing file is created empty (the count
// keeps its value then).
void termin_lesen();
// Asks, then deletes the file ("Es ist keine Termindatei vorhanden." when there is none);
// the main window and its table are refreshed in every case. True when the file was deleted.
[[nodiscard]] bool termin_datei_loeschen();

// Start-up purge: removes the appointments dated more than the active book's keep-days
// (stamm_satz at 460; a negative value counts as 0) before today, of every book. Appointments
// whose date does not convert are kept. One pass; it stops when a removal fails. Nothing while
// no book is active. A missing file is created empty.
void termine_bereinigen();
// Removes record datensatz_nr (1-based) of "Termin.trm"; the later records move down.
[[nodiscard]] bool termin_entfernen();
