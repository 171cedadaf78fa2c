#pragma once
// The rows of the medication tables (all records, the slots of one medication name, the
// archive) and the archive record built from the fields of the archive windows; the archive
// file itself is stored, changed and deleted by storage/medlab.h. No widgets.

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
