#pragma once
// Lab-value rules of the active book's ".lab" file beyond storing and the list readers
// (medlab.h): the count, changing and deleting one record, the date pre-scan that fills the
// period texts, and the entries of one label as the value series lists them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "storage/satz/labor_satz.h"

// Position (from 1) of the lab record the lab editor works on.
extern int labor_satz_nr;
// Current entry (1..50) of the lab entry and the lab editor.
extern int labor_nr;
// The lab label (or medication) chosen in the label picker.
extern QString gewaehlte_bezeichnung;
// May-close flag of the entry windows: their close request is granted only while it is 1.
extern int schliessen_ok;

// Path of the active book's ".lab".
QString lab_pfad();

// Record count of ".lab" into lab_satz_anzahl (0 when the file is missing); returns it.
int labor_pruefen();

struct LabErgebnis {
    bool ok = false;
    QString fehler;           // German text to show when !ok
    bool veraendert = false;  // the record is no longer the one read (fehler: kDateiGeaendert)
};

// Reads record n (from 1) of ".lab"; nullopt when there is none.
std::optional<TLabor_satz> lab_satz_lesen(int n);

// Replaces record n, while it still is `gelesen` byte for byte, by `satz` and puts it where
// storing it anew would put it (the book's date order): one atomic rewrite. The count stays.
// einfuege_position := its new 0-based place.
[[nodiscard]] LabErgebnis lab_aendern(int n, const TLabor_satz& gelesen, const TLabor_satz& satz);
// Removes record n while it still is `gelesen`; later records move down one place.
[[nodiscard]] LabErgebnis lab_loeschen(int n, const TLabor_satz& gelesen);

// True when no entry of the record has a label.
bool lab_ohne_eintrag(const TLabor_satz& satz);

// Builds the remark field: Windows-1252, at most 5000 characters, zero-terminated; an empty
// text gives 5001 zero bytes.
void bemerkung_setzen(TLabor_satz& satz, const QString& text);
QString bemerkung_lesen(const TLabor_satz& satz);

// ---- Pre-scan of the period dialog ----

struct DatumsVorlauf {
    int anzahl = 0;           // dated records found
    QString erstes, letztes;  // "dd.mm.yyyy", empty when none
};
// Earliest and latest valid date of the file's records (date text of `kapazitaet` characters
// at byte `offset`). Starts with no date; empty and invalid dates are passed over. When one
// was found the period texts erstes_datum, letztes_datum, erstes_jahr and letztes_jahr are set.
DatumsVorlauf datum_vorlauf(const QString& pfad, int satzgroesse, int offset, int kapazitaet);

// ---- The value series of one label ----

struct LaborTreffer {
    int nr = 0;  // position of the record in the file, from 1
    QString datum, bezeichnung, wert, referenz, einheit, arzt, fach, diagnose;
    int kennung = 0;
    std::optional<double> punkt;  // the value as a number; none for an empty or non-numeric value
};

// The value of an entry as a chart point: "." read as ",", German number; nullopt when the
// text is empty or no number ("< 5").
std::optional<double> laborwert_zahl(const QString& wert);

// Every entry whose label equals `bezeichnung` exactly (case and blanks count), records in
// file order, entries 1..50. With `zeitraum` only records dated in the period of the period
// dialog (storage/zeitraum.h); a record whose date does not convert is skipped.
std::vector<LaborTreffer> labor_treffer(const QString& bezeichnung, bool zeitraum = false);

// The nine cells of a series row as the value series shows them (series fill or period fill).
QStringList labor_reihen_zellen(const LaborTreffer& t, bool zeitraum_fuellung);

// A lab record was stored, changed or deleted: the windows that show links (the record
// editor's lab buttons) look again. Observers are called in order of registration.
void labor_beobachter_hinzufuegen(std::function<void()> beobachter);
void labor_geaendert();
// Resets the lab globals above to their start values (tests).
void labor_globale_zuruecksetzen();
