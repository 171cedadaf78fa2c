#pragma once
// The rows of the medication tables (all records, the slots of one medication name, the
// archive) and the routines of the medication archive ".arc": appending, changing (the
// changed record moves last), deleting, and the record built from the fields of the archive
// windows. No widgets.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "storage/satz/archiv_satz.h"
#include "storage/satz/medi_satz.h"

// Amount text of the tables and reports: "1.234,50 €".
QString medi_geld(double wert);

// ---- Medication table ----

// The seven cells of a record's row: Nr., Patient, Fachrichtung, Arzt, Preis, Datum, Kennnummer.
QStringList medi_tabellen_zeile(int nr, const TMedi_satz& s);

// ---- Slot list ----

struct PlatzZeile {
    int nr = 0;          // position of the record in the file, from 1
    int platz = 0;       // slot 1..50
    QStringList zellen;  // the 19 cells of the row
};

// Every slot of the book's ".med" whose Medikament equals `name` exactly (case and blanks
// count), records in file order, slots in order. With `zeitraum` only records whose date lies
// in the period of the period globals; a record with an empty or invalid date is passed over
// and the reading goes on.
std::vector<PlatzZeile> medikament_zeilen(const QString& name, bool zeitraum);

// ---- Archive ----

QString arc_pfad();
int arc_satzanzahl();
std::optional<TArchiv_satz> arc_satz_lesen(int nr);

// The 18 cells of an archive record's row.
QStringList archiv_zeile(int nr, const TArchiv_satz& s);

// The fields of the archive windows as they read.
struct Archivfelder {
    QString fachrichtung, arzt, patient, datum, preis_text, bemerkung;
    QString beschwerden, medikament, anwenden_am, anwendungsart, dosierung, wirksamkeit, nebenwirkungen, wirkstoff,
        inhalt, pzn_nummer, verschreibungspflichtig, haltbar_bis;
};
// The German message for a price text that is no amount or a date that does not exist;
// nullopt when the fields can be stored.
std::optional<QString> archiv_pruefen(const Archivfelder& f);
// The record of the fields: texts cut to their capacity, an empty price 0, the remark cut to
// 5000 characters; every unused byte zero. Call archiv_pruefen first.
TArchiv_satz archiv_satz_aus(const Archivfelder& f);
// The fields of a stored record (the price as the amount field takes it).
Archivfelder archiv_felder(const TArchiv_satz& s);

enum class ArcAenderung {
    Erledigt,
    NichtVorhanden,  // the record at the position is no longer the one read: nothing changed
    Fehler,          // the file could not be read or written: nothing changed
};
// Replaces record `nr`, while it still is `gelesen` byte for byte, by `neu` and moves it last:
// the other records keep their order, in one atomic rewrite.
[[nodiscard]] ArcAenderung arc_satz_aendern(int nr, const TArchiv_satz& gelesen, const TArchiv_satz& neu);
// Removes record `nr` while it still is `gelesen`; later records move up one place.
[[nodiscard]] ArcAenderung arc_satz_entfernen(int nr, const TArchiv_satz& gelesen);
