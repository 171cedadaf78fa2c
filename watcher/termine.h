#pragma once
// The appointments the watcher shows: "Termin.trm" read once, the due test, the texts.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "storage/satz/termin_satz.h"

namespace waechter {

struct Termin {
    QString arzt, patient, hinweis, datum, uhrzeit;
};

// Every whole record of the file in file order; a partial last record (the main program may be
// writing the file) and a missing file give nothing more.
QList<TTermin_satz> termine_lesen(const QString& pfad);

// The date of a stored date text, whatever the locale: "dd.mm.yyyy", or a short form as
// older records hold it ("1 .1 .26  ", its year read against `heute`); nullopt when it names no date.
std::optional<QDate> termin_datum(const QString& text, const QDate& heute);
// Due when datum - vorlauf <= heute <= datum.
bool faellig(const QDate& datum, int vorlauf, const QDate& heute);
// The due appointments in file order, date and time in their full form; records with the
// empty date or a date that does not read are skipped.
QList<Termin> faellige_termine(const QList<TTermin_satz>& saetze, const QDate& heute);

// "dd.mm.yyyy     >>    hh:nn", at most 31 characters.
QString datum_zeile(const Termin& t);
// "Heute ist Montag der  07.04.2025": the German weekday whatever the locale.
QString ueberschrift(const QDate& heute);

}  // namespace waechter
