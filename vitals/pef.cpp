/*
 * Turns peak-flow texts into numbers and records, rates values against a reference and prepares
 * stored readings for the list and its chart. A symptom row consists of two texts that hand
 * changes to each other: spin_text runs regel_a, which calls overlay_text, which runs regel_b,
 * which calls spin_text again, until a side already holds the text. pef_lesen numbers the records
 * of a file, and pef_zellen and pef_listen_diagramm work on such numbered records. No state is
 * kept here between calls; a row's state lives in the caller's StufenZeile.
 */
#include "vitals/pef.h"

#include <algorithm>
#include <limits>

#include "storage/satz_datei.h"
#include "vitals/vitals_diagramme.h"

// Blanks and points are dropped wherever they stand, so "-1.200" gives -1200. The digits are then
// read by hand, one at a time.
std::optional<int> pef_ganzzahl(const QString& text) {
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' && c != u'.') t.append(c);
    if (t.isEmpty()) return std::nullopt;
    bool negativ = false;
    int i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        negativ = t[0] == u'-';
        i = 1;
    }
    // A sign without digits is no number.
    if (i >= t.size()) return std::nullopt;
    long long w = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        w = w * 10 + (c.unicode() - u'0');
        // Testing after each digit keeps w far inside long long however long the text is. The
        // limit applies to the amount before the sign, so the lowest result is -2147483647.
        if (w > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negativ ? -w : w);
}

// Reference 450 gives 4.5 and so the limits 360 and 225. Reference 0 puts both limits at 0; a
// value of 0 then rates Normal when loaded or listed, but Reduziert while typing.
PefGrenzen pef_grenzen(int referenz) {
    const double r = static_cast<double>(referenz) / 100.0;
    return {r * 80.0, r * 50.0};
}

// Differs from the other two ratings only exactly on the upper limit: with reference 450 the value
// 360 is Reduziert here and Normal in pef_zone_laden and pef_zone_tabelle. The value 225 is
// Reduziert in all three.
PefZone pef_zone_tippen(double wert, const PefGrenzen& g) {
    if (wert < g.g50) return PefZone::Niedrig;
    if (wert <= g.g80) return PefZone::Reduziert;
    return PefZone::Normal;
}

PefZone pef_zone_laden(double wert, const PefGrenzen& g) {
    if (wert < g.g50) return PefZone::Niedrig;
    if (wert < g.g80) return PefZone::Reduziert;
    return PefZone::Normal;
}

PefZone pef_zone_tabelle(double wert, const PefGrenzen& g) {
    if (wert >= g.g80) return PefZone::Normal;
    if (wert >= g.g50) return PefZone::Reduziert;
    return PefZone::Niedrig;
}

std::uint32_t pef_zonen_farbe(PefZone zone, const TStamm_satz& s) {
    // The index follows the order of bewertung_farbe: normal, reduced, low.
    const int i = zone == PefZone::Normal ? 0 : zone == PefZone::Reduziert ? 1 : 2;
    return static_cast<std::uint32_t>(s.bewertung_farbe[i]);
}

std::uint32_t pef_stufen_farbe(int stufe, const TStamm_satz& s) {
    // The clamp keeps the index inside the five colours: level 9 takes the colour of 4, level -1
    // that of 0.
    return static_cast<std::uint32_t>(s.pef_symptom_farbe[std::clamp(stufe, 0, 4)]);
}

std::optional<int> stufe_aus_text(const QString& text) {
    if (text == QStringLiteral("0")) return 0;
    if (text == QStringLiteral("1")) return 1;
    if (text == QStringLiteral("2")) return 2;
    if (text == QStringLiteral("3")) return 3;
    // Reached only when the exact matches fail. "5" gives level 4, and so does a text of letters,
    // because letters sort after "4"; an empty text and "-1" sort before it and give none.
    if (QString::compare(text, QStringLiteral("4"), Qt::CaseSensitive) >= 0) return 4;
    return std::nullopt;
}

std::optional<int> stufe_aus_zahl(int zahl) {
    if (zahl < 0) return std::nullopt;
    return std::min(zahl, 4);
}

