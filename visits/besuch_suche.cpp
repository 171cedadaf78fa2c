/*
 * Decides record by record whether a search request matches. Text modes compare the chosen field
 * and the term in the same upper-cased, trimmed form, the date mode compares parsed dates, and the
 * id mode compares digits as text. An unknown mode finds nothing.
 */
#include "visits/besuch_suche.h"

#include "platform/datum.h"
#include "storage/globale.h"

QString blank_trimmen(const QString& s) {
    // a and e close in from both ends: " ab " gives a = 1 and e = 3, so two characters remain. A
    // text of blanks only ends with a equal to e and gives an empty result.
    qsizetype a = 0, e = s.size();
    while (a < e && s[a].unicode() <= 0x20) ++a;
    while (e > a && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(a, e - a);
}

QString vergleichs_form(const QString& text) {
    QString r = text;
    for (QChar& c : r) c = c.toUpper();
    return blank_trimmen(r);
}

QString such_feld(const TBuch_satz& s, int art) {
    switch (art) {
        case 1: return s.fachrichtung.get();
        case 2: return s.arzt.get();
        case 3: return s.diagnose.get();
        case 4: return s.was_gemacht.get();
        case 5: return s.ueberwiesen_zu.get();
        case 6: return s.diagnoseschluessel.get();
        case 7: return s.sonstiges_1.get();
        case 8: return s.sonstiges_2.get();
        default: return QString();
    }
}

namespace {

bool datum_trifft(const TBuch_satz& s, const Suchanfrage& a) {
    const auto tag = datum_lesen(s.datum.get());
    // A record without a readable date is no hit, whichever comparison was asked for.
    if (!tag) return false;
    const auto such = datum_lesen(a.begriff);
    if (!such) return false;
    // The search date is also left in the global date parts, but only once both dates could be
    // read.
    dat_jahr = static_cast<std::uint16_t>(such->year());
    dat_monat = static_cast<std::uint16_t>(such->month());
    dat_tag = static_cast<std::uint16_t>(such->day());
    switch (a.vergleich) {
        case 1: return *tag >= *such;
        case 2: return *tag <= *such;
        case 3: return *tag == *such;
        default: return false;
    }
}

}  // namespace

bool besuch_gefunden(const TBuch_satz& s, const Suchanfrage& a) {
    if (a.art >= 1 && a.art <= 8) {
        const QString t = vergleichs_form(a.begriff);
        const QString v = vergleichs_form(such_feld(s, a.art));
        if (a.exakt) return v == t;
        // Every text contains the empty text, so an empty term is excluded here. The exact search
        // above does accept it and finds records whose field is empty.
        return !t.isEmpty() && v.contains(t);
    }
    if (a.art == 9) return datum_trifft(s, a);
    // The term is not trimmed or converted: "7" finds id 7, "07" does not.
    if (a.art == 10) return QString::number(s.kennung) == a.begriff;
    return false;
}

bool fachrichtung_gleich(const TBuch_satz& s, const QString& fachrichtung) {
    return blank_trimmen(s.fachrichtung.get()) == blank_trimmen(fachrichtung);
}
