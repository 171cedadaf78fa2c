/*
 * Selects co-payment records by term and period, adds them up and sets the sums against a share of
 * the income. Dates are read through zuza_datum, and a record without a readable date drops out of
 * the year span, the selection and the overview. The functions take records and selection as
 * arguments and hand back values; only belastung_saetze and belastung_wahl_aus_globalen fetch
 * state from outside.
 */
#include "costs_addresses/belastung.h"

#include <algorithm>
#include <cmath>

#include "costs_addresses/wahl_globale.h"
#include "platform/datum.h"
#include "platform/short_string.h"
#include "storage/globale.h"
#include "storage/zuzahlung.h"

std::vector<TZuza_satz> belastung_saetze() { return zuz_saetze_lesen(); }

std::optional<QDate> zuza_datum(const TZuza_satz& s) {
    if (s.datum.len() == 0) return std::nullopt;
    return datum_lesen(s.datum.get());
}

BelastungJahre belastung_jahre(const std::vector<TZuza_satz>& saetze) {
    BelastungJahre j;
    for (const TZuza_satz& s : saetze) {
        const auto d = zuza_datum(s);
        if (!d) continue;
        const int y = d->year();
        // The first dated record sets both ends; starting from the initial 0 would keep the
        // minimum at 0 for good.
        if (!j.vorhanden()) {
            j.von = j.bis = y;
        } else {
            j.von = std::min(j.von, y);
            j.bis = std::max(j.bis, y);
        }
    }
    return j;
}

namespace {
// Kind 3 is missing because both callers deal with the patient field before they ask here.
const ShortString<30>* feld30(const TZuza_satz& s, int art) {
    switch (art) {
        case 1: return &s.fachrichtung;
        case 2: return &s.arzt_apotheke;
        case 4: return &s.anlass;
        case 5: return &s.kosten_fuer;
        default: return nullptr;
    }
}

QByteArray feld_bytes(const TZuza_satz& s, int art) {
    if (art == 3) return s.patient.bytes();
    const ShortString<30>* f = feld30(s, art);
    return f ? f->bytes() : QByteArray();
}
}  // namespace

QString zuza_feld(const TZuza_satz& s, int art) {
    if (art == 3) return s.patient.get();
    const ShortString<30>* f = feld30(s, art);
    return f ? f->get() : QString();
}

QStringList belastung_werte(const std::vector<TZuza_satz>& saetze, int feld) {
    QStringList r;
    for (const TZuza_satz& s : saetze) {
        const QString t = zuza_feld(s, feld);
        // Trimming only decides whether a value is blank. The text is kept as stored, so "Praxis"
        // and "Praxis " are two values, which suits the byte comparison in
        // belastung_begriff_trifft.
        if (!t.trimmed().isEmpty() && !r.contains(t)) r << t;
    }
    return r;
}

BelastungWahl belastung_wahl_aus_globalen() {
    BelastungWahl w;
    wahl_aus_globalen_lesen(w);
    w.jahr_von_text = jahr_von_text;
    w.jahr_bis_text = jahr_bis_text;
    w.quartal_von_text = quartal_von_text;
    w.quartal_bis_text = quartal_bis_text;
    // The report header picks its period text by these two counts, while such_art steers the
    // selection and the limit.
    w.jahr_anzahl = jahr_anzahl;
    w.quartal_anzahl = quartal_anzahl;
    return w;
}

bool belastung_begriff_trifft(const TZuza_satz& s, const BelastungWahl& w) {
    if (w.art == 6) return true;
    // Comes before the test for an empty term, so an unknown kind matches nothing even without a
    // term.
    if (w.art < 1 || w.art > 5) return false;
    if (w.begriff.isEmpty()) return true;
    // The term is encoded as the field is stored, so upper and lower case and trailing blanks
    // count.
    return feld_bytes(s, w.art) == cp1252::encode(w.begriff);
}

