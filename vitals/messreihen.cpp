/*
 * Reads, rates and rewrites the series files behind the vital-sign windows. Reading goes through
 * reihe_lesen with a converter per kind, and dezimal_lesen decides which texts count as numbers;
 * the band and cell functions then turn the readings into what a list shows. Changes go by file
 * position and first compare the record on disk with the one the editor shows, so a stale position
 * does not hit a different reading. The path depends on the global messreihe_name, and the date
 * scan and reihen_neu_zeigen report through globals as well.
 */
#include "vitals/messreihen.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/buchverwaltung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"

// There is no default label, so a compiler can warn when a new kind is added without a case; the
// return after the switch serves Pef.
const Dateiart& reihen_dateiart(Reihenart art) {
    switch (art) {
        case Reihenart::Blutdruck: return dateiart::blt;
        case Reihenart::Blutzucker: return dateiart::blz;
        case Reihenart::Gewicht: return dateiart::gew;
        case Reihenart::Temperatur: return dateiart::tem;
        case Reihenart::Pef: break;
    }
    return dateiart::pef;
}

QString reihen_maske(Reihenart art) {
    switch (art) {
        case Reihenart::Blutdruck: return dateimaske::kBlt;
        case Reihenart::Blutzucker: return dateimaske::kBlz;
        case Reihenart::Gewicht: return dateimaske::kGew;
        case Reihenart::Temperatur: return dateimaske::kTem;
        case Reihenart::Pef: break;
    }
    return dateimaske::kPef;
}

// Follows the global messreihe_name at the moment of the call, so the series must be selected
// beforehand.
QString reihen_pfad(Reihenart art) {
    return datei_pfad(messreihe_name + QString::fromUtf8(reihen_dateiart(art).endung));
}

QStringList buch_reihen(const QString& maske) { return buch_reihen_auflisten(aktives_buch + maske); }

std::optional<double> dezimal_lesen(const QString& text) {
    const QString t = text.trimmed();
    // An optional "-", digits, and optionally "," and digits: nothing else.
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const auto ziffern = [&] {
        const qsizetype anfang = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
        return i > anfang;
    };
    // At least one digit is required before the comma: ",5" and "-" are refused.
    if (!ziffern()) return std::nullopt;
    // For "5,5" the index steps over the comma, the second digit run reaches the end and the text
    // passes. "5," fails for want of digits, "5,5x" for the rest left over, and "5.5" because the
    // point is not a comma.
    if (i < t.size() && (t[i] != u',' || (++i, !ziffern()) || i < t.size())) return std::nullopt;
    bool ok = false;
    const double w = QString(t).replace(u',', u'.').toDouble(&ok);
    // A very long run of digits has the right form but exceeds the range of double; it is refused
    // here.
    if (!ok || !std::isfinite(w)) return std::nullopt;
    return w;
}

QString dezimal_text(double wert) {
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0,3".
    QString t = QString::number(wert, 'g', 15);
    // Very large or small numbers come out with an exponent, which dezimal_lesen could not read
    // back. 0.00001 is first "1e-05", then "0.000010" and finally "0,00001".
    if (t.contains(u'e') || t.contains(u'E')) t = QString::number(wert, 'f', 6);
    // Zeros are cut only behind a point; otherwise "120" would shrink to "12".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // A tiny negative such as -0.0000001 ends up as "-0" after the cutting and loses its sign
    // here.
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t.replace(u'.', u',');
}


// One unreadable field drops the whole reading, but nr remains the true file position: if record 2
// of 3 is dropped, the result holds 1 and 3. Editing and removing by number rely on that.
std::optional<std::vector<BlutdruckWert>> blutdruck_lesen(const QString& pfad, int* anzahl) {
    return reihe_lesen<TBlutdruck_satz, BlutdruckWert>(pfad, anzahl, [](BlutdruckWert& w) {
        const auto d = datum_lesen(w.satz.datum.get().trimmed());
        const auto o = dezimal_lesen(w.satz.oberer_wert.get());
        const auto u = dezimal_lesen(w.satz.unterer_wert.get());
        if (!d || !o || !u) return false;
        w.datum = *d;
        w.oben = *o;
        w.unten = *u;
        return true;
    });
}

// The unit is not examined; the value is taken as the number stored, without conversion.
std::optional<std::vector<BlutzuckerWert>> blutzucker_lesen(const QString& pfad, int* anzahl) {
    return reihe_lesen<TBlutzucker_satz, BlutzuckerWert>(pfad, anzahl, [](BlutzuckerWert& w) {
        const auto d = datum_lesen(w.satz.datum.get().trimmed());
        const auto v = dezimal_lesen(w.satz.wert.get());
        if (!d || !v) return false;
        w.datum = *d;
        w.wert = *v;
        return true;
    });
}

