#pragma once
// The appointment file "Termin.trm", shared by all books and read by the appointment watcher
// while this program writes it, and the book's vaccinations ".ipf".
//
// Every write of "Termin.trm" (a new file, an append, an insert, a change, a removal and the
// purge) puts the whole new content into a temporary file and renames it over the old one,
// so the watcher reads either the old or the new file, never a half-written one.

#include <QString>
#include <optional>
#include <vector>

#include "storage/satz/impf_satz.h"
#include "storage/satz/termin_satz.h"
#include "storage/satz_datei.h"  // SatzAenderung

inline const QString kKeineTermindatei = QStringLiteral("Es ist keine Termindatei vorhanden.");

QString termin_pfad();
QString impf_pfad();  // the active book's ".ipf"

// Appends impf_satz to the active book's ".ipf", creating the file when missing. Nothing while
// no book is active. A failed write is reported; returns whether the record was written.
[[nodiscard]] bool impf_anlegen();
[[nodiscard]] bool impf_speichern();
// Every vaccination of the active book in file order (empty when the file is missing).
std::vector<TImpf_satz> impfungen_lesen();
// The vaccination editor's save: record `nr` (checked: it still equals `gezeigt`) leaves its
// place and `neu` goes to the end of the file, in one atomic rewrite.
[[nodiscard]] SatzAenderung impf_aendern(int nr, const TImpf_satz& gezeigt, const TImpf_satz& neu);
// Removes record `nr` (checked as above); later records move down one place.
[[nodiscard]] SatzAenderung impf_loeschen(int nr, const TImpf_satz& gezeigt);

// Creates "Termin.trm" empty while a book is active; with `satz_speichern` it stores
// termin_satz as the file's only record (also without a book).
[[nodiscard]] bool termin_anlegen(bool satz_speichern = false);
// Stores termin_satz in date order (equal dates keep entry order; a stored date that does not
// convert ends the search after it; a new record without a valid date goes to the end). A
// missing file is created with the record. Success caption or failure message; returns
// whether the record was written.
[[nodiscard]] bool termin_speichern();
// Writes termin_satz at einfuege_position of the file, with the success caption after a
// complete write; nothing is written into a missing file.
[[nodiscard]] bool termin_einfuegen();
// termin_anzahl := the number of appointments; a missing file is created empty (the count
// keeps its value then).
void termin_lesen();
// Asks, then deletes the file ("Es ist keine Termindatei vorhanden." when there is none);
// the main window and its table are refreshed in every case. True when the file was deleted.
[[nodiscard]] bool termin_datei_loeschen();

// Every appointment in file order (empty when the file is missing).
std::vector<TTermin_satz> termine_lesen();
std::optional<TTermin_satz> termin_satz_lesen(int nr);
// The 0-based place where `neu` is stored among `termine` (the order of termin_speichern).
int termin_position(const std::vector<TTermin_satz>& termine, const TTermin_satz& neu);

// The editor's save: record `nr` (checked: it still equals `gezeigt`) is taken out and `neu`
// stored in date order among the others, in one atomic rewrite. *neue_nr (when given) gets
// the changed record's position (from 1).
[[nodiscard]] SatzAenderung termin_aendern(int nr, const TTermin_satz& gezeigt, const TTermin_satz& neu,
                                           int* neue_nr = nullptr);
// The editor's delete: removes record `nr` (checked as above).
[[nodiscard]] SatzAenderung termin_loeschen(int nr, const TTermin_satz& gezeigt);

// Start-up purge: removes, in one rewrite, the appointments of every book dated more than the
// active book's keep-days (stamm_satz at 460; a negative value counts as 0) before today.
// Appointments whose date does not convert are kept and the purge goes on past them. Nothing
// while no book is active. A missing file is created empty. False when the rewrite failed
// (the file then stays as it was).
bool termine_bereinigen();
// Removes record datensatz_nr (1-based) of "Termin.trm"; the later records move down.
[[nodiscard]] bool termin_entfernen();
