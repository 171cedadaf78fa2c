#pragma once
// German date and time texts ("dd.mm.yyyy", "hh:nn") and the day numbers of the records:
// the whole part is the calendar day, day 0 = 30.12.1899; the fraction is the time of day.

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

inline const QString kLeeresDatum = QStringLiteral("  .  .    ");
inline const QString kLeereZeit = QStringLiteral("  :  ");

// Date written day, month, year separated by points; nullopt when it is no date.
std::optional<QDate> datum_lesen(const QString& text);
// Time of day "hh:nn" (seconds allowed); nullopt when it is no time.
std::optional<QTime> zeit_lesen(const QString& text);

bool datum_gueltig(const QString& text);
bool zeit_gueltig(const QString& text);

double tagnummer(const QDate& d);
QDate datum_aus_tagnummer(double tag);
std::optional<double> datum_tagnummer(const QString& text);
// Fraction of a day of a time text.
std::optional<double> zeit_bruchteil(const QString& text);

QString datum_text_aus(const QDate& d);          // "dd.mm.yyyy"
QString datum_text_aus_tagnummer(double tag);    // "dd.mm.yyyy"
QString zeit_text_aus(const QTime& t);           // "hh:mm"

// German weekday name ("Montag" ...) and amount text ("1.234,50").
QString wochentag_name(const QDate& d);
QString betrag_text(double wert, int stellen = 2);
// Parses "1.234,50", "1234,5", "12" (optional "€"); nullopt when it is no amount.
std::optional<double> betrag_lesen(const QString& text);
