#pragma once
// The co-payment book's rows, search and record building, without widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "storage/satz/zuza_satz.h"

// The search settings of one run (zuza_suchfeld, such_begriff, zuza_exakt, the quarter).
struct ZuzSuche {
    int feld = 1;      // 1 Rubrik, 2 Praxis, 3 Patient, 4 Anlass, 5 Kosten für, 6 Jahr, 7 Quartal
    QString begriff;
    bool exakt = false;  // whole field; the text fields 1 to 5 only
    int quartal = 1;
};

// The form in which texts are compared: every character upper-cased on its own ("müller"
// and "MÜLLER" meet, "ß" stays), then characters up to the blank removed at both ends.
QString zuz_vergleichs_form(const QString& text);
// Text of the field that search field 1..5 compares; empty for the others.
QString zuz_such_feld(const TZuza_satz& s, int feld);
// A hit of the search. A record whose date is no date lies in no year and no quarter.
bool zuz_gefunden(const TZuza_satz& s, const ZuzSuche& suche);

// The money text of an amount: "12,50 €".
QString zuz_geld(double betrag);
// The ten cells of a record's row: number, date, quarter ("4/2023", empty without a date),
// patient, amount, cost kind, practice, specialty, occasion, remark. The search's rows show
// the amount left-aligned.
QStringList zuz_zellen(const TZuza_satz& s, int nr, bool suche);

// An amount as typed: blanks removed, German decimal comma (thousands points allowed).
// nullopt when the rest is empty or no amount.
std::optional<double> zuz_betrag_lesen(const QString& text);
// The shortest text of an amount with the decimal comma ("12,5", "3").
QString zuz_betrag_kurz(double betrag);

// The fields of a co-payment as the entry and the editor hold them.
struct ZuzFelder {
    QString fachrichtung, arzt_apotheke, patient, anlass, kosten_fuer, datum, bemerkung;
    double betrag = 0.0;
};
// A record from the fields, each cut to its capacity, over `basis` (a new record: all zero;
// a change: the record it replaces, so bytes this program does not use stay). The reserved
// texts at 155, 186 and 217 are emptied and the bytes 316 to 331 zeroed.
TZuza_satz zuz_satz_bauen(const ZuzFelder& f, const TZuza_satz& basis = TZuza_satz{});
ZuzFelder zuz_felder(const TZuza_satz& s);
