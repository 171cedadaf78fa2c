/*
 * Turns vital-sign readings and health-book records into chart descriptions: titles, colours,
 * fonts and a series of labelled points. The list charts get their readings from memory, while the
 * period charts read a file on each call and keep the records whose date passes
 * im_diagramm_zeitraum. A period chart starts with rahmen, which sets look and titles, then
 * gathers points and the count treffer, and ends with fertig, which attaches the series. A chart
 * kind outside 0 to 2 gives a chart without a series, though treffer is still counted.
 */
#include "vitals/vitals_diagramme.h"

#include <QStringList>
#include <cstring>

#include "platform/datum.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/pef_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "storage/satz_datei.h"
#include "vitals/koerperwerte.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/vitals_texte.h"

namespace {
// The records hold colours as signed 32-bit numbers; the cast keeps the bit pattern, so -1 becomes
// 0xFFFFFFFF.
std::uint32_t farbe(std::int32_t w) { return static_cast<std::uint32_t>(w); }
}  // namespace

Diagramm diagramm_grundlage(const TFarb_satz& f, std::optional<int> ansicht) {
    Diagramm d;
    d.titel_schrift = f.diagramm_titel_schrift.get();
    d.titel_groesse = f.diagramm_titel_schriftgroesse;
    d.titel_farbe = farbe(f.diagramm_titel_schriftfarbe);
    d.panel_farbe = farbe(f.diagramm_rahmen_farbe);
    d.hintergrund_farbe = farbe(f.diagramm_rueckwand_farbe);
    d.wand_links_farbe = farbe(f.diagramm_linke_wand_farbe);
    d.boden_farbe = farbe(f.diagramm_boden_farbe);
    d.achsen_titel_farbe = farbe(f.diagramm_achsen_schriftfarbe);
    d.achsen_schrift = f.diagramm_achsen_schrift.get();
    d.achsen_groesse = f.diagramm_achsen_schriftgroesse;
    d.legende = false;
    // Without a view setting drei_d keeps the default of Diagramm, so a caller that needs a fixed
    // look must set it afterwards, as listen_diagramm does.
    if (ansicht) d.drei_d = *ansicht == 0;
    return d;
}

std::optional<DiagrammArt> diagramm_art_von(int typ) {
    switch (typ) {
        case 0: return DiagrammArt::Saeulen;
        case 1: return DiagrammArt::Balken;
        case 2: return DiagrammArt::Linie;
        default: return std::nullopt;
    }
}

Diagramm listen_diagramm(const TFarb_satz& f, const QString& titel, const QString& achse, const QString& reihe, int typ,
                         bool suche, const std::function<void(DiagrammReihe&)>& punkte) {
    Diagramm d = diagramm_grundlage(f);
    d.drei_d = true;  // the list charts keep their three-dimensional design
    d.titel = titel;
    d.achse_werte_titel = achse;
    // The search is tested first, so during a search even an unknown typ still gets a series.
    const auto art = suche ? std::optional<DiagrammArt>(DiagrammArt::Balken) : diagramm_art_von(typ);
    if (!art) return d;
    DiagrammReihe r;
    r.name = reihe;
    r.art = *art;
    // The callback runs here, before the series is copied into the chart, so lambdas may capture
    // the caller's locals by reference. It is not called when the chart kind is unknown.
    punkte(r);
    d.reihen.push_back(r);
    return d;
}

Diagramm blutdruck_listen_diagramm(const std::vector<BlutdruckWert>& werte, const TStamm_satz& s,
                                   const TFarb_satz& f, bool suche) {
    return listen_diagramm(
        f, QStringLiteral("Blutdruckwerte."), QStringLiteral("mm Hg"), QStringLiteral("Blutdruck"), s.diagramm_typ,
        suche, [&](DiagrammReihe& r) {
            for (const BlutdruckWert& w : werte) {
                const QString label = suche ? QString::number(w.nr) : w.satz.datum.get().trimmed();
                // Each reading gives two neighbouring points under one label, the upper value
                // first; the colour tells them apart. A reading of 120 over 80 becomes 120 in the
                // positive colour, then 80 in the negative one.
                r.punkte.push_back({w.oben, label, farbe(f.diagramm_positiv_farbe)});
                r.punkte.push_back({w.unten, label, farbe(f.diagramm_negativ_farbe)});
            }
        });
}

