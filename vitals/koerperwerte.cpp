/*
 * Reads weight and temperature series from record files and turns them into comparison texts, BMI
 * classes, table rows and charts. Two kinds of reading exist: gewichte_lesen and
 * temperaturen_lesen give checked records for lists and comparisons, while the erster_letzter
 * functions pass over the file once and keep only the two ends and the count. The rest works on
 * values handed in and touches no file. Limits are tested by runs of ifs in which the last match
 * wins, so their order decides what a value on a limit gets.
 */
#include "vitals/koerperwerte.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/datum.h"
#include "storage/satz_datei.h"
#include "vitals/vitals_diagramme.h"
#include "vitals/vitals_texte.h"

namespace {

// A fixed German locale, built once, so lists show a decimal comma whatever the system is set to.
const QLocale& deutsch() {
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}


std::uint32_t farbe(std::int32_t f) { return static_cast<std::uint32_t>(f); }

}  // namespace

// Accepts both decimal marks: "72.5" is turned into "72,5" before it is read. The replacement
// works on a copy, so the caller's text stays unchanged.
std::optional<double> gewicht_lesen(const QString& text) { return dezimal_lesen(QString(text).replace(u'.', u',')); }

std::optional<std::vector<GewichtWert>> gewichte_lesen(const QString& pfad, int* anzahl) {
    return reihe_lesen<TGewicht_satz, GewichtWert>(pfad, anzahl, [](GewichtWert& w) {
        const auto d = datum_lesen(w.satz.datum.get().trimmed());
        const auto g = gewicht_lesen(w.satz.gewicht.get());
        // A record needs both a readable date and a readable weight; false reports it as unusable.
        if (!d || !g) return false;
        w.datum = *d;
        w.gewicht = *g;
        return true;
    });
}

std::optional<std::vector<TemperaturWert>> temperaturen_lesen(const QString& pfad, int* anzahl) {
    return reihe_lesen<TTemperatur_satz, TemperaturWert>(pfad, anzahl, [](TemperaturWert& w) {
        const auto d = datum_lesen(w.satz.datum.get().trimmed());
        // NaN and infinity are refused, because they would upset comparisons and charts.
        if (!d || !std::isfinite(w.satz.temperatur)) return false;
        w.datum = *d;
        w.grad = w.satz.temperatur;
        return true;
    });
}

// Looks at the weight alone, not at the date. Unreadable weights are skipped but still counted:
// 80, an empty text and 78.5 give first 80, last 78.5 and a count of 3.
ErsterLetzter gewicht_erster_letzter(const QString& pfad) {
    ErsterLetzter r;
    SatzDatei datei(pfad, static_cast<int>(sizeof(TGewicht_satz)));
    if (!datei.existiert()) return r;
    int n = 0;
    (void)datei.durchlaufen([&](int nr, const char* p) {
        n = nr;
        TGewicht_satz s;
        std::memcpy(&s, p, sizeof s);
        const auto g = gewicht_lesen(s.gewicht.get());
        if (!g) return true;  // this record only (an empty weight among them)
        if (!r.gelesen) r.erster = *g;
        r.gelesen = true;
        r.letzter = *g;
        return true;
    });
    r.anzahl = n;
    return r;
}

// Differs from the weight version: only record 1 can supply the first value, and only a positive
// temperature the last. 36.5, 37.2 and 0 give first 36.5, last 37.2 and a count of 3.
ErsterLetzter temperatur_erster_letzter(const QString& pfad) {
    ErsterLetzter r;
    SatzDatei datei(pfad, static_cast<int>(sizeof(TTemperatur_satz)));
    if (!datei.existiert()) return r;
    int n = 0;
    (void)datei.durchlaufen([&](int nr, const char* p) {
        n = nr;
        TTemperatur_satz s;
        std::memcpy(&s, p, sizeof s);
        if (!std::isfinite(s.temperatur)) return true;
        if (nr == 1) r.erster = s.temperatur;
        r.gelesen = true;
        if (s.temperatur > 0) r.letzter = s.temperatur;
        return true;
    });
    r.anzahl = n;
    return r;
}

