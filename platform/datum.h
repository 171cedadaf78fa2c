#pragma once
// German date and time texts ("dd.mm.yyyy", "hh:nn") and the day numbers of the records:
// the whole part is the calendar day, day 0 = 30.12.1899; the fraction is the time of day.

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

inline const QString kLeeresDatum = QStringLiteral("  .  .    ");
inline const QString kLeereZeit = QStringLiteral("  :  ");

// Date written day, month, year separated by points, day and month of one or two digits; nullopt
// when it is no date. A two-digit year yy is 20yy, or 19yy where the date in 20yy would lie more
// than 50 years after `heute` (today when not given).
std::optional<QDate> datum_lesen(const QString& text);
std::optional<QDate> datum_lesen(const QString& text, const QDate& heute);
// Time of day "hh:nn" (seconds allowed); nullopt when it is no time.
std::optional<QTime> zeit_lesen(const QString& text);

bool datum_gueltig(const QString& text);
// True for a date that exists and for an empty field (nothing but blanks and points); false for
// an impossible ("31.02.2024") or partly typed date.
bool datum_gueltig_oder_leer(const QString& text);
bool zeit_gueltig(const QString& text);

double tagnummer(const QDate& d);
QDate datum_aus_tagnummer(double tag);
std::optional<double> datum_tagnummer(const QString& text);
// Fraction of a day of a time text.
std::optional<double> zeit_bruchteil(const QString& text);

QString datum_text_aus(const QDate& d);          // "dd.mm.yyyy"
QString datum_text_aus_tagnummer(double tag);    // "dd.mm.yyyy"
QString zeit_text_aus(const QTime& t);           // "hh:mm"
// The full form "dd.mm.yyyy" / "hh:mm" of a date or time text in any form read above; any other
// text as it is.
QString datum_vollstaendig(const QString& text);
QString zeit_vollstaendig(const QString& text);

// German weekday name ("Montag" ...) and amount text ("1.234,50").
QString wochentag_name(const QDate& d);
QString betrag_text(double wert, int stellen = 2);
// Parses "1.234,50", "1234,5", "12" (optional "€"); nullopt when it is no amount.
std::optional<double> betrag_lesen(const QString& text);
// Amount of a typed text: blanks and the euro sign removed, decimal comma; a single point
// without a comma counts as the decimal sign. nullopt when it is no amount.
std::optional<double> waehrung_lesen(const QString& text);

// Largest amount of money a field takes, either sign: every list and report shows it to the cent.
inline constexpr double kGeldGrenze = 9999999.99;
// The amount of a money field's text, read as waehrung_lesen does; nullopt beyond kGeldGrenze
// or with more than two decimals.
std::optional<double> geld_lesen(const QString& text);