// Values between the second and third limits have no band: with limits 120, 140 and 160, 120 gives
// 1, 140 gives 2, 150 gives 0 and 160 gives 3. Should the limits overlap, the last matching test
// wins.
int blutdruck_band_oben(double v, const TStamm_satz& s) {
    int band = 0;
    if (v <= s.blutdruck_oben[0]) band = 1;
    if (v > s.blutdruck_oben[0] && v <= s.blutdruck_oben[1]) band = 2;
    if (v >= s.blutdruck_oben[2]) band = 3;
    return band;
}

int blutdruck_band_unten(double v, const TStamm_satz& s) {
    int band = 0;
    if (v <= s.blutdruck_unten[0]) band = 1;
    if (v > s.blutdruck_unten[0] && v <= s.blutdruck_unten[1]) band = 2;
    if (v >= s.blutdruck_unten[2]) band = 3;
    return band;
}

// The tests run from the top band down, so the lowest match wins: with limits 100, 140 and 180, a
// value of 90 is first 2, then 1. Unlike blood pressure, a value equal to the third limit stays at
// 0; only 181 reaches 3.
int blutzucker_band(double v, const TStamm_satz& s) {
    int band = 0;
    if (v > s.blutzucker_grenze[2]) band = 3;
    if (v <= s.blutzucker_grenze[1]) band = 2;
    if (v <= s.blutzucker_grenze[0]) band = 1;
    return band;
}

namespace {
QString rechts(const QString& t, int breite) { return t.rightJustified(breite, u' '); }
QString links(const QString& t, int breite) { return t.leftJustified(breite, u' '); }
}  // namespace

// The order must match the column titles in listen_art. The colouring and the "Bearbeiten" button
// read these texts back and trim the padding themselves. Padding only widens: a longer text is not
// cut.
QStringList blutdruck_zellen(const BlutdruckWert& w) {
    const TBlutdruck_satz& s = w.satz;
    return {QString::number(w.nr) + u' ',
            s.datum.get().trimmed(),
            s.uhrzeit.get().trimmed(),
            rechts(s.oberer_wert.get(), 6),
            rechts(s.unterer_wert.get(), 6),
            rechts(s.puls.get(), 6),
            links(s.bemerkung.get(), 40)};
}

QStringList blutzucker_zellen(const BlutzuckerWert& w) {
    const TBlutzucker_satz& s = w.satz;
    return {QString::number(w.nr) + u' ',
            s.datum.get().trimmed(),
            s.uhrzeit.get().trimmed(),
            rechts(s.wert.get(), 10) + QStringLiteral("  "),
            s.einheit.get().trimmed(),
            s.tageszeit.get().trimmed(),
            s.tendenz.get().trimmed(),
            links(s.bemerkung.get(), 40)};
}

int datumsbereich_scannen(const QString& pfad, const Dateiart& art) {
    SatzDatei datei(pfad, art.satzgroesse);
    if (!datei.existiert()) return 0;
    std::optional<QDate> erstes, letztes;
    int gefunden = 0;
    // The date field is one length byte followed by the text, hence the capacity plus one.
    const std::vector<SatzDatei::Feld> felder{{art.datum_offset, art.datum_kapazitaet + 1, true}};
    (void)datei.felder_durchlaufen(felder, [&](int, const char* p) {
        // The cast keeps length bytes above 127 from turning negative, and the cap keeps a damaged
        // length from reading beyond the field.
        const int laenge = std::min<int>(static_cast<unsigned char>(p[0]), art.datum_kapazitaet);
        const QString text = QString::fromLatin1(p + 1, laenge);
        const auto d = datum_lesen(text.trimmed());
        if (!d) return true;  // this record only
        // Only a new minimum is counted: the days 3, 1, 2 give 2, a file in date order gives 1.
        // The first readable date sets both ends, so letztes holds a value whenever erstes does.
        if (!erstes || *d < *erstes) {
            erstes = d;
            ++gefunden;
        }
        if (!letztes || *d > *letztes) letztes = d;
        return true;
    });
    if (erstes) {
        erstes_datum = datum_text_aus(*erstes);
        // Takes four characters from index 6, where the year stands in a text like "01.03.2024".
        // Without any readable date the four globals keep their old values.
        erstes_jahr = erstes_datum.mid(6, 4);
        letztes_datum = datum_text_aus(*letztes);
        letztes_jahr = letztes_datum.mid(6, 4);
    }
    return gefunden;
}

