#pragma once
// Peak flow without widgets: whole-number texts, the zones of a value against its reference,
// the level colours of the five symptom rows and the exchange between a level's spin box and
// the edit laid over it, the record built from the entry's texts, the readings of a series,
// the list's cells and its chart.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/diagramm.h"
#include "storage/satz/farb_satz.h"
#include "storage/satz/pef_satz.h"
#include "storage/satz/stamm_satz.h"

// A whole number typed or shown in a field: blanks and group points are ignored ("1.000" is
// 1000), a leading minus sign is kept; nullopt for an empty text, any other character or a
// number beyond 32 bits. Never throws.
std::optional<int> pef_ganzzahl(const QString& text);

// The two limits of a reference: 80 % and 50 % of it, the division first.
struct PefGrenzen {
    double g80 = 0.0, g50 = 0.0;
};
PefGrenzen pef_grenzen(int referenz);

enum class PefZone { Normal, Reduziert, Niedrig };
// While typing: at or below 80 % reduced, below 50 % low.
PefZone pef_zone_tippen(double wert, const PefGrenzen& g);
// When the editor loads a record: below 80 % reduced, below 50 % low.
PefZone pef_zone_laden(double wert, const PefGrenzen& g);
// The list's cells: 80 % and more normal, from 50 % to below 80 % reduced, below 50 % low.
PefZone pef_zone_tabelle(double wert, const PefGrenzen& g);
// The colour of a zone (master data 1256, 1260, 1264).
std::uint32_t pef_zonen_farbe(PefZone zone, const TStamm_satz& s);
// The colour of a symptom level 0..4 (master data 1236 … 1252).
std::uint32_t pef_stufen_farbe(int stufe, const TStamm_satz& s);

// Level of a spin box's text: "0" to "3", and any text that sorts at or after "4" in
// character order level 4 ("10" sorts before "4": none); nullopt otherwise.
std::optional<int> stufe_aus_text(const QString& text);
// Level of a number: 0 to 3, 4 for 4 and more; nullopt for a negative number.
std::optional<int> stufe_aus_zahl(int zahl);

// One symptom row: the spin box holding the value that is stored and the edit laid over it
// showing the value in its level's colour. Each side hands its text to the other.
struct StufenZeile {
    int zeile = 1;    // 1 Auswurf, 2 Husten, 3 Atemnot, 4 Anstrengung, 5 Zus. Sprühstöße
    int maximum = 4;  // the spin box's upper limit (10 in row 5)
    QString spin = QStringLiteral("0");
    QString overlay = QStringLiteral("0");
    std::optional<int> spin_farbe, overlay_farbe;  // level last painted; nullopt: never
};

// What the dialog is: the entry paints a spin box that reaches "0" even with the switch off
// and empties-to-"0" on key release; the editor does neither.
struct StufenRegeln {
    bool eintrag = true;
    bool schalter = false;  // peak-flow rating on (master data 1228 = 1)
};

// Setting a side's text runs its rule when the text changes (rule A for the spin box, rule B
// for the overlay); setting the text a side holds already changes nothing. The spin box
// keeps whole numbers within 0 and its maximum.
void spin_setzen(StufenZeile& z, const QString& text, const StufenRegeln& r);
void overlay_setzen(StufenZeile& z, const QString& text, const StufenRegeln& r);
// Rule C, key release in a spin box of the entry's rows 1 to 4: an empty text becomes "0";
// with the switch on the spin box is painted by its number.
void stufe_taste_los(StufenZeile& z, const StufenRegeln& r);
// The editor loading a stored level.
void stufe_laden(StufenZeile& z, int wert, const StufenRegeln& r);
// The value stored for the row: the spin box's number, 0 when its text holds none.
int stufe_wert(const StufenZeile& z);

// The entry's and the editor's texts.
struct PefFelder {
    QString datum, tageszeit, uhrzeit;
    QString pef_vor, pef_nach, referenz_vor, referenz_nach;
    QString stufen[5];  // Auswurf, Husten, Atemnot, Anstrengung, Zus. Sprühstöße
    QString bemerkung;
};
// The record of the texts, built from zeros: a number field that is empty or no number
// stores 0; texts are cut to their capacity.
TPef_satz pef_satz_bauen(const PefFelder& f);

struct PefWert {
    int nr = 0;  // position in the file, from 1
    TPef_satz satz{};
};
// Every record of the file in file order; nullopt when the file is missing. `anzahl`
// receives the file's record count.
std::optional<std::vector<PefWert>> pef_lesen(const QString& pfad, int* anzahl = nullptr);
// The references of the file's last record (before, after); 0 and 0 without a record.
std::pair<int, int> pef_letzte_referenzen(const QString& pfad);

// The cells of one list row (columns 0 to 11). The period search pads the remark to 255.
QStringList pef_zellen(const PefWert& w, bool suche);
// The list's chart; `werte` in file order. The full list puts both values into the series of
// the chart kind (1380), labelled "vM " / "nM " and the date; the period search puts them
// into the series of that kind as well, labelled with the record's position.
Diagramm pef_listen_diagramm(const std::vector<PefWert>& werte, const TStamm_satz& s, const TFarb_satz& f, bool suche);
