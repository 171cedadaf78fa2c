#pragma once
// The medications (aktives_buch + ".med"), the medication archive (".arc") and the lab values
// (".lab") of the active book: storing, changing, sorting and the list readers that fill the choice
// lists of the medication, archive, lab-value and plan windows (auswahllisten.h).
//
// While aktives_buch is empty every routine here does nothing.

#include <QString>
#include <functional>
#include <optional>

#include "storage/satz/archiv_satz.h"

// Stores medi_speicher_satz in the book's date order (sort setting of stamm_satz). The file
// must exist (the entry window creates it); a missing file stores nothing and is reported.
// Sets einfuege_position and datei_satzanzahl. False when nothing was stored.
[[nodiscard]] bool med_speichern();
// Writes medi_speicher_satz at einfuege_position and reports the store.
[[nodiscard]] bool med_einfuegen();
// Sorts ".med" through aktives_buch + ".ame".
[[nodiscard]] bool med_sortieren();

// As med_speichern/med_einfuegen for labor_speicher_satz and ".lab".
[[nodiscard]] bool lab_speichern();
[[nodiscard]] bool lab_einfuegen();
// Sorts ".lab" through aktives_buch + ".aab"; afterwards kh_kennung is put into the record
// kind of lese_satz. The caller shows that the files were sorted when it returns true.
[[nodiscard]] bool lab_sortieren();

// Fills the medication lists, copies them into the change, archive and plan windows, sets
// medi_satz_anzahl, vorgabe_patient and the year range zuza_jahr_von/zuza_jahr_bis of the
// dated records (both empty when there is none). Records are read into medi_satz.
void med_lesen();
// Fills the archive lists; arc_anzahl := the number of records. Records are read into archiv_satz.
void arc_lesen();
// Fills the lab-value lists and the lab-label picker; lab_anzahl := the number of records.
// Records are read into lab_satz.
void lab_lesen();

// Sets the pick lists of the medication and lab-value entry and change windows and of the
// lab-label picker sorted, as those lists are set up (the medications' kinds of use,
// ListBox14, keep reading order). The list readers call it before they fill them.
void eingabelisten_sortieren();

// The reading of the user's own PRISCUS additions into the active-ingredient lists, which the
// medication windows provide; buch_lesen and med_lesen call it at their end.
void priscus_leser_setzen(std::function<void()> leser);
void priscus_lesen_aufrufen();

// Year range of the list readers: the smallest and greatest year of the day numbers taken
// (day numbers after day 0 only); setzen() writes them as four-digit texts into
// zuza_jahr_von and zuza_jahr_bis, both empty when no day was taken.
class Jahresbereich {
public:
    void nehmen(double tag);
    void setzen() const;

private:
    int von_ = 0, bis_ = 0;
};

// ---- Changing and removing one medication record ----

struct TMedi_satz;

enum class MedAenderung {
    Erledigt,
    NichtVorhanden,  // the record at the position is no longer the one read: nothing changed
    Fehler,          // the file could not be read or written: nothing changed
};

// Replaces record `nr` (from 1) of ".med" by `neu` while that record still is `gelesen` byte for
// byte: the file afterwards equals removing the record and storing `neu` in the book's date
// order, written in one atomic rewrite. *position (when given) is the 0-based place `neu` took.
[[nodiscard]] MedAenderung med_satz_aendern(int nr, const TMedi_satz& gelesen, const TMedi_satz& neu,
                                            int* position = nullptr);
// Removes record `nr` (later records move down one place) while it still is `gelesen`.
[[nodiscard]] MedAenderung med_satz_entfernen(int nr, const TMedi_satz& gelesen);
// Creates ".med" empty when it is missing (*angelegt then true); false when that fails.
[[nodiscard]] bool med_datei_bereitstellen(bool* angelegt = nullptr);
// Removes ".med" while it holds no record: after a failed first store into the file just created.
void med_datei_zuruecknehmen();

// ---- The medication archive ".arc" ----

// The path of the book's ".arc".
QString arc_pfad();
// The number of its records; 0 while aktives_buch is empty or the file is missing.
int arc_satzanzahl();
// Record `nr` (from 1); nullopt when it cannot be read.
std::optional<TArchiv_satz> arc_satz_lesen(int nr);

// Appends `satz` behind the last record; creates the file when it is missing. A failed write
// is reported.
[[nodiscard]] bool arc_speichern(const TArchiv_satz& satz);
// Creates ".arc" empty and appends `satz`; a failed first store leaves no file and is reported.
[[nodiscard]] bool arc_anlegen(const TArchiv_satz& satz);

// The outcomes of a change are those of a medication record's.
using ArcAenderung = MedAenderung;
// Replaces record `nr`, while it still is `gelesen` byte for byte, by `neu` and moves it last:
// the other records keep their order, in one atomic rewrite.
[[nodiscard]] ArcAenderung arc_satz_aendern(int nr, const TArchiv_satz& gelesen, const TArchiv_satz& neu);
// Removes record `nr` while it still is `gelesen`; later records move up one place.
[[nodiscard]] ArcAenderung arc_satz_entfernen(int nr, const TArchiv_satz& gelesen);