QString gewicht_differenz(double d) {
    const double g = std::round(d * 10.0) / 10.0;
    QString t = QString::number(g, 'f', 1);
    // A small loss such as -0.04 rounds to negative zero, which would print with a minus sign.
    if (t == QStringLiteral("-0.0")) t = QStringLiteral("0.0");
    return t.rightJustified(3, u' ');
}

QString gewicht_ergebnis(double d, bool gelesen, bool aus_auswahl) {
    if (!gelesen) return {};
    // The choice uses the difference rounded to one place, so 0.04 counts as unchanged and no
    // sentence can report a gain of 0.0. A loss keeps its minus sign in the text.
    const double g = std::round(d * 10.0) / 10.0;
    const QString anfang = aus_auswahl ? QStringLiteral("Sie haben zum Anfangsgwicht ") : QStringLiteral("Sie hatten zuletzt ");
    if (g > 0) return anfang + gewicht_differenz(d) + QStringLiteral(" Kg zugenommen.");
    if (g < 0) return anfang + gewicht_differenz(d) + QStringLiteral(" Kg abgenommen.");
    return vitals_text::kGewichtGleich;
}

// Judges the exact difference, without the rounding of gewicht_ergebnis; 0.04 counts as a gain
// here. The first-weight case comes first because d then has no real base.
QString gewicht_tendenz(double d, bool erster_wert) {
    if (erster_wert) return QStringLiteral("Ihr erstes Gewicht.");
    if (d > 0) return QStringLiteral("Sie haben zum Anfangsgwicht zugenom");
    if (d < 0) return QStringLiteral("Sie haben zum Anfangsgwicht abgenom");
    return vitals_text::kGewichtGleich;
}

// Expects kilograms and metres: 80 and 1.80 give 80 / 3.24, about 24.69. A height of 0 or less
// gives 0 instead of a division by zero.
double bmi(double gewicht, double groesse) { return groesse > 0 ? gewicht / (groesse * groesse) : 0.0; }

QString bmi_text(double b) { return deutsch().toString(b, 'f', 2).trimmed(); }

// Later tests override earlier ones, so a limit from 25 up belongs to the higher class: 25 gives
// 2, 30 gives 3 and 40 gives 4, while 18.5 stays in 0.
int bmi_klasse(double b) {
    int k = 0;
    if (b <= 18.5) k = 0;
    if (b > 18.5 && b <= 25) k = 1;
    if (b >= 25) k = 2;
    if (b >= 30) k = 3;
    if (b >= 40) k = 4;
    return k;
}

QString bmi_klassen_text(int klasse) {
    static const char* const texte[5] = {"Sie haben Untergewicht.", "Sie haben Normalgewicht.",
                                         "Sie haben leichtes Übergewicht.", "Sie haben starkes Übergewicht.",
                                         "Sie haben extremes Übergewicht."};
    return QString::fromUtf8(texte[std::clamp(klasse, 0, 4)]);
}

// Not the same limits as bmi_klasse: 19 matches the first two tests and ends in 1, while 25, 30
// and 40 stay in the lower class, giving 1, 2 and 3.
int bmi_listen_klasse(double v) {
    int k = 0;
    if (v <= 19) k = 0;
    if (v >= 19 && v <= 25) k = 1;
    if (v > 25) k = 2;
    if (v > 30) k = 3;
    if (v > 40) k = 4;
    return k;
}

// Expects rising limits. With 60, 80 and 90, a value of 60 gives 1, 70 gives 0, 80 gives 2 and 95
// gives 3.
int grenz_band(double v, const std::int32_t grenzen[3]) {
    int band = 0;
    if (v <= grenzen[0]) band = 1;
    if (v >= grenzen[1]) band = 2;
    if (v >= grenzen[2]) band = 3;
    return band;
}

// Newest day first, but within a day in file order; the time of day is not compared. Temperatures
// below turn the order within a day round as well.
void gewichte_ordnen(std::vector<GewichtWert>& werte) {
    std::stable_sort(werte.begin(), werte.end(), [](const GewichtWert& a, const GewichtWert& b) {
        if (a.datum != b.datum) return a.datum > b.datum;
        return a.nr < b.nr;
    });
}

void temperaturen_ordnen(std::vector<TemperaturWert>& werte) {
    std::stable_sort(werte.begin(), werte.end(), [](const TemperaturWert& a, const TemperaturWert& b) {
        if (a.datum != b.datum) return a.datum > b.datum;
        return a.nr > b.nr;
    });
}