namespace {
// The exchange ends when a side is given the text it holds; the depth is a guard only.
constexpr int kTiefe = 16;

void regel_a(StufenZeile& z, const StufenRegeln& r, int tiefe);
void regel_b(StufenZeile& z, const StufenRegeln& r, int tiefe);

// Example with both sides at "0" and maximum 4: setting "3" stores it in the spin box, regel_a
// gives "3" to the overlay, regel_b hands "3" back, and the comparison below ends the exchange. A
// text that is no number is stored as it is, so a field may be empty while it is edited.
void spin_text(StufenZeile& z, const QString& text, const StufenRegeln& r, int tiefe) {
    QString neu = text;
    if (const auto n = pef_ganzzahl(text)) neu = QString::number(std::clamp(*n, 0, z.maximum));
    // The clamped text is compared, not the one passed in: "9" in a box that holds "4" with
    // maximum 4 changes nothing and runs no rule.
    if (neu == z.spin || tiefe > kTiefe) return;
    z.spin = neu;
    regel_a(z, r, tiefe + 1);
}

void overlay_text(StufenZeile& z, const QString& text, const StufenRegeln& r, int tiefe) {
    if (text == z.overlay || tiefe > kTiefe) return;
    z.overlay = text;
    regel_b(z, r, tiefe + 1);
}

// Rule A: the spin box's text changed.
void regel_a(StufenZeile& z, const StufenRegeln& r, int tiefe) {
    // Independent of the switch. Row 1 shows its level 0 on the overlay, the other rows on the
    // spin box.
    if (r.eintrag && z.spin == QStringLiteral("0")) {
        if (z.zeile == 1) z.overlay_farbe = 0;
        else z.spin_farbe = 0;
    }
    if (r.schalter)
        if (const auto st = stufe_aus_text(z.spin)) z.overlay_farbe = *st;
    overlay_text(z, z.spin, r, tiefe);
}

// Rule B: the overlay's text changed; a text that is no whole number ends it.
void regel_b(StufenZeile& z, const StufenRegeln& r, int tiefe) {
    const QString t = z.overlay.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) return;
    if (r.schalter)
        if (const auto st = stufe_aus_zahl(n)) z.overlay_farbe = *st;
    // An overlay text "7" becomes "4" here, and the nested rule has already given "4" to the spin
    // box on return. The next line therefore reads z.overlay afresh and finds nothing left to
    // change; handing on n instead would bring the 7 back.
    if (n > 4) overlay_text(z, QStringLiteral("4"), r, tiefe);
    spin_text(z, z.overlay, r, tiefe);
}
}  // namespace

void spin_setzen(StufenZeile& z, const QString& text, const StufenRegeln& r) { spin_text(z, text, r, 0); }
void overlay_setzen(StufenZeile& z, const QString& text, const StufenRegeln& r) { overlay_text(z, text, r, 0); }

void stufe_taste_los(StufenZeile& z, const StufenRegeln& r) {
    if (!r.eintrag || z.zeile > 4) return;
    // Has to come before the painting: an emptied field is then read as 0 and painted as level 0
    // instead of being skipped.
    if (z.spin.trimmed().isEmpty()) spin_setzen(z, QStringLiteral("0"), r);
    if (r.schalter)
        if (const auto n = pef_ganzzahl(z.spin))
            if (const auto st = stufe_aus_zahl(*n)) z.spin_farbe = *st;
}

// Rows 1 and 2 are painted on the overlay, rows 3 and 4 on the spin box; row 5 only takes the
// value.
void stufe_laden(StufenZeile& z, int wert, const StufenRegeln& r) {
    spin_setzen(z, QString::number(wert), r);
    // Read back from the spin box, so the level is that of the clamped value: a stored 9 with
    // maximum 4 is painted as 4.
    const auto n = pef_ganzzahl(z.spin);
    if (z.zeile <= 2) {
        // Needed when the spin box held "0" before loading: its rule does not run then, and the
        // overlay would keep its old text. The explicit painting below covers the same case for
        // the colour.
        if (z.spin == QStringLiteral("0")) overlay_setzen(z, QStringLiteral("0"), r);
        if (r.schalter && n)
            if (const auto st = stufe_aus_zahl(*n)) z.overlay_farbe = *st;
    } else if (z.zeile <= 4) {
        if (z.spin.trimmed().isEmpty()) spin_setzen(z, QStringLiteral("0"), r);
        if (r.schalter && n)
            if (const auto st = stufe_aus_zahl(*n)) z.spin_farbe = *st;
    }
}

int stufe_wert(const StufenZeile& z) { return std::clamp(pef_ganzzahl(z.spin).value_or(0), 0, z.maximum); }

