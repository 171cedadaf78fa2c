/*
 * Decides whether a date lies in the search period and counts the records of a book file that do.
 * The period comes from the globals such_modus, such_monat, such_jahr, such_von and such_bis, so
 * these must be set before a call. Both hit counters pass a test function to treffer_zaehlen,
 * which calls it just for records whose date has already matched.
 */
#include "zeitraum.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/datum.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"

bool im_zeitraum(const QDate& d) {
    if (!d.isValid()) return false;
    // such_monat is compared as text of two digits, so March matches as 03 and not as 3.
    const bool monat = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) == such_monat;
    switch (such_modus) {
        case kZeitraumMonat: return monat;
        case kZeitraumMonatJahr: return monat && d.year() == such_jahr;
        case kZeitraumJahr: return d.year() == such_jahr;
        case kZeitraumBereich: {
            const double t = tagnummer(d);
            // Both ends belong to the period, and fractions are cut off: 100.75 to 102.25 covers
            // the days 100, 101 and 102.
            return t >= std::floor(such_von) && t <= std::floor(such_bis);
        }
        case kZeitraumDatum: return tagnummer(d) == std::floor(such_von);
        default: return false;
    }
}

std::optional<bool> im_zeitraum(const QString& datum_text) {
    const std::optional<QDate> d = datum_lesen(datum_text);
    if (!d) return std::nullopt;
    return im_zeitraum(*d);
}

QString zeitraum_kopf_zusatz() {
    if (such_modus != kZeitraumDatum) return {};
    return QStringLiteral(" am ") + datum_text_aus_tagnummer(such_von);
}

namespace {

// Records of the book with a date in the period for which `passt(record)` holds.
std::optional<int> treffer_zaehlen(const QString& sal_pfad, const std::function<bool(const char*)>& passt) {
    if (!QFileInfo::exists(sal_pfad)) return 0;
    static const QByteArray leer = QByteArrayLiteral("  .  .    ");
    int treffer = 0;
    const SatzDatei datei(sal_pfad, static_cast<int>(sizeof(TBuch_satz)));
    const bool ok = datei.durchlaufen([&](int, const char* satz) {
        ShortString<10> datum;
        std::memcpy(&datum, satz + offsetof(TBuch_satz, datum), sizeof datum);
        // A blank date equals the template and an empty one sorts below it, so both are skipped
        // before the parsing; a date starting with a digit sorts above the blank.
        if (!(datum.bytes() > leer)) return true;
        const std::optional<bool> im = im_zeitraum(datum.get());
        if (!im || !*im) return true;  // a date that does not read is passed over
        if (passt(satz)) ++treffer;
        return true;
    });
    // A read that broke off gives no count at all instead of a partial one.
    if (!ok) return std::nullopt;
    return treffer;
}

}  // namespace

std::optional<int> arzt_treffer_zaehlen(const QString& sal_pfad, const QString& name, bool facharzt) {
    const QString gesucht = name.trimmed();
    const std::size_t feld_offset = facharzt ? offsetof(TBuch_satz, fachrichtung) : offsetof(TBuch_satz, arzt);
    return treffer_zaehlen(sal_pfad, [&](const char* satz) {
        ShortString<80> feld;
        std::memcpy(&feld, satz + feld_offset, sizeof feld);
        return feld.get().trimmed() == gesucht;
    });
}

std::optional<int> zeitraum_treffer_zaehlen(const QString& sal_pfad) {
    return treffer_zaehlen(sal_pfad, [](const char*) { return true; });
}

int reihe_satzanzahl(const QString& pfad, int satzgroesse) {
    // -1 marks a missing file, which keeps it apart from an existing file with 0 records.
    if (!QFileInfo::exists(pfad)) return -1;
    return SatzDatei(pfad, satzgroesse).anzahl();
}
