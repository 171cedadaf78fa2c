/*
 * Converts co-payment records to and from form fields, turns them into list cells and tests them
 * against a search, keeping no state of its own. Text searches pass both the term and the field
 * through zuz_vergleichs_form, so case and outer blanks do not count. zuz_satz_bauen and
 * zuz_felder are counterparts: a field added to one has to be added to the other, or the editor
 * loses it.
 */
#include "costs_addresses/zuzahlung_daten.h"

#include <cmath>
#include <cstring>

#include "platform/datum.h"

// Converts character by character, so the length stays the same and "ß" is kept: "  Weiß " becomes
// "WEIß". Tabs and other control characters at the ends are cut along with the blanks.
QString zuz_vergleichs_form(const QString& text) {
    QString r = text;
    for (QChar& c : r) c = c.toUpper();
    qsizetype a = 0, e = r.size();
    while (a < e && r[a].unicode() <= 0x20) ++a;
    while (e > a && r[e - 1].unicode() <= 0x20) --e;
    return r.mid(a, e - a);
}

QString zuz_such_feld(const TZuza_satz& s, int feld) {
    switch (feld) {
        case 1: return s.fachrichtung.get();
        case 2: return s.arzt_apotheke.get();
        case 3: return s.patient.get();
        case 4: return s.anlass.get();
        case 5: return s.kosten_fuer.get();
        default: return {};
    }
}

bool zuz_gefunden(const TZuza_satz& s, const ZuzSuche& a) {
    if (a.feld >= 1 && a.feld <= 5) {
        const QString t = zuz_vergleichs_form(a.begriff);
        const QString f = zuz_vergleichs_form(zuz_such_feld(s, a.feld));
        // An exact search with an empty term finds the records whose field is empty. The partial
        // search refuses an empty term, because contains would be true for every record.
        if (a.exakt) return f == t;
        return !t.isEmpty() && f.contains(t);
    }
    const QString jahr = zuza_jahr_text(s);  // empty when the date is no date
    if (jahr.isEmpty()) return false;
    if (a.feld == 6) return jahr == a.begriff;
    if (a.feld == 7) return !a.begriff.isEmpty() && zuza_quartal(s) == a.quartal && jahr == a.begriff;
    return false;
}

QString zuz_geld(double betrag) {
    // An amount of -0.004 rounds to negative zero, which compares equal to 0.0 and is replaced by
    // it in the next line.
    const double gerundet = std::round(betrag * 100.0) / 100.0;  // no "-0,00"
    return betrag_text(gerundet == 0.0 ? 0.0 : gerundet, 2) + QStringLiteral(" €");
}

QStringList zuz_zellen(const TZuza_satz& s, int nr, bool suche) {
    const QString geld = zuz_geld(s.betrag);
    // Padding sets a minimum width and cuts nothing off. Number 7 becomes "    7", so numbers up
    // to 99999 keep their order even when compared as text.
    return {QString::number(nr).rightJustified(5),
            s.datum.get().leftJustified(10),
            zuza_quartal_text(s).rightJustified(7),
            s.patient.get().leftJustified(20),
            suche ? geld.leftJustified(10) : geld.rightJustified(10),
            s.kosten_fuer.get().leftJustified(30),
            s.arzt_apotheke.get().leftJustified(30),
            s.fachrichtung.get().leftJustified(30),
            s.anlass.get().leftJustified(30),
            s.bemerkung.get().leftJustified(40)};
}

std::optional<double> zuz_betrag_lesen(const QString& text) {
    QString rest = text;
    rest.remove(u' ');
    if (rest.isEmpty()) return std::nullopt;
    return geld_lesen(rest);
}

QString zuz_betrag_kurz(double betrag) {
    // Up to 15 significant digits without trailing zeros: 12.5 gives "12,5" and 3.0 gives "3".
    QString t = QString::number(betrag, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

TZuza_satz zuz_satz_bauen(const ZuzFelder& f, const TZuza_satz& basis) {
    TZuza_satz s = basis;
    s.fachrichtung.set(f.fachrichtung);
    s.arzt_apotheke.set(f.arzt_apotheke);
    s.patient.set(f.patient);
    s.anlass.set(f.anlass);
    s.kosten_fuer.set(f.kosten_fuer);
    s.datum.set(f.datum.left(10));
    s.bemerkung.set(f.bemerkung);
    s.betrag = f.betrag;
    // The reserved parts are emptied even when the basis had something in them.
    s.reserviert_155.clear();
    s.reserviert_186.clear();
    s.reserviert_217.clear();
    std::memset(s.reserviert_316, 0, sizeof s.reserviert_316);
    s.reserviert_324 = 0;
    s.reserviert_328 = 0;
    return s;
}

ZuzFelder zuz_felder(const TZuza_satz& s) {
    // The order has to follow the members of ZuzFelder; two swapped texts would still compile.
    return {s.fachrichtung.get(), s.arzt_apotheke.get(), s.patient.get(), s.anlass.get(),
            s.kosten_fuer.get(),  s.datum.get(),         s.bemerkung.get(), s.betrag};
}