bool belastung_im_zeitraum(const TZuza_satz& s, const BelastungWahl& w) {
    const auto d = zuza_datum(s);
    if (!d) return false;
    const int y = d->year();
    // Whole-number division gives the quarter: May is (5 - 1) / 3 + 1 = 2, December (12 - 1) / 3 +
    // 1 = 4.
    const int q = (d->month() - 1) / 3 + 1;
    switch (w.such_art) {
        case 0: return true;
        case 1: return w.jahr_von <= y && y <= w.jahr_bis;
        case 2: return w.quartal_von <= q && q <= w.quartal_bis && y == w.jahr_bis;
        default: return false;
    }
}

double jahres_grenze(double einkommen, int prozent) {
    // Written as a negation so that a value that is not a number also gives 0.
    if (!(einkommen > 0)) return 0.0;
    return einkommen / 100.0 * prozent;
}

double zeitraum_grenze(double einkommen, int prozent, const BelastungWahl& w) {
    if (!(einkommen > 0)) return 0.0;
    if (w.such_art == 1) {
        // Both ends count. With an income of 30000 and 2 percent, 2021 to 2023 gives n = 3 and a
        // limit of 1800.
        const int n = w.jahr_bis - w.jahr_von + 1;
        return ((n * einkommen) / 100.0) * prozent;
    }
    if (w.such_art == 2) {
        // Quarters 2 to 3 give n = 2; with 30000 and 2 percent that is 7500 * 2 / 100 * 2 = 300.
        const int n = w.quartal_bis - w.quartal_von + 1;
        return ((einkommen / 4.0 * n) / 100.0) * prozent;
    }
    return 0.0;
}

RestAnzeige rest_anzeige(double rest) {
    if (rest < 0) return {QStringLiteral("Noch belastbar mit"), 255u};
    if (rest > 0) return {QStringLiteral("Guthaben"), 16711680u};
    return {QStringLiteral("Ausgeglichen"), 0u};
}

BelastungAuswahl belastung_auswahl(const std::vector<TZuza_satz>& saetze, const BelastungWahl& w) {
    BelastungAuswahl a;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        if (!belastung_trifft(saetze[i], w)) continue;
        a.positionen.push_back(static_cast<int>(i) + 1);
        a.summe += saetze[i].betrag;
    }
    return a;
}

std::vector<JahresZeile> jahres_uebersicht(const std::vector<TZuza_satz>& saetze, int von, int bis, double einkommen,
                                           int prozent) {
    std::vector<JahresZeile> r;
    const double viertel = einkommen > 0 ? einkommen / 4.0 : 0.0;
    // Keeps at least one row when `bis` lies before `von`: 2022 to 2020 gives the row 2022 alone.
    const int letztes = std::max(von, bis);
    for (int y = von; y <= letztes; ++y) r.push_back(JahresZeile{.jahr = y});
    // One pass: each record's date is read once and its amount added to its year's quarter
    // (in file order, as a pass per year adds them).
    for (const TZuza_satz& s : saetze) {
        const auto d = zuza_datum(s);
        // The range test must come first, since the year minus `von` is used as an index into the
        // rows.
        if (!d || d->year() < von || d->year() > letztes) continue;
        r[static_cast<std::size_t>(d->year() - von)].quartal[(d->month() - 1) / 3] += s.betrag;
    }
    for (JahresZeile& z : r) {
        for (int q = 0; q < 4; ++q) {
            // With an income of 30000 a quarter of it is 7500, so a quarter sum of 75 gives 1
            // percent. The tests keep the division away from 0.
            z.prozent[q] = z.quartal[q] > 0 && viertel > 0 ? z.quartal[q] / viertel * 100.0 : 0.0;
            z.gesamt += z.quartal[q];
        }
        z.zumutbar = jahres_grenze(einkommen, prozent);
        z.differenz = z.gesamt - z.zumutbar;
    }
    return r;
}

QString belastung_zahl(double wert) {
    // Rounded first, so a value that shows as zero has no sign.
    double gerundet = std::round(wert * 100.0) / 100.0;
    // Minus zero compares equal to zero, so this replaces it: -0.004 rounds to -0.0 and leaves
    // here as 0.0.
    if (gerundet == 0.0) gerundet = 0.0;
    return betrag_text(gerundet, 2);
}

QString belastung_geld(double wert) { return belastung_zahl(wert) + QStringLiteral(" €"); }

QString belastung_prozent(double wert) { return belastung_zahl(wert) + QStringLiteral(" %"); }
