#pragma once
// Earliest and latest date of the health book, for the period dialog of the printouts by
// doctor and by specialty.

#include <QString>
#include <optional>

struct Datumsbereich {
    int gefunden = 0;        // how often a new earliest date was found (0: no usable date)
    QString erstes_datum;    // "dd.mm.yyyy"
    QString letztes_datum;
};

// Scans every record of the book file, visits and stays alike, in file order. Records whose
// date text is not greater than the empty mask are passed over, and so are texts that are no
// date; the scan starts from the first valid date. nullopt when the file is missing or
// cannot be read.
std::optional<Datumsbereich> datumsbereich_ermitteln(const QString& sal_pfad);

// The scan of the active book; on success sets erstes_datum, letztes_datum, erstes_jahr and
// letztes_jahr (characters 7 to 10 of the dates) when a date was found.
std::optional<Datumsbereich> buch_datumsbereich_setzen();