std::vector<QStringList> gewicht_zeilen(const std::vector<GewichtWert>& werte, double groesse, bool suche) {
    // The search trend: each hit against the next older hit (by position in the file).
    std::map<int, QString> tendenz;
    if (suche) {
        std::vector<const GewichtWert*> folge;
        for (const GewichtWert& w : werte) folge.push_back(&w);
        // Sorts pointers by record number, so the trend does not depend on the display order and
        // werte stays as it is. Hits 2, 5 and 9 with 80, 80 and 78 give no text, unchanged and
        // lost.
        std::sort(folge.begin(), folge.end(), [](const GewichtWert* a, const GewichtWert* b) { return a->nr < b->nr; });
        for (std::size_t i = 0; i < folge.size(); ++i) {
            const GewichtWert& w = *folge[i];
            if (i == 0) {
                if (w.nr == 1) tendenz[w.nr] = QStringLiteral("Ihr erstes Gewicht");
                continue;
            }
            const double alt = folge[i - 1]->gewicht;
            tendenz[w.nr] = w.gewicht == alt ? QStringLiteral("Ihr Gewicht ist gleichgeblieben")
                            : w.gewicht > alt ? QStringLiteral("Sie haben zugenommen")
                                              : QStringLiteral("Sie haben abgenommen");
        }
    }
    std::vector<QStringList> zeilen;
    for (const GewichtWert& w : werte) {
        const TGewicht_satz& s = w.satz;
        const QString gewicht = suche ? s.gewicht.get().rightJustified(10, u' ') + QStringLiteral(" Kg")
                                      : deutsch().toString(w.gewicht, 'f', 1) + QStringLiteral(" Kg");
        // tendenz[w.nr] creates an empty text for a hit without an entry, such as a first hit that
        // is not record 1.
        zeilen.push_back({QString::number(w.nr) + u' ', s.datum.get().trimmed(), s.uhrzeit.get().trimmed(), gewicht,
                          bmi_text(bmi(w.gewicht, groesse)), suche ? tendenz[w.nr] : s.tendenz.get().trimmed(),
                          s.bemerkung.get().leftJustified(40, u' ')});
    }
    return zeilen;
}

std::vector<QStringList> temperatur_zeilen(const std::vector<TemperaturWert>& werte) {
    std::vector<QStringList> zeilen;
    for (const TemperaturWert& w : werte) {
        const TTemperatur_satz& s = w.satz;
        zeilen.push_back({QString::number(w.nr), s.datum.get().trimmed(), s.uhrzeit.get().trimmed(),
                          deutsch().toString(w.grad, 'f', 1) + QStringLiteral(" Grad"), s.tendenz.get().trimmed(),
                          s.bemerkung.get().leftJustified(40, u' ')});
    }
    return zeilen;
}

Diagramm gewicht_listen_diagramm(const std::vector<GewichtWert>& datei_folge, const TStamm_satz& s,
                                 const TFarb_satz& f, bool suche) {
    return listen_diagramm(
        f, QStringLiteral("Gewichtseingaben."), QStringLiteral("Kg"), QStringLiteral("Gewicht"), s.diagramm_typ, suche,
        [&](DiagrammReihe& r) {
            for (auto it = datei_folge.rbegin(); it != datei_folge.rend(); ++it)
                r.punkte.push_back({it->gewicht, suche ? QString::number(it->nr) : it->satz.datum.get().trimmed(),
                                    farbe(f.diagramm_positiv_farbe)});
        });
}

Diagramm temperatur_listen_diagramm(const std::vector<TemperaturWert>& datei_folge, const TStamm_satz& s,
                                    const TFarb_satz& f) {
    return listen_diagramm(
        f, QStringLiteral("Temperaturwerte"), QStringLiteral("Grad"), QStringLiteral("Temperatur"), s.diagramm_typ,
        false, [&](DiagrammReihe& r) {
            // Keeps the given order and leaves out values of 0 or less; the label is the record
            // number, so gaps remain visible.
            for (const TemperaturWert& w : datei_folge)
                if (w.grad > 0) r.punkte.push_back({w.grad, QString::number(w.nr), farbe(f.diagramm_positiv_farbe)});
        });
}
