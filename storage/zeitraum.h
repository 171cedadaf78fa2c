#pragma once
// The period chosen in the period dialog (such_modus with such_monat, such_jahr, such_von and
// such_bis) as the searches and reports test it, and the checks the period dispatch makes
// on the files before it opens a report.

#include <QDate>
#include <QString>
#include <optional>

// Period kinds of such_modus.
inline constexpr int kZeitraumMonat = 1, kZeitraumMonatJahr = 2, kZeitraumJahr = 3, kZeitraumBereich = 4,
                     kZeitraumDatum = 5;

// Whether the date lies in the period of the globals: 1 its month is such_monat, 2 month and
// year (such_jahr), 3 its year, 4 such_von <= date <= such_bis, 5 exactly the date such_von.
// False for an invalid date and for another mode.
bool im_zeitraum(const QDate& datum);
// The same for a record's date text "dd.mm.yyyy"; nullopt when the text is no date.
std::optional<bool> im_zeitraum(const QString& datum_text);

// What a report header adds for the period: in mode 5 " am dd.mm.yyyy" (the single date),
// otherwise an empty text.
QString zeitraum_kopf_zusatz();

// Hits of the printout by doctor (facharzt false: the doctor field) or by specialty (true)
// in the book file: records with a date in the period whose field, trimmed, equals
// `name` trimmed (case counts). Records with an empty date or a date that does not read
// are passed over. nullopt when the file exists but cannot be read; 0 for a missing file.
std::optional<int> arzt_treffer_zaehlen(const QString& sal_pfad, const QString& name, bool facharzt);

// Records of the book file with a date in the period (the general printout's test); as above.
std::optional<int> zeitraum_treffer_zaehlen(const QString& sal_pfad);

// Whole records of a series file; -1 when the file is missing.
int reihe_satzanzahl(const QString& pfad, int satzgroesse);