Diagramm blutzucker_listen_diagramm(const std::vector<BlutzuckerWert>& werte, const TStamm_satz& s, const TFarb_satz& f,
                                    bool suche) {
    return listen_diagramm(
        f, QStringLiteral("Blutzuckerwerte."), s.blutzucker_einheit.get(), QStringLiteral("Blutzucker"), s.diagramm_typ,
        suche, [&](DiagrammReihe& r) {
            r.nachkommastellen = 3;
            for (const BlutzuckerWert& w : werte)
                r.punkte.push_back({w.wert, suche ? QString::number(w.nr) : w.satz.datum.get().trimmed(),
                                    farbe(f.diagramm_positiv_farbe)});
        });
}

int monat_nummer(const QString& name) {
    // The names are UTF-8 bytes and are decoded with fromUtf8 below, without which "März" would
    // not match. Their order is the numbering: "März" at index 2 gives 3.
    static const char* const namen[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (int i = 0; i < 12; ++i)
        if (name == QString::fromUtf8(namen[i])) return i + 1;
    return 0;
}

bool im_diagramm_zeitraum(const QDate& d, const DiagrammZeitraum& z) {
    // An invalid date belongs to no period; leaving early keeps its meaningless year and month out
    // of the comparisons below.
    if (!d.isValid()) return false;
    bool ok1 = false, ok2 = false;
    switch (z.art) {
        case 1: {
            // For this kind the year is in bis and the month in von. An unknown month name gives
            // 0, which no valid date has as its month, so nothing matches.
            const int jahr = z.bis.trimmed().toInt(&ok2);
            if (!ok2 || d.year() != jahr) return false;
            if (z.von.trimmed().isEmpty()) return true;
            return d.month() == monat_nummer(z.von);
        }
        case 2: {
            const int von = z.von.trimmed().toInt(&ok1);
            const int bis = z.bis.trimmed().toInt(&ok2);
            // Both years count as inside: 2022 to 2024 takes in all three years. A text that is
            // not a number, or a first year after the last, matches nothing.
            return ok1 && ok2 && von <= d.year() && d.year() <= bis;
        }
        case 3: {
            const auto von = datum_lesen(z.von.trimmed());
            const auto bis = datum_lesen(z.bis.trimmed());
            // Both bounds are tested before they are dereferenced, so one unreadable date makes
            // the whole period empty. The first and last day belong to the period.
            return von && bis && *von <= d && d <= *bis;
        }
        default: return false;
    }
}

// Builds the title from the raw period texts without checking them as numbers or dates. Kind 1
// with "März" and "2024" gives "Blutdruckwerte im März 2024."; kind 2 with " vom Jahr " gives
// "Erhaltene Medikamente vom Jahr 2022 bis Jahr 2024.". A break in the switch leads to the plain
// title at the end.
QString diagramm_titel(const QString& text, const DiagrammZeitraum& z, const QString& jahr2, const QString& datum3,
                       const QString& im) {
    const QString von = z.von.trimmed(), bis = z.bis.trimmed();
    switch (z.art) {
        case 1:
            if (bis.isEmpty()) break;
            if (!von.isEmpty()) return text + im + von + u' ' + bis + u'.';
            return text + im + QStringLiteral("Jahr ") + bis + u'.';
        case 2:
            if (von.isEmpty()) break;
            return text + jahr2 + von + QStringLiteral(" bis Jahr ") + bis + u'.';
        case 3:
            if (von.isEmpty()) break;
            return text + datum3 + von + QStringLiteral(" bis ") + bis + u'.';
        default: break;
    }
    return text + u'.';
}

QString perioden_leer_text(Reihenart art) {
    switch (art) {
        case Reihenart::Blutdruck:
            return vitals_text::kBlutdruckZeitraumLeer;
        case Reihenart::Blutzucker:
            return QStringLiteral("     Im gewählten Zeitraum sind        \n   keine Blutzuckerwerte vorhanden. ");
        case Reihenart::Gewicht:
            return QStringLiteral("         Im gewählten Zeitraum sind        \n   keine Körpergewichtswerte vorhanden. ");
        case Reihenart::Temperatur:
            return QStringLiteral("    Im gewählten Zeitraum sind        \n   keine Temperaturwerte vorhanden. ");
        case Reihenart::Pef: break;
    }
    return pef_schmerz_text::kPefZeitraumLeer;
}

namespace {

// The period chart frame: look, title, axis title and foot, the series of the chart kind.
struct Rahmen {
    // The series stays outside the chart while points are gathered, because a series without a
    // valid kind must not be attached.
    PeriodenDiagramm p;
    DiagrammReihe reihe;
    bool punkte = false;  // the chart kind draws points
};

Rahmen rahmen(const QString& text, const DiagrammZeitraum& z, const QString& achse, const TStamm_satz& s,
              const TFarb_satz& f, const QString& jahr2 = QStringLiteral(" von "),
              const QString& datum3 = QStringLiteral(" von "), const QString& im = QStringLiteral(" im ")) {
    Rahmen r;
    r.p.diagramm = diagramm_grundlage(f, s.diagramm_stil);
    r.p.diagramm.titel = diagramm_titel(text, z, jahr2, datum3, im);
    r.p.diagramm.achse_werte_titel = achse;
    // The foot starts as a copy of the axis title; callers that want another foot or learn the
    // axis title later overwrite it after this call.
    r.p.diagramm.fuss = achse;
    const auto art = diagramm_art_von(s.diagramm_typ);
    r.punkte = art.has_value();
    r.reihe.name = text;
    if (art) r.reihe.art = *art;
    return r;
}

// Must come last: the series is copied into the chart here, so points added to it afterwards would
// be lost.
PeriodenDiagramm fertig(Rahmen& r) {
    if (r.punkte) r.p.diagramm.reihen.push_back(r.reihe);
    return r.p;
}

// Every record of a typed file in file order (nothing for a missing or unreadable file).
template <typename T, typename F>
void jeder_satz(const QString& pfad, F f) {
    // The record length is the size of T, so T has to match the file's record layout byte for
    // byte.
    SatzDatei datei(pfad, static_cast<int>(sizeof(T)));
    if (!datei.existiert()) return;
    (void)datei.durchlaufen([&](int, const char* p) {
        T s;
        // Copying into a real T avoids reading through a pointer that may not be aligned for it,
        // and requires T to be trivially copyable.
        std::memcpy(&s, p, sizeof(T));
        f(s);
        return true;
    });
}

}  // namespace

PeriodenDiagramm blutdruck_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                             const TFarb_satz& f) {
    Rahmen r = rahmen(QStringLiteral("Blutdruckwerte"), z, QStringLiteral("Blutdruckwerte in mm/Hg"), s, f);
    r.p.diagramm.fuss = QStringLiteral("mm/Hg");
    const auto werte = blutdruck_lesen(pfad);
    if (werte)
        for (const BlutdruckWert& w : *werte) {
            if (!im_diagramm_zeitraum(w.datum, z)) continue;
            // Counts readings, not points: one reading raises treffer by 1 but adds two points.
            ++r.p.treffer;
            const QString label = w.satz.datum.get().trimmed();
            r.reihe.punkte.push_back({w.oben, label, farbe(f.diagramm_positiv_farbe)});
            r.reihe.punkte.push_back({w.unten, label, farbe(f.diagramm_negativ_farbe)});
        }
    return fertig(r);
}

