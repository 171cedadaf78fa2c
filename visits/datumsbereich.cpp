/*
 * Streams the book's records once, keeping the smallest and largest readable date, and copies both
 * into the program-wide period variables only when at least one was found.
 */
#include "visits/datumsbereich.h"
#include "storage/dateiarten.h"

#include <QFileInfo>
#include <cstring>

#include "platform/datum.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"

std::optional<Datumsbereich> datumsbereich_ermitteln(const QString& sal_pfad) {
    if (!QFileInfo::exists(sal_pfad)) return std::nullopt;
    static const QByteArray leer = QByteArrayLiteral("  .  .    ");
    Datumsbereich b;
    QDate erstes, letztes;
    const SatzDatei datei(sal_pfad, static_cast<int>(sizeof(TBuch_satz)));
    const bool ok = datei.durchlaufen([&](int, const char* satz) {
        ShortString<10> feld;
        std::memcpy(&feld, satz + offsetof(TBuch_satz, datum), sizeof feld);
        // Compared byte by byte: a date starting with a digit sorts above the mask's leading
        // blank, while an empty field sorts below the mask and is skipped.
        if (!(feld.bytes() > leer)) return true;
        const std::optional<QDate> d = datum_lesen(feld.get());
        if (!d) return true;
        if (!erstes.isValid() || *d < erstes) {
            erstes = *d;
            // Counts new minima, not dates: 05.03., 01.02. and 07.04. of one year, in this file
            // order, give 2.
            ++b.gefunden;
        }
        if (!letztes.isValid() || *d > letztes) letztes = *d;
        return true;
    });
    if (!ok) return std::nullopt;
    if (erstes.isValid()) {
        b.erstes_datum = datum_text_aus(erstes);
        b.letztes_datum = datum_text_aus(letztes);
    }
    return b;
}

std::optional<Datumsbereich> buch_datumsbereich_setzen() {
    const auto b = datumsbereich_ermitteln(buch_datei(endung::kSal));
    if (b && b->gefunden > 0) {
        erstes_datum = b->erstes_datum;
        letztes_datum = b->letztes_datum;
        // Index 6 is the first digit of the year: "05.03.2020" gives "2020".
        erstes_jahr = erstes_datum.mid(6, 4);
        letztes_jahr = letztes_datum.mid(6, 4);
    }
    return b;
}
