#pragma once
// The health book of the active book (aktives_buch + ".Sal", TBuch_satz records): storing in
// the book's date order, the book check and count, the sort, and the list readers that fill
// the choice lists (auswahllisten.h) with the distinct values the book holds.
//
// While aktives_buch is empty the per-book routines do nothing (no nameless ".Sal" file is
// read or written). A record whose date does not convert is passed over by the list readers,
// which go on with the next record.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/satz/buch_satz.h"

// Stores buch_satz in the book's order (sort setting of stamm_satz); creates the file when it
// is missing. Sets einfuege_position and datei_satzanzahl. False when nothing was stored.
[[nodiscard]] bool buch_speichern();
// Writes buch_satz at einfuege_position (at the end when it is not below the record count),
// reports the store, then puts kh_kennung into the record kind of lese_satz.
[[nodiscard]] bool buch_einfuegen();
// Creates the file empty and stores buch_satz as its only record.
[[nodiscard]] bool buch_anlegen();

// Counts the records into datensatz_anzahl; lese_satz becomes the last record and datum_text
// its date (both unchanged when the book is empty). A missing book (or none active) is
// reported and deactivated: the book name in the options is cleared, written and read again.
// True when the book file exists.
bool buch_pruefen();

// buecher_anzahl := the number of "*.Sal" files in the program folder.
void buecher_zaehlen();

// Fills the health-book choice lists of all windows, copies them into the related windows
// and sets the year range zuza_jahr_von/zuza_jahr_bis of the dated records (both empty when
// there is none). buch_satz_anzahl := the number of records; buch_geaendert := 0.
void buch_lesen();
// Makes the next buch_lesen read the file again even when it has not changed (benchmarks).
void buch_listen_verwerfen();

// The visit fields of every record (its leading bytes up to satz_art), packed: each text
// with its length byte and its text only.
class BuchVorderteile {
public:
    static constexpr std::size_t kLaenge = offsetof(TBuch_satz, satz_art) + sizeof(std::int32_t);
    int anzahl() const { return static_cast<int>(anfang_.size()); }
    // Appends the leading part of the record at `satz` (its stored bytes).
    void anhaengen(const char* satz);
    // Puts record n's (1..anzahl) leading part into `satz`; a text's bytes after its length
    // are 0. The rest of `satz` stays as it is.
    void auspacken(int n, TBuch_satz& satz) const;

private:
    std::string bytes_;
    std::vector<std::size_t> anfang_;
};
// The leading parts as buch_lesen's last reading of the book passed them, for a table fill
// right after it, so that the book is read once: handed out once, and only while the book is
// unchanged since that reading and the reading is at most 2 s old. Nothing otherwise (also
// when that reading failed part-way).
std::optional<BuchVorderteile> buch_vorderteile_nehmen();

// Lists and year range of the cost selection for the records chosen by berechnungs_art:
// 0 all, 1 those of the specialty `fachrichtung`, 2 those of the doctor `arzt` (the texts of
// the selection's term fields, compared exactly), else none. The caller puts a non-empty
// zuza_jahr_von/zuza_jahr_bis into the selection's year fields.
void kosten_lesen(const QString& fachrichtung = QString(), const QString& arzt = QString());

// Adds the stays' values to the stay search's lists (not emptied, reading order);
// buch_satz_anzahl := the number of records.
void kh_suchlisten_lesen();

// Sorts the file by the sort setting through aktives_buch + ".aes"; reports a missing sort
// setting and a failure. True when the file was sorted.
[[nodiscard]] bool buch_sortieren();