PeriodenDiagramm blutzucker_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                              const TFarb_satz& f) {
    Rahmen r = rahmen(QStringLiteral("Blutzuckerwerte"), z, QString(), s, f);
    r.reihe.nachkommastellen = 3;
    // The unit starts with the master data's and is replaced by that of each charted record that
    // names one, so the last such record decides. If the records hold "mg/dl", then a blank, the
    // axis reads "Blutzuckerwerte in mg/dl".
    QString einheit = s.blutzucker_einheit.get().trimmed();
    const auto werte = blutzucker_lesen(pfad);
    if (werte)
        for (const BlutzuckerWert& w : *werte) {
            if (!im_diagramm_zeitraum(w.datum, z)) continue;
            ++r.p.treffer;
            if (!w.satz.einheit.get().trimmed().isEmpty()) einheit = w.satz.einheit.get().trimmed();
            r.reihe.punkte.push_back({w.wert, w.satz.datum.get().trimmed(), farbe(f.diagramm_positiv_farbe)});
        }
    // The axis title waits until after the loop because the unit is only settled then; rahmen was
    // therefore given an empty one.
    r.p.diagramm.achse_werte_titel = QStringLiteral("Blutzuckerwerte in ") + einheit;
    r.p.diagramm.fuss = r.p.diagramm.achse_werte_titel;
    return fertig(r);
}

