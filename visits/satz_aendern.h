#pragma once
// Changing and deleting one record of the active health book, as the record editor does it:
// the checks of the edited fields, the change as one rewrite (the record taken out and stored
// again at the place of its date), the delete with the first linked medication and lab-value
// record, and the guard that a record is changed or deleted only while the file still holds,
// at the position shown, the record with the id shown.

#include <QString>
#include <optional>

#include "storage/satz/buch_satz.h"
#include "visits/aufenthalt_satz.h"
#include "visits/besuche_texte.h"

// Amount text of a currency field: blanks removed; an empty text is 0. German amounts as
// "1.234,50", "1234,5" or "12". nullopt when the text is no amount.
std::optional<double> betrag_aus_text(const QString& text);

// Record id text of the editor: a whole number (blanks around it allowed); nullopt otherwise.
std::optional<int> kennung_aus_text(const QString& text);

// True when a record of the active book other than the one at position `ausser` (from 1)
// carries the id. A file that cannot be read counts as carrying it.
bool kennung_vergeben(int kennung, int ausser);

// The stay record the editor stores: the fields of `e` (aufenthalt_satz.h) with all 50
// treatment rows and their reserved columns taken from the working record `zeilen`.
TBuch_satz aufenthalt_mit_zeilen_bauen(const Aufenthaltseingabe& e, const TBuch_satz& zeilen);

// Treatment row i (1..50) of a record; storing it cuts the texts to their fields and empties
// the row's three reserved columns.
Behandlung behandlung_aus_satz(const TBuch_satz& satz, int i);
void behandlung_in_satz(TBuch_satz& satz, int i, const Behandlung& b);

enum class AenderErgebnis {
    Erledigt,
    NichtVorhanden,  // the record at the position is no longer the one read: nothing changed
    Fehler,          // the file could not be read or written: nothing changed
};

// Replaces record `nr` (from 1) of the active book by `neu`: the file afterwards equals
// taking the record out and storing `neu` in the book's date order (sort setting of
// stamm_satz), written in one atomic rewrite. Only while record `nr` still is `gelesen` byte for
// byte. *position (when given) is the 0-based place `neu` took.
AenderErgebnis buch_satz_aendern(int nr, const TBuch_satz& gelesen, const TBuch_satz& neu, int* position = nullptr);

// Removes record `nr` of the active book (later records move down one place) while it still
// is `gelesen`.
AenderErgebnis buch_satz_entfernen(int nr, const TBuch_satz& gelesen);

// Removes the first record of the active book's medication file (".med") or lab-value file
// (".lab") that links to `kennung`. Returns its position (from 1), or 0 when none links (no
// file, no match, or an id of 0 or less, which marks records without a link); *gelesen
// is the number of records looked at, -1 when the file could not be read or written.
int medi_verknuepft_entfernen(int kennung, int* gelesen = nullptr);
int labor_verknuepft_entfernen(int kennung, int* gelesen = nullptr);

// Position (from 1) of the first record of ".med" / ".lab" linked to `kennung`, 0 when none.
int medi_verknuepft_position(int kennung);
int labor_verknuepft_position(int kennung);

QString verknuepft_loeschfehler_text(const QString& datei_name);
QString betrag_fehler_text(const QString& feld);
QString kennung_vergeben_text(int kennung);
