#pragma once
// The cost calculations behind the three cost lists: the choice they are filled with, the hit
// test over years or quarters, and the rows with their running totals. No widgets.
//
// A record whose date does not read as a date is passed over (it counts in no sum and ends
// no list).

#include <QDate>
#include <QString>
#include <vector>

// What the cost choice hands to a list; each list keeps the choice it was filled with.
struct KostenWahl {
    int art = 0;           // 1 specialty, 2 doctor, 4 medication
    QString begriff;       // the chosen term, as stored (cut to 70 characters)
    QString bezeichnung;   // the medication field's whole text (kind 4)
    int such_art = 1;      // 1 years jahr_von..jahr_bis, 2 quarters of the year jahr_bis
    int jahr_von = 0, jahr_bis = 0;
    int quartal_von = 1, quartal_bis = 4;
};

// The choice from the shared globals the cost choice has written.
KostenWahl kosten_wahl_aus_globalen();

// Quarter of a month: 1 for months 1 to 3 … 4 for 10 to 12.
int quartal_von_monat(int monat);
// The date lies in the chosen years or quarters.
bool im_kostenzeitraum(const QDate& datum, const KostenWahl& w);
// The field matches the term: same length and characters, case-sensitive, no trimming.
inline bool kosten_feld_trifft(const QString& feld, const QString& begriff) { return feld == begriff; }

struct KostenZeile {
    int nr = 0;  // position of the record in its file, from 1
    QString fachrichtung, arzt, datum;
    double preis = 0, preis2 = 0;  // doctor cost (or the medication price) and medication cost
    double gesamt = 0;             // running total up to and including this row
};

struct KostenErgebnis {
    std::vector<KostenZeile> zeilen;
    double summe = 0;
    int medikamente = 0;  // medication entries counted (medication list)
};

enum class KostenArt {
    Arzt,         // doctor cost per visit
    Gesamt,       // doctor plus medication cost per visit
    Medikamente,  // medication cost per visit (kinds 1, 2) or per medication entry (kind 4)
};

// The rows of a list from the active book's visit file (kinds 1, 2) or medication file
// (kind 4 of the medication list).
KostenErgebnis kosten_berechnen(KostenArt art, const KostenWahl& w);

// "%6.2m" and "%8.2m": the amount in the currency format, padded on the left.
QString kosten_geld(double wert, int breite);