PeriodenDiagramm gewicht_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                           const TFarb_satz& f) {
    Rahmen r = rahmen(QStringLiteral("Körpergewichtswerte"), z, QStringLiteral("Gewicht in Kg"), s, f);
    jeder_satz<TGewicht_satz>(pfad, [&](const TGewicht_satz& g) {
        const auto d = datum_lesen(g.datum.get().trimmed());
        const auto w = gewicht_lesen(g.gewicht.get());
        // Date and weight are both parsed from text. A record where either fails is left out of
        // the count as well as the chart, and the order of the tests protects the dereference of
        // d.
        if (!d || !w || !im_diagramm_zeitraum(*d, z)) return;
        ++r.p.treffer;
        r.reihe.punkte.push_back({*w, g.datum.get().trimmed(), farbe(f.diagramm_positiv_farbe)});
    });
    return fertig(r);
}

PeriodenDiagramm temperatur_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                              const TFarb_satz& f) {
    Rahmen r = rahmen(QStringLiteral("Temperaturwerte"), z, QStringLiteral("Temperatur in °C"), s, f);
    jeder_satz<TTemperatur_satz>(pfad, [&](const TTemperatur_satz& t) {
        const auto d = datum_lesen(t.datum.get().trimmed());
        // The temperature is stored as a number, so it needs no parsing, but NaN and infinity are
        // kept away from the chart's scale.
        if (!d || !im_diagramm_zeitraum(*d, z) || !std::isfinite(t.temperatur)) return;
        ++r.p.treffer;
        r.reihe.punkte.push_back({t.temperatur, t.datum.get().trimmed(), farbe(f.diagramm_positiv_farbe)});
    });
    return fertig(r);
}

std::uint32_t pef_farbe(double wert, double referenz, const TStamm_satz& s) {
    // With a reference of 500 the limits are 400 and 250: 400 takes colour 0, 300 colour 1 and 250
    // colour 2, as both limits belong to the outer bands.
    const double t80 = referenz / 100.0 * 80.0;
    const double t50 = referenz / 100.0 * 50.0;
    if (wert >= t80) return farbe(s.bewertung_farbe[0]);
    if (wert <= t50) return farbe(s.bewertung_farbe[2]);
    return farbe(s.bewertung_farbe[1]);
}

PeriodenDiagramm pef_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                       const TFarb_satz& f) {
    // The single space replaces " von " before a first year, giving "PEF-Werte 2022 bis Jahr
    // 2024."; date periods keep " von ".
    Rahmen r = rahmen(QStringLiteral("PEF-Werte"), z, QStringLiteral("Ltr. / Min."), s, f, QStringLiteral(" "));
    jeder_satz<TPef_satz>(pfad, [&](const TPef_satz& p) {
        const QString datum = p.datum.get().trimmed();
        const auto d = datum_lesen(datum);
        if (!d || !im_diagramm_zeitraum(*d, z)) return;
        ++r.p.treffer;
        // Each of the two values is rated against its own reference, and the label prefix keeps
        // the two points of one date apart.
        r.reihe.punkte.push_back({double(p.pef_vor), QStringLiteral("vM ") + datum, pef_farbe(p.pef_vor, p.referenz_vor, s)});
        r.reihe.punkte.push_back(
            {double(p.pef_nach), QStringLiteral("nM ") + datum, pef_farbe(p.pef_nach, p.referenz_nach, s)});
    });
    return fertig(r);
}

