#pragma once
// Contents of the stays table and the stay search: the cells of a stay's row, its treatment
// rows, which stays a search lists, and the clinics and the earlier stay an extension starts
// from.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "storage/satz/buch_satz.h"
#include "storage/satz/menue_satz.h"

inline constexpr int kAufenthaltSpalten = 16;

// The 16 cells of a stay's table row: position and a blank, the date, the ten stay fields,
// the stay's first and last day, "Ja"/"Nein" for "Stationär" and the id; texts trimmed.
QStringList aufenthalt_zeile(const TBuch_satz& satz, int position);
// Titles of the 16 columns: the date, stay label slots 2..11 and the fixed titles.
QStringList aufenthalt_titel(const TKoR_menue_satz& labels);

// Type letter and data alignment (36 left, 37 centred, 38 right, as the list grid takes them)
// of column 0..15.
struct AufenthaltSpaltenArt {
    QChar typ;
    int ausrichtung;
};
AufenthaltSpaltenArt aufenthalt_spalten_art(int spalte);

// The six treatment lists of a stay (rows 1..6 of the treatment grid), 50 entries each, as
// stored.
QList<QStringList> behandlungs_zeilen(const TBuch_satz& satz);

// A stay search as the search dialog hands it over.
struct Aufenthaltsanfrage {
    int art = 0;         // 1..7 text fields, 8 treatments, 9 date
    QString begriff;     // term, or the date "dd.mm.yyyy" for 9
    int vergleich = 0;   // date: 1 on or after, 2 on or before, 3 the same day
    bool exakt = false;  // whole field instead of a part of it
};
// Text of the stay field that search kind 1..7 compares.
QString aufenthalt_such_feld(const TBuch_satz& satz, int art);
// True when the record is a stay that the request finds.
bool aufenthalt_gefunden(const TBuch_satz& satz, const Aufenthaltsanfrage& anfrage);

// The clinics of the stays of the book file at `pfad`, in the order of their first stay,
// each once regardless of letter case (spelled as in its first stay); names that are only
// blanks are left out. What can be read of a damaged file is listed.
QStringList aufenthalt_kliniken(const QString& pfad);
// The last stay in file order whose clinic, trimmed of blanks, equals `klinik` (letter case
// counts).
std::optional<TBuch_satz> letzter_aufenthalt(const QString& pfad, const QString& klinik);
