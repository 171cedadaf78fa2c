#pragma once
// The reasonable burden: what the co-payments of the active book's own ".zuz" file add up to
// against the share of the creditable gross income the book's settings allow. The readings,
// the selection rule, the period limits, the yearly overview and the rest texts shared by the
// result window, the yearly overview, the charts and the two reports. No widgets.
//
// A record whose date is empty or does not read lies in no year: it is skipped by every sum,
// row, chart and report, and the pass goes on.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "storage/satz/zuza_satz.h"

// The records of the active book's own file in file order (a file that cannot be read gives
// what was read before the failure).
std::vector<TZuza_satz> belastung_saetze();

// The date of a record; nullopt when it is empty or does not read.
std::optional<QDate> zuza_datum(const TZuza_satz& s);

// First and last year of the dated records; both 0 when none is dated.
struct BelastungJahre {
    int von = 0, bis = 0;
    bool vorhanden() const { return von > 0; }
};
BelastungJahre belastung_jahre(const std::vector<TZuza_satz>& saetze);

// The distinct non-blank values of one field (1 Fachrichtung, 2 Arzt/Apotheke, 3 Patient,
// 4 Anlass, 5 Kosten für), in order of first appearance.
QStringList belastung_werte(const std::vector<TZuza_satz>& saetze, int feld);
// The field a selection kind names; empty for kind 6 and any other.
QString zuza_feld(const TZuza_satz& s, int art);

// The choice the selection dialog hands on (the selection globals).
struct BelastungWahl {
    int art = 6;        // 1 to 5 the field, 6 every record
    QString begriff;    // compared byte for byte; empty matches every record
    int such_art = 1;   // 1 years jahr_von..jahr_bis, 2 quarters of the year jahr_bis; 0 no period
    int jahr_von = 0, jahr_bis = 0;
    int quartal_von = 1, quartal_bis = 4;
    QString jahr_von_text, jahr_bis_text, quartal_von_text, quartal_bis_text;
    int jahr_anzahl = 0, quartal_anzahl = 0;
};
BelastungWahl belastung_wahl_aus_globalen();

// The term matches the record's field (every record for kind 6 or an empty term; nothing for
// an unknown kind).
bool belastung_begriff_trifft(const TZuza_satz& s, const BelastungWahl& w);
// The record is dated and lies in the chosen years or quarters (every dated record for
// such_art 0; none for another value).
bool belastung_im_zeitraum(const TZuza_satz& s, const BelastungWahl& w);
inline bool belastung_trifft(const TZuza_satz& s, const BelastungWahl& w) {
    return belastung_begriff_trifft(s, w) && belastung_im_zeitraum(s, w);
}

// The limits. The income counts only when it is above 0; an income of 0 (or below) gives
// limits of 0.
double jahres_grenze(double einkommen, int prozent);  // income / 100 × percent
// The limit of the chosen period: years ((N × G) / 100) × p, quarters ((G / 4 × quarters) / 100) × p;
// 0 without a period.
double zeitraum_grenze(double einkommen, int prozent, const BelastungWahl& w);

// The rest R = sum − limit shown below the sums of the result window.
struct RestAnzeige {
    QString text;          // "Noch belastbar mit", "Guthaben", "Ausgeglichen"
    std::uint32_t farbe;   // 255 red, 16711680 blue, 0 black (Windows colour values)
};
RestAnzeige rest_anzeige(double rest);

// The records of the selection: their positions in the file (from 1) and the sum.
struct BelastungAuswahl {
    std::vector<int> positionen;
    double summe = 0.0;
};
BelastungAuswahl belastung_auswahl(const std::vector<TZuza_satz>& saetze, const BelastungWahl& w);

// One row of the yearly overview.
struct JahresZeile {
    int jahr = 0;
    double quartal[4] = {0, 0, 0, 0};
    double prozent[4] = {0, 0, 0, 0};  // quarter sum against a quarter of the income, 0 when that is 0
    double gesamt = 0.0, zumutbar = 0.0, differenz = 0.0;
};
// One row per year from `von` to `bis` (at least one).
std::vector<JahresZeile> jahres_uebersicht(const std::vector<TZuza_satz>& saetze, int von, int bis, double einkommen,
                                           int prozent);

// Texts in fixed German formats: "1.234,50" ("%10.2n", no "-0,00"), "1.234,50 €" ("%10.2m"),
// "0,75 %".
QString belastung_zahl(double wert);
QString belastung_geld(double wert);
QString belastung_prozent(double wert);