TPef_satz pef_satz_bauen(const PefFelder& f) {
    TPef_satz s{};
    // Only unreadable text turns into 0; a readable number is passed on without a range check, so
    // limits have to be applied before the texts get here.
    const auto zahl = [](const QString& t) { return pef_ganzzahl(t).value_or(0); };
    s.pef_vor = zahl(f.pef_vor);
    s.pef_nach = zahl(f.pef_nach);
    s.auswurf = zahl(f.stufen[0]);
    s.husten = zahl(f.stufen[1]);
    s.atemnot = zahl(f.stufen[2]);
    s.anstrengung = zahl(f.stufen[3]);
    s.spruehstoesse = zahl(f.stufen[4]);
    s.referenz_vor = zahl(f.referenz_vor);
    s.referenz_nach = zahl(f.referenz_nach);
    s.datum.set(f.datum.left(20));
    s.tageszeit.set(f.tageszeit.left(20));
    s.uhrzeit.set(f.uhrzeit.left(20));
    s.bemerkung.memo_setzen(f.bemerkung.left(255));
    return s;
}

std::optional<std::vector<PefWert>> pef_lesen(const QString& pfad, int* anzahl) {
    TypDatei<TPef_satz> datei(pfad);
    // A missing file gives nullopt, a file without records an empty list; the count is 0 in both
    // cases.
    if (!datei.existiert()) {
        if (anzahl) *anzahl = 0;
        return std::nullopt;
    }
    const std::vector<TPef_satz> saetze = datei.alle();
    if (anzahl) *anzahl = static_cast<int>(saetze.size());
    std::vector<PefWert> werte;
    werte.reserve(saetze.size());
    // nr is the file position, so a row still names its record after the list is filtered or
    // reversed.
    for (std::size_t i = 0; i < saetze.size(); ++i) werte.push_back({static_cast<int>(i) + 1, saetze[i]});
    return werte;
}

std::pair<int, int> pef_letzte_referenzen(const QString& pfad) {
    const auto werte = pef_lesen(pfad);
    if (!werte || werte->empty()) return {0, 0};
    return {werte->back().satz.referenz_vor, werte->back().satz.referenz_nach};
}

QStringList pef_zellen(const PefWert& w, bool suche) {
    const TPef_satz& s = w.satz;
    // Right-aligned to five places: 420 becomes "  420". Columns 4 to 6 keep this padding, columns
    // 7 to 10 are trimmed.
    const auto z5 = [](int v) { return QStringLiteral("%1").arg(v, 5); };
    QString bemerkung = s.bemerkung.get();
    const int breite = suche ? 255 : 60;
    // Short remarks are filled up with blanks; longer ones are not cut.
    if (bemerkung.size() < breite) bemerkung = bemerkung.leftJustified(breite, u' ');
    return {QString::number(w.nr) + u' ',
            s.datum.get().trimmed(),
            s.tageszeit.get().trimmed(),
            s.uhrzeit.get().trimmed(),
            z5(s.pef_vor),
            z5(s.pef_nach),
            z5(s.auswurf),
            z5(s.husten).trimmed(),
            z5(s.atemnot).trimmed(),
            z5(s.anstrengung).trimmed(),
            z5(s.spruehstoesse).trimmed(),
            bemerkung};
}

Diagramm pef_listen_diagramm(const std::vector<PefWert>& werte, const TStamm_satz& s, const TFarb_satz& f,
                             bool suche) {
    return listen_diagramm(
        f, QStringLiteral("PEF-Werte."), QStringLiteral("Ltr. / Min."), QStringLiteral("PEF-Werte"), s.diagramm_typ,
        suche, [&](DiagrammReihe& r) {
            // Each record adds two neighbouring points, before and after, each coloured by its own
            // reference. Cutting the label to 23 leaves 20 characters for the date behind "vM " or
            // "nM ".
            for (const PefWert& w : werte) {
                const QString datum = w.satz.datum.get().trimmed();
                const QString vm = suche ? QString::number(w.nr) : (QStringLiteral("vM ") + datum).left(23);
                const QString nm = suche ? QString::number(w.nr) : (QStringLiteral("nM ") + datum).left(23);
                r.punkte.push_back({double(w.satz.pef_vor), vm, pef_farbe(w.satz.pef_vor, w.satz.referenz_vor, s)});
                r.punkte.push_back({double(w.satz.pef_nach), nm, pef_farbe(w.satz.pef_nach, w.satz.referenz_nach, s)});
            }
        });
}