PeriodenDiagramm arzt_diagramm(const QString& sal_pfad, bool facharzt, const QString& arzt_label,
                               const DiagrammZeitraum& z, const TStamm_satz& s, const TFarb_satz& f) {
    const QString text = facharzt ? QStringLiteral("Facharztbesuche") : arzt_label;
    Rahmen r = rahmen(text, z, facharzt ? QStringLiteral("Anzahl Fachrichtungen") : QStringLiteral("Behandelnde Ärzte"),
                      s, f, QStringLiteral(" vom Jahr "), QStringLiteral(" vom "));
    r.p.diagramm.fuss = facharzt ? QStringLiteral("Anzahl Fachrichtungen") : QStringLiteral("Anzahl");
    QStringList namen;
    std::vector<int> zahl;
    // Only the three fields are read of each record.
    SatzDatei datei(sal_pfad, static_cast<int>(sizeof(TBuch_satz)));
    if (datei.existiert()) {
        const int feld = facharzt ? static_cast<int>(offsetof(TBuch_satz, fachrichtung))
                                  : static_cast<int>(offsetof(TBuch_satz, arzt));
        // 81 and 11 are the sizes of ShortString<80> and ShortString<10>, a length byte plus the
        // characters. The fields arrive packed in this order, which is why the date is read at p +
        // 81; a changed width must be changed in both places.
        const std::vector<SatzDatei::Feld> felder{{feld, 81, true},
                                                  {static_cast<int>(offsetof(TBuch_satz, datum)), 11, true}};
        (void)datei.felder_durchlaufen(felder, [&](int, const char* p) {
            ShortString<80> name;
            ShortString<10> datum;
            std::memcpy(&name, p, sizeof name);
            std::memcpy(&datum, p + 81, sizeof datum);
            const QString n = name.get();
            const auto d = datum_lesen(datum.get().trimmed());
            // A record that does not count still returns true, so that the walk goes on to the
            // next one.
            if (n.isEmpty() || !d || !im_diagramm_zeitraum(*d, z)) return true;
            const int i = static_cast<int>(namen.indexOf(n));
            if (i < 0) {
                // namen and zahl are parallel lists and must grow together. Visits to A, B and A
                // give the names A, B with the counts 2, 1.
                namen << n;
                zahl.push_back(1);
            } else {
                ++zahl[static_cast<size_t>(i)];
            }
            return true;
        });
    }
    for (int i = 0; i < namen.size(); ++i)
        r.reihe.punkte.push_back({double(zahl[static_cast<size_t>(i)]), namen[i], farbe(f.diagramm_positiv_farbe)});
    // Here treffer is the number of different names, not of visits: the three visits above give 2.
    r.p.treffer = static_cast<int>(namen.size());
    return fertig(r);
}

PeriodenDiagramm medikamenten_diagramm(const QString& med_pfad, const QStringList& namen, const DiagrammZeitraum& z,
                                       const TStamm_satz& s, const TFarb_satz& f) {
    Rahmen r = rahmen(QStringLiteral("Erhaltene Medikamente"), z, vitals_text::kAnzahlMedikamente, s, f,
                      QStringLiteral(" vom Jahr "), QStringLiteral(" vom "));
    // One counter per entry of namen, at the same index, fixed before the file is read; names
    // outside the list are never charted.
    std::vector<int> zahl(static_cast<size_t>(namen.size()), 0);
    jeder_satz<TMedi_satz>(med_pfad, [&](const TMedi_satz& m) {
        const auto d = datum_lesen(m.datum.get().trimmed());
        if (!d || !im_diagramm_zeitraum(*d, z)) return;
        for (const auto& platz : m.medikament) {
            const QString med = platz.get();
            // Unused slots are skipped so they cannot match an empty entry in namen.
            if (med.isEmpty()) continue;
            // The search does not stop at the first match, so entries differing only in case are
            // all counted. A medication in two slots of one record counts twice.
            for (int i = 0; i < namen.size(); ++i)
                if (namen[i].compare(med, Qt::CaseInsensitive) == 0) ++zahl[static_cast<size_t>(i)];
        }
    });
    for (int i = 0; i < namen.size(); ++i) {
        // Names without a match get no bar, so treffer equals the number of bars, and 0 means an
        // empty chart.
        if (zahl[static_cast<size_t>(i)] < 1) continue;
        ++r.p.treffer;
        r.reihe.punkte.push_back({double(zahl[static_cast<size_t>(i)]), namen[i], farbe(f.diagramm_positiv_farbe)});
    }
    return fertig(r);
}
