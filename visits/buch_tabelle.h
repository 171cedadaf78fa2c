#pragma once
// Contents of the health-book table: the rows a fill lists, the text of each cell by the
// column layout and the field labels, the column types, and the lab-value and medication
// rows of the grids under the table.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "storage/satz/buch_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/menue_satz.h"
#include "storage/satz/spalten_satz.h"

// Text of the field that visit label slot k (2..13) names, formatted for its column.
QString besuch_zelle(const TBuch_satz& satz, int slot);

// The cells of one table row: column 0 the record's position and a blank, columns 1..12
// the fields whose labels equal the headers (13 texts).
QStringList besuch_zeile(const TBuch_satz& satz, int position, const TSpalten_satz& layout,
                         const TDaten_menue_satz& labels);

// Type letter and data alignment (36 left, 37 centred, 38 right) of table column 0..12.
struct SpaltenArt {
    QChar typ;
    int ausrichtung;
};
SpaltenArt spalten_art(const TSpalten_satz& layout, const TDaten_menue_satz& labels, int spalte);

// Column titles: " Nr. ", then header c where it is not empty (13 texts).
QStringList tabellen_titel(const TSpalten_satz& layout);

// Title of the column the table is sorted by: the sort header, else the date label.
QString sortier_titel(const TSpalten_satz& layout, const TDaten_menue_satz& labels);

// The remark of a record as text (lines ended by "\n").
QString bemerkung_text(const TBuch_satz& satz);

// The rows one fill lists, read from the active book's ".Sal" file in file order.
struct BuchTabelle {
    QList<QStringList> zeilen;
    std::optional<TBuch_satz> erster;  // the first record listed
    bool datei_vorhanden = false;
    bool lesefehler = false;           // reading stopped early; the rows so far stay
};
// With `nur_besuchsfelder` only the leading part of each record that holds the visit fields
// is read (up to satz_art): `aufnehmen` then sees the rest of the record empty; the first
// record listed is read whole.
BuchTabelle buch_tabelle_lesen(const std::function<bool(const TBuch_satz&)>& aufnehmen,
                               const TSpalten_satz& layout, const TDaten_menue_satz& labels,
                               bool nur_besuchsfelder = false);

// Reads record n (from 1) of the active book.
std::optional<TBuch_satz> buch_satz_lesen(int n);

// The linked lab-value or medication record of a health-book record id: the first or the
// last in file order. Nothing for an id of 0 or less (records without a link carry 0).
enum class Verknuepft { Erster, Letzter };
std::optional<TLabor_satz> labor_verknuepft(int kennung, Verknuepft welcher);
std::optional<TMedi_satz> medi_verknuepft(int kennung, Verknuepft welcher);

// Rows 1..3 of the lab grid (name, reference, value and unit), 50 entries each.
QList<QStringList> labor_zeilen(const TLabor_satz& satz);
// Rows 1..11 of the medication grid, 50 slots each.
QList<QStringList> medi_zeilen(const TMedi_satz& satz);
// Row titles of the medication grid, rows 1..11; row 1 as given.
QStringList medi_zeilen_titel(const QString& zeile1);
inline const QStringList kLaborZeilenTitel{QStringLiteral("Bezeichnung"), QStringLiteral("Referenzwerte"),
                                           QStringLiteral("Laborwerte")};
