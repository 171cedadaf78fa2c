/*
 * Builds the health-book record of a doctor visit from the collected input, and holds two helpers:
 * the encoder for the remark field, which stay records use too, and the sort order of the pick
 * lists.
 */
#include "visits/besuch.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstring>

TBuch_satz besuch_satz_bauen(const Besuchseingabe& e) {
    TBuch_satz s;
    // The stay fields are not set below and must read as empty, which the zero bytes ensure.
    std::memset(&s, 0, sizeof s);
    s.fachrichtung.set(e.fachrichtung);
    s.arzt.set(e.arzt);
    s.diagnose.set(e.diagnose);
    s.was_gemacht.set(e.was_gemacht);
    s.ueberwiesen_zu.set(e.ueberwiesen_zu);
    s.diagnoseschluessel.set(e.diagnoseschluessel);
    s.sonstiges_1.set(e.sonstiges_1);
    s.sonstiges_2.set(e.sonstiges_2);
    s.datum.set(e.datum.left(10));
    s.kosten_arzt = e.kosten_arzt;
    s.kosten_medikamente = e.kosten_medikamente;
    bemerkung_setzen(s.bemerkung, e.bemerkung);
    s.kennung = e.kennung;
    s.satz_art = TBuch_satz::kArztbesuch;
    return s;
}

void bemerkung_setzen(char (&ziel)[5001], const QString& text) {
    std::memset(ziel, 0, sizeof ziel);
    QString t = text;
    // Line ends are first reduced to LF and then widened; widening directly would turn an existing
    // CR LF into CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    // The cut comes after encoding, so 5000 counts bytes of the stored form. The array's last byte
    // stays zero from the memset and ends the text.
    const QByteArray b = cp1252::memo_kodieren(t).left(5000);
    std::memcpy(ziel, b.constData(), static_cast<std::size_t>(b.size()));
}

QStringList listen_sortiert(QStringList eintraege) {
    // The collator is set up once and shared by later calls.
    static const QCollator ordnung = [] {
        QCollator k{QLocale(QLocale::German, QLocale::Germany)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const QString& a, const QString& b) { return ordnung.compare(a, b) < 0; });
    return eintraege;
}
