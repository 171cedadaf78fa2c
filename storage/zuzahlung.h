#pragma once
// The co-payment book ".zuz" and the allowances file "Zuza_Stamm.zst".
//
// The co-payment entry works on the entry's book: the active book's ".zuz", unless the
// master data set the cost transfer to another book (mode 2 at 468) and name a target (878,
// trimmed, not empty): then the entry's store and its choice lists use the target book's
// ".zuz". Every other reader, the list, the search and the editor work on the active
// book's own file and take their counts and years from it. The routines take the file as a
// parameter; the active book stays what it is. While no book is active they do nothing.

#include <QString>
#include <vector>

#include "storage/satz/zuza_satz.h"

// The co-payment search: whole-field match (1), quarter 1-4 (the search's "zuza_quartal";
// that name is the record's quarter in zuza_satz.h); records read by the last list fill or
// search run; 1.0 while the visit entry hands its costs to the co-payment entry. Reset by
// globale_zuruecksetzen.
extern int zuza_exakt, zuza_suchquartal, zuza_satzanzahl;
extern double kosten_uebernahme;

// True when the entry's store and lists go to a target book (see above).
bool zuz_umleitung();
// Path of the entry's co-payment book (see above); empty while no book is active or when the
// target name is no valid book name.
QString zuz_datei();
// Path of the active book's own co-payment book; empty while no book is active.
QString zuz_eigene_datei();
// The message for a target name that is no valid book name.
QString zuz_ziel_meldung(const QString& name);

// Stores zuza_satz in date order into the co-payment book (records without a valid date are
// passed over; equal dates keep entry order); a missing file is created with the record.
// Returns whether the record was written; the failure message is shown otherwise.
[[nodiscard]] bool zuz_speichern();
// Creates `datei` empty and stores zuza_satz as its first record.
[[nodiscard]] bool zuz_anlegen(const QString& datei);
// Writes zuza_satz at the 0-based `position` of `datei` (at the end, with a beep, when
// `position` is not below the number of records). The success caption of the co-payment
// entry follows a complete write. Nothing is written into a missing file.
[[nodiscard]] bool zuz_einfuegen(const QString& datei, int position);

// Fills the choice lists of the co-payment windows: "Tzuzaeing.ListBox1" … "ListBox6"
// (specialty, doctor/pharmacy, patient, occasion, cost kind, remark; non-blank, distinct
// regardless of case, sorted) from the entry's book, "TForm11.ListBox1" … 5,
// "TForm12.ListBox1" … 5 and "TForm13.ListBox1" … 6 (in reading order) from the active book's
// own file. Counts the active book's records in zuza_anzahl and sets zuza_jahr_von /
// zuza_jahr_bis to the first and last year of its dated records (empty when there is none).
// A record whose date is not empty and does not convert adds nothing.
void zuz_lesen();

// The active book's own records in file order; `ok` false when the file could not be read
// (what was read stays). A missing file gives no records and ok.
std::vector<TZuza_satz> zuz_saetze_lesen(bool* ok = nullptr);

enum class ZuzAenderung {
    Erledigt,
    Veraendert,  // the record at the position is no longer the one shown: nothing written
    Fehler,      // the file could not be read or written: nothing changed
};
// The editor's change of record `nr` (1-based) of the active book's own file, checked to
// still equal `gezeigt`: one atomic rewrite equal to deleting it and storing `neu` in date
// order (after the records of the same date). A beep when it lands at the end; the success
// caption after the write. `neue_position` gets its new place (1-based).
[[nodiscard]] ZuzAenderung zuz_aendern(int nr, const TZuza_satz& gezeigt, const TZuza_satz& neu,
                                       int* neue_position = nullptr);
// Removes record `nr` of the active book's own file (checked as above); later records move
// down one place.
[[nodiscard]] ZuzAenderung zuz_loeschen(int nr, const TZuza_satz& gezeigt);

// zuz_jahr_min / zuz_jahr_max := the earliest and latest year of the active book's own
// co-payments (no redirection); both empty when no record has a valid date; unchanged when
// the file is missing. Counts the records in zuza_anzahl.
void zuz_jahre_ermitteln();

// "Zuza_Stamm.zst": zuza_stamm_satz as the file's only record.
[[nodiscard]] bool zuza_stamm_anlegen();
[[nodiscard]] bool zuza_stamm_speichern();  // creates the file when missing
bool zuza_stamm_lesen();      // leaves zuza_stamm_satz unchanged when there is nothing to read