namespace {

// Whether record `nr` still is the one shown (always, without `gezeigt`).
Aenderung pruefen(const SatzDatei& datei, int nr, const void* gezeigt) {
    if (!datei.existiert() || nr < 1 || nr > datei.anzahl()) return Aenderung::NichtVorhanden;
    if (gezeigt == nullptr) return Aenderung::Erledigt;
    // A record that differs from the one shown is reported like a missing one, so callers have a
    // single answer for "no longer there".
    switch (datei.vergleichen(nr, gezeigt)) {
        case SatzAenderung::Erledigt: return Aenderung::Erledigt;
        case SatzAenderung::Veraendert: return Aenderung::NichtVorhanden;
        case SatzAenderung::Fehler: break;
    }
    return Aenderung::Fehler;
}

}  // namespace

Aenderung reihen_satz_entfernen(const Dateiart& art, const QString& pfad, int nr, const void* gezeigt) {
    SatzDatei datei(pfad, art.satzgroesse);
    if (const Aenderung stand = pruefen(datei, nr, gezeigt); stand != Aenderung::Erledigt) return stand;
    return datei.loeschen(nr) ? Aenderung::Erledigt : Aenderung::Fehler;
}

Aenderung reihen_satz_aendern(const Dateiart& art, const QString& pfad, int nr, const void* gezeigt, const void* neu,
                              int* neue_nr) {
    SatzDatei datei(pfad, art.satzgroesse);
    if (const Aenderung stand = pruefen(datei, nr, gezeigt); stand != Aenderung::Erledigt) return stand;
    auto saetze = datei.alle_lesen();
    if (!saetze || nr > saetze->size()) return Aenderung::Fehler;
    // The old version goes first, so that the search for the new place sees only the other
    // records. Changing record 2 of 4 to the latest date leaves three, gives pos 3 and so the new
    // number 4.
    saetze->removeAt(nr - 1);
    const Schluessel schluessel = schluessel_aus(art, static_cast<const char*>(neu));
    const int pos = position_finden(
        art, 0, static_cast<int>(saetze->size()),
        [&](int i, Schluessel& s) {
            s = schluessel_aus(art, saetze->at(i).constData());
            return true;
        },
        schluessel);
    // Copies satzgroesse bytes, so neu must point to a complete record of this kind.
    saetze->insert(pos, QByteArray(static_cast<const char*>(neu), art.satzgroesse));
    if (!datei.ersetzen(*saetze)) return Aenderung::Fehler;
    // Written only once the file has been replaced; after a failure the caller's number is
    // unchanged.
    if (neue_nr) *neue_nr = pos + 1;
    return Aenderung::Erledigt;
}

void reihen_neu_zeigen(const Dateiart& art, const QString& pfad, const void* gezeigt) {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    const SatzDatei datei(pfad, art.satzgroesse);
    datensatz_anzahl = datei.anzahl();
    if (gezeigt) datensatz_nr = datei.neue_stelle(datensatz_nr, gezeigt);
    // Keeps the number at 1 or above, even when the file has become empty.
    datensatz_nr = std::max(1, datensatz_nr);
}

ErsterLetzter blutzucker_erster_letzter(const QString& pfad) {
    ErsterLetzter r;
    int anzahl = 0;
    const auto werte = blutzucker_lesen(pfad, &anzahl);
    // The count is set even when no value could be read; gelesen tells the two cases apart. First
    // and last go by file order, and a single reading serves as both.
    r.anzahl = anzahl;
    if (!werte || werte->empty()) return r;
    r.gelesen = true;
    r.erster = werte->front().wert;
    r.letzter = werte->back().wert;
    return r;
}

QString blutzucker_ergebnis(double d, const QString& einheit) {
    // The wording depends on the difference rounded to one decimal: 0.04 becomes 0.0 and counts as
    // unchanged.
    const double gerundet = std::round(d * 10.0) / 10.0;
    const QString t = QString::number(static_cast<long long>(std::llround(gerundet))).rightJustified(3, u' ');
    QString r;
    if (gerundet > 0) r = QStringLiteral("Der letzte Wert hat um ") + t + u' ' + einheit + QStringLiteral(" zugenommen.");
    if (gerundet < 0) r = QStringLiteral("Der letzte Wert hat um ") + t + u' ' + einheit + QStringLiteral(" abgenommen.");
    if (gerundet == 0) r = QStringLiteral("Der Wert ist gleichgeblieben.");
    return r;
}

QString blutzucker_tendenz(double d, bool erster_wert) {
    // Takes precedence over d, which has nothing to compare with in an empty series.
    if (erster_wert) return QStringLiteral("Der erste Wert.");
    if (d > 0) return QStringLiteral("Der Wert hat sich erhöht.");
    if (d < 0) return QStringLiteral("Der Wert hat abgenommen.");
    return QStringLiteral("Der Wert ist gleichgeblieben.");
}
