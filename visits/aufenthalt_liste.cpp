/*
 * Turns stay records into table text and decides which of them a search finds; it keeps no state
 * between calls. Most functions work on one record handed in, while the two that take a path walk
 * the book file through stays_durchlaufen, which passes on stays only. The row, the titles and the
 * column types describe the same 16 columns in the same order, so they must change together.
 */
#include "visits/aufenthalt_liste.h"

#include <QFileInfo>
#include <cstring>

#include "platform/datum.h"
#include "storage/satz_datei.h"
#include "visits/besuch_suche.h"

namespace {

// Text-drawing flags of the list grid's column information.
constexpr int kLinks = 36, kMitte = 37, kRechts = 38;

QString zelle(const QString& t) { return blank_trimmen(t); }

// Stay label slot k (1..21).
QString slot(const TKoR_menue_satz& l, int k) { return l.beschriftung[k - 1].get(); }

// Calls f for each stay in file order; an empty path or a missing file gives no call. s is one
// buffer that the next record overwrites, so f must copy what it wants to keep.
template <class F>
void stays_durchlaufen(const QString& pfad, F f) {
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return;
    TBuch_satz s;
    SatzDatei(pfad, static_cast<int>(sizeof(TBuch_satz))).durchlaufen([&](int, const char* p) {
        // Copies the bytes into a real TBuch_satz, because p need not be aligned for the type.
        std::memcpy(&s, p, sizeof s);
        if (s.satz_art == TBuch_satz::kAufenthalt) f(s);
        return true;
    });
}

}  // namespace

QStringList aufenthalt_zeile(const TBuch_satz& s, int position) {
    return {QString::number(position) + u' ',
            zelle(s.datum.get()),
            zelle(s.klinik.get()),
            zelle(s.patient.get()),
            zelle(s.eingewiesen_von.get()),
            zelle(s.diagnose.get()),
            zelle(s.chefarzt.get()),
            zelle(s.stationsarzt.get()),
            zelle(s.kh_arzt.get()),
            zelle(s.station.get()),
            zelle(s.zimmer_nr.get()),
            zelle(s.weiterbehandlung.get()),
            zelle(s.aufenthalt_vom.get()),
            zelle(s.aufenthalt_bis.get()),
            s.stationaer != 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"),
            QString::number(s.kennung)};
}

QStringList aufenthalt_titel(const TKoR_menue_satz& l) {
    QStringList t{QStringLiteral(" Nr. "), QStringLiteral("Datum")};
    // Column and slot numbers agree here: column 2 takes slot 2, stored at beschriftung[1]. Two
    // titles before, ten from the slots and four after make 16.
    for (int k = 2; k <= 11; ++k) t << slot(l, k);
    t << QStringLiteral("Aufenthalt von") << QStringLiteral("Aufenthalt bis") << QStringLiteral("Stationär")
      << QStringLiteral("Kennung");
    return t;
}

// The numbers are positions in aufenthalt_zeile: 1, 12 and 13 are the three dates, 9 and 10
// station and zimmer_nr, 14 "Ja"/"Nein", 15 kennung.
AufenthaltSpaltenArt aufenthalt_spalten_art(int spalte) {
    switch (spalte) {
        case 0: return {u'I', kRechts};
        case 1:
        case 12:
        case 13: return {u'D', kMitte};
        case 9:
        case 10: return {u' ', kRechts};
        case 14: return {u' ', kMitte};
        case 15: return {u'I', kMitte};
        default: return {u' ', kLinks};
    }
}

// Turns the record's parallel arrays into one list per array. Empty entries are kept, so that
// r[0][2] and r[3][2] belong to the same treatment.
QList<QStringList> behandlungs_zeilen(const TBuch_satz& s) {
    QList<QStringList> r(6);
    for (int i = 0; i < TBuch_satz::kBehandlungszeilen; ++i) {
        r[0] << s.behandlung[i].get();
        r[1] << s.behandlung_art[i].get();
        r[2] << s.wirksamkeit[i].get();
        r[3] << s.behandelt_von[i].get();
        r[4] << s.hilfsmittel[i].get();
        r[5] << s.behandlung_bemerkung[i].get();
    }
    return r;
}

// Kinds 1 to 7 are table columns 2 to 8, so kind 4 is diagnose in column 5. Another kind gives an
// empty text.
QString aufenthalt_such_feld(const TBuch_satz& s, int art) {
    switch (art) {
        case 1: return s.klinik.get();
        case 2: return s.patient.get();
        case 3: return s.eingewiesen_von.get();
        case 4: return s.diagnose.get();
        case 5: return s.chefarzt.get();
        case 6: return s.stationsarzt.get();
        case 7: return s.kh_arzt.get();
        default: return QString();
    }
}

bool aufenthalt_gefunden(const TBuch_satz& s, const Aufenthaltsanfrage& a) {
    if (s.satz_art != TBuch_satz::kAufenthalt) return false;
    const QString t = vergleichs_form(a.begriff);
    if (a.art >= 1 && a.art <= 7) {
        const QString v = vergleichs_form(aufenthalt_such_feld(s, a.art));
        if (a.exakt) return v == t;
        // contains() is true for an empty text, so without the first test an empty term would list
        // each stay. The exact comparison above does accept one, and then finds stays whose field
        // is empty.
        return !t.isEmpty() && v.contains(t);
    }
    if (a.art == 8) {
        for (const ShortString<30>& zeile : s.behandlung) {
            const QString z = zeile.get();
            // Compares the text as stored, before vergleichs_form. With exakt this is the only
            // test, so kind 8 is stricter than kinds 1 to 7, which compare the converted forms.
            if (z == a.begriff) return true;
            if (!a.exakt && !t.isEmpty() && vergleichs_form(z).contains(t)) return true;
        }
        return false;
    }
    if (a.art == 9) {
        const auto tag = datum_lesen(s.datum.get());
        const auto such = datum_lesen(a.begriff);
        // A text that cannot be read as a date on either side means not found, whichever
        // comparison was asked for. A stay one day after the term is found with vergleich 1, but
        // not with 2 or 3.
        if (!tag || !such) return false;
        switch (a.vergleich) {
            case 1: return *tag >= *such;
            case 2: return *tag <= *such;
            case 3: return *tag == *such;
            default: return false;
        }
    }
    return false;
}

QStringList aufenthalt_kliniken(const QString& pfad) {
    QStringList r;
    stays_durchlaufen(pfad, [&](const TBuch_satz& s) {
        const QString k = s.klinik.get();
        if (!(cp1252::encode(k) > QByteArrayLiteral(" "))) return;
        // Looks through the names collected so far. The return leaves only the lambda, so the walk
        // goes on with the next stay.
        for (const QString& schon : r)
            if (schon.compare(k, Qt::CaseInsensitive) == 0) return;
        r << k;
    });
    return r;
}

std::optional<TBuch_satz> letzter_aufenthalt(const QString& pfad, const QString& klinik) {
    std::optional<TBuch_satz> treffer;
    stays_durchlaufen(pfad, [&](const TBuch_satz& s) {
        // Each later match replaces the earlier one, which leaves the last in the file, or no
        // value without a match. Only the stored name is trimmed, so `klinik` must come without
        // outer blanks.
        if (blank_trimmen(s.klinik.get()) == klinik) treffer = s;
    });
    return treffer;
}
