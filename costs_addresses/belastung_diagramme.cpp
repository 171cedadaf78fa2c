/*
 * Sums co-payment records into the points of a single chart series. A record counts only if
 * zuza_datum yields a date whose year fits; its amount then goes to a quarter, a month or a name,
 * and the lambda punkt appends one point per group. A closing point holds the sum of the groups
 * drawn. Nothing is kept between calls: the result depends on the records, the two year texts, the
 * master data and the colour record passed in.
 */
#include "costs_addresses/belastung_diagramme.h"

#include <QStringList>

#include "costs_addresses/belastung.h"
#include "vitals/vitals_diagramme.h"

QString zuza_diagramm_fenstertitel(int art) {
    switch (art) {
        case kQuartale: return QStringLiteral("Summen je Quartal & Gesamt");
        case kMonate: return QStringLiteral("Monatliche Ausgaben");
        case kFamilie: return QStringLiteral("Berechnung nach Familienmitgliedern");
        case kRubriken: return QStringLiteral("Berechnung nach Rubriken");
        default: return {};
    }
}

namespace {

// Text that is not a whole number gives 0, which then serves as the year to match.
int jahr_aus(const QString& t) { return t.trimmed().toInt(); }

// The names of one year in order of first appearance: neither empty nor a single blank.
QStringList namen_des_jahres(const std::vector<TZuza_satz>& saetze, int jahr, bool patient) {
    QStringList r;
    for (const TZuza_satz& s : saetze) {
        const auto d = zuza_datum(s);
        if (!d || d->year() != jahr) continue;
        const QString n = patient ? s.patient.get() : s.fachrichtung.get();
        // The exact comparison here has to stay the same as the one in the summing loop of
        // zuza_diagramm. A record with an empty or single-blank name gets no bar, so its amount is
        // missing from "Gesamt" too.
        if (n.isEmpty() || n == QStringLiteral(" ") || r.contains(n)) continue;
        r << n;
    }
    return r;
}

}  // namespace

Diagramm zuza_diagramm(const std::vector<TZuza_satz>& saetze, int art, const QString& von_text,
                       const QString& bis_text, const TStamm_satz& s, const TFarb_satz& f) {
    Diagramm d = diagramm_grundlage(f, s.diagramm_stil);
    const QString waehrung = s.waehrungsbezeichnung.get().trimmed();
    d.werte_einheit = waehrung;
    const auto farbe = static_cast<std::uint32_t>(f.diagramm_positiv_farbe);
    DiagrammReihe r;
    // Only the specialty chart uses Balken and leaves the unit of the series empty; the currency
    // still stands in werte_einheit.
    r.art = art == kRubriken ? DiagrammArt::Balken : DiagrammArt::Saeulen;
    r.einheit = art == kRubriken ? QString() : waehrung;
    auto punkt = [&](double wert, const QString& name) { r.punkte.push_back({wert, name, farbe}); };
    const int jahr = jahr_aus(von_text);

    switch (art) {
        case kQuartale: {
            r.name = QStringLiteral("Quartale");
            double q[4] = {0, 0, 0, 0};
            // Every year of the range; the first also when the last lies before it.
            const int letztes = std::max(jahr, jahr_aus(bis_text));
            for (const TZuza_satz& z : saetze) {
                const auto dt = zuza_datum(z);
                // With 2022 to 2020, letztes becomes 2022 and only 2022 is summed; with 2021 to
                // 2022 both years count.
                if (!dt || dt->year() < jahr || dt->year() > letztes) continue;
                // Integer division maps months to indexes 0 to 3: March gives 2 / 3 = 0, April 3 /
                // 3 = 1, December 11 / 3 = 3. The same quarter of several years shares one bar, so
                // 10 in January 2021 and 5 in February 2022 make 15.
                q[(dt->month() - 1) / 3] += z.betrag;
            }
            for (int i = 0; i < 4; ++i) punkt(q[i], QStringLiteral("Quartal%1").arg(i + 1));
            punkt(q[0] + q[1] + q[2] + q[3], QStringLiteral("Gesamt"));
            d.titel = QStringLiteral("Summen je Quartal & Gesamtjahr");
            d.fuss = QStringLiteral("Zeitraum von ") + von_text + QStringLiteral(" bis ") + bis_text;
            break;
        }
        case kMonate: {
            r.name = QStringLiteral("Monate");
            double m[12] = {};
            for (const TZuza_satz& z : saetze) {
                const auto dt = zuza_datum(z);
                if (!dt || dt->year() != jahr) continue;
                m[dt->month() - 1] += z.betrag;
            }
            const char* const namen[12] = {"Jan", "Feb",  "März", "April", "Mai", "Juni",
                                           "Juli", "Aug", "Sep",  "Okt",   "Nov", "Dez"};
            double gesamt = 0;
            for (int i = 0; i < 12; ++i) {
                punkt(m[i], QString::fromUtf8(namen[i]));
                gesamt += m[i];
            }
            // The caption is cut to "Ges", as short as the month names beside it.
            punkt(gesamt, QStringLiteral("Gesamt").left(3));
            d.titel = QStringLiteral("Auflistung nach Monat & Gesamtjahr");
            d.fuss = QStringLiteral("Zeitraum Jahr ") + von_text;
            break;
        }
        case kFamilie:
        case kRubriken: {
            const bool patient = art == kFamilie;
            r.name = patient ? QStringLiteral("Familienmitglieder") : QStringLiteral("Rubriken");
            double gesamt = 0;
            // One pass over all records per name. Each name came from a record of this year, so
            // every bar has at least one record behind it, and no record is counted in two bars.
            for (const QString& name : namen_des_jahres(saetze, jahr, patient)) {
                double summe = 0;
                for (const TZuza_satz& z : saetze) {
                    const auto dt = zuza_datum(z);
                    if (!dt || dt->year() != jahr) continue;
                    if ((patient ? z.patient.get() : z.fachrichtung.get()) == name) summe += z.betrag;
                }
                punkt(summe, name);
                gesamt += summe;
            }
            punkt(gesamt, QStringLiteral("Gesamt"));
            d.titel = patient ? QStringLiteral("Auflistung nach Familienangehörigen und Gesamtjahr")
                              : QStringLiteral("Auflistung nach Rubriken und Gesamtjahr");
            d.fuss = QStringLiteral("Zeitraum Jahr ") + von_text;
            break;
        }
        // An unknown kind returns the basic chart with its unit but without series, title or
        // footer.
        default: return d;
    }
    d.achse_werte_titel.clear();
    d.reihen.push_back(r);
    return d;
}
