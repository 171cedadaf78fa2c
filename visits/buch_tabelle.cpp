/*
 * Turns the stored records of the active book into the texts the table window shows. A table read
 * first finds the field slot of each column by comparing headers with labels, then runs the
 * records through the caller's filter and formats the accepted ones, sharing texts that repeat.
 * The number in front of a row is the record's place in the file, so buch_satz_lesen can fetch the
 * same record again. Linked lab and medication records are searched by id in their own files and
 * laid out as grid rows.
 */
#include "visits/buch_tabelle.h"
#include "storage/dateiarten.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datum.h"
#include "storage/buch.h"
#include "storage/rohindex.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "visits/besuch_suche.h"
#include "visits/spalten_layout.h"

namespace {

constexpr int kLinksBuendig = 36, kZentriert = 37, kRechtsBuendig = 38;

// Both helpers only pad: a text already as wide as the column or wider is kept whole, not cut.
QString rechts(const QString& t, int breite) { return t.size() >= breite ? t : t.rightJustified(breite, u' '); }
QString links(const QString& t, int breite) { return t.size() >= breite ? t : t.leftJustified(breite, u' '); }
QString geld(double wert) { return betrag_text(wert, 2) + QStringLiteral(" \u20AC"); }

// Finds the record whose link equals kennung. The callback's result decides whether the pass goes
// on: after a hit it stops for Erster and continues for Letzter, where a later hit overwrites nr.
// With links 7, 3, 7 and kennung 7, Erster gives record 1 and Letzter record 3. Record numbers
// start at 1, so nr 0 means no hit.
template <class T>
std::optional<T> verknuepft_suchen(const QString& endung, int kennung_offset, int kennung, Verknuepft welcher) {
    if (kennung <= 0) return std::nullopt;
    const SatzDatei datei(buch_datei(endung), static_cast<int>(sizeof(T)));
    if (!datei.existiert()) return std::nullopt;
    // Only the links are read, then the one record found.
    int nr = 0;
    datei.felder_durchlaufen({{kennung_offset, static_cast<int>(sizeof(std::int32_t))}}, [&](int n, const char* p) {
        // The field may lie at an unaligned address in the read buffer, so its bytes are copied
        // instead of read through a cast pointer.
        std::int32_t k;
        std::memcpy(&k, p, sizeof k);
        if (k != kennung) return true;
        nr = n;
        return welcher == Verknuepft::Letzter;
    });
    if (nr == 0) return std::nullopt;
    T s;
    if (!datei.lesen(nr, &s)) return std::nullopt;
    return s;
}

}  // namespace

// Slots 2 and 5 pass through blank_trimmen after padding, while the other texts keep their
// padding. Id 42 becomes four blanks and "42". A slot outside 2..13 gives an empty text.
QString besuch_zelle(const TBuch_satz& s, int slot) {
    switch (slot) {
        case 2: return blank_trimmen(rechts(s.fachrichtung.get(), 20));
        case 3: return links(s.arzt.get(), 20);
        case 4: return links(s.diagnose.get(), 25);
        case 5: return blank_trimmen(links(s.was_gemacht.get(), 40));
        case 6: return links(s.ueberwiesen_zu.get(), 25);
        case 7: return links(s.diagnoseschluessel.get(), 25);
        case 8: return rechts(s.sonstiges_1.get(), 25);
        case 9: return rechts(s.sonstiges_2.get(), 25);
        case 10: return rechts(s.datum.get(), 10);
        case 11: return geld(s.kosten_arzt);
        case 12: return geld(s.kosten_medikamente);
        case 13: return rechts(QString::number(s.kennung), 6);
        default: return QString();
    }
}

namespace {
// The field slot of each column 1..12, found once per table.
std::array<int, 13> spalten_slots(const TSpalten_satz& layout, const TDaten_menue_satz& labels) {
    // Index 0 stays unused so that the array can be addressed by column number; an entry of 0
    // leaves its column blank.
    std::array<int, 13> belegung{};
    for (int c = 1; c <= 12; ++c) belegung[static_cast<std::size_t>(c)] = spalten_slot(layout, labels, c);
    return belegung;
}

QStringList zeile_mit_slots(const TBuch_satz& s, int position, const std::array<int, 13>& belegung) {
    QStringList z;
    z.reserve(13);
    z << QString::number(position) + u' ';
    for (int c = 1; c <= 12; ++c) {
        const int slot = belegung[static_cast<std::size_t>(c)];
        z << (slot ? besuch_zelle(s, slot) : QString());
    }
    return z;
}

// This view and the next point into the record itself, so they hold only until the record buffer
// is filled again.
template <std::size_t N>
std::string_view text_bytes(const ShortString<N>& t) { return {t.zeichen, t.len()}; }
template <class T>
std::string_view wert_bytes(const T& w) { return {reinterpret_cast<const char*>(&w), sizeof w}; }

// The stored bytes a cell of `slot` is made from (nothing for the record id, which differs in
// every row).
std::optional<std::string_view> zell_quelle(const TBuch_satz& s, int slot) {
    switch (slot) {
        case 2: return text_bytes(s.fachrichtung);
        case 3: return text_bytes(s.arzt);
        case 4: return text_bytes(s.diagnose);
        case 5: return text_bytes(s.was_gemacht);
        case 6: return text_bytes(s.ueberwiesen_zu);
        case 7: return text_bytes(s.diagnoseschluessel);
        case 8: return text_bytes(s.sonstiges_1);
        case 9: return text_bytes(s.sonstiges_2);
        case 10: return text_bytes(s.datum);
        case 11: return wert_bytes(s.kosten_arzt);
        case 12: return wert_bytes(s.kosten_medikamente);
        default: return std::nullopt;
    }
}

// The rows of one table read. A cell's text depends only on its field's stored bytes and most
// fields repeat (specialties, doctors, amounts): each distinct text is built once and shared.
class Zeilenbau {
public:
    explicit Zeilenbau(const std::array<int, 13>& belegung) : belegung_(belegung) {}
    QStringList zeile(const TBuch_satz& s, int position) {
        QStringList z;
        z.reserve(13);
        z << QString::number(position) + u' ';
        for (std::size_t c = 1; c <= 12; ++c) {
            const int slot = belegung_[c];
            z << (slot ? zelle(s, slot) : QString());
        }
        return z;
    }

private:
    // Looks the stored bytes up before formatting. A new key and its text are added in the same
    // step, so the number from the index is also the text's position in the vector; this relies on
    // new keys being numbered from 0 upwards. Doctors A, B, A get 0, 1, 0, and besuch_zelle runs
    // twice.
    QString zelle(const TBuch_satz& s, int slot) {
        const std::optional<std::string_view> quelle = zell_quelle(s, slot);
        if (!quelle) return besuch_zelle(s, slot);
        // Each slot has its own store because equal bytes are formatted differently: slot 3 pads
        // to 20 characters, slot 4 to 25.
        Texte& t = texte_[static_cast<std::size_t>(slot)];
        const auto [nummer, neu] = t.index.einfuegen(*quelle);
        if (neu) t.texte.push_back(besuch_zelle(s, slot));
        return t.texte[nummer];
    }
    struct Texte {
        RohIndex index;  // the stored bytes of each distinct text
        std::vector<QString> texte;
    };
    std::array<int, 13> belegung_;
    std::array<Texte, 14> texte_;
};
}  // namespace

// Resolves the layout anew for this single row and shares no texts; a whole table goes through
// Zeilenbau instead.
QStringList besuch_zeile(const TBuch_satz& s, int position, const TSpalten_satz& layout,
                         const TDaten_menue_satz& labels) {
    return zeile_mit_slots(s, position, spalten_slots(layout, labels));
}

// Later tests override earlier ones: column 12 starts as centred 'C', but with the date label as
// its header it becomes 'D', and with a cost label it becomes right-aligned 'C'. Labels count from
// 0, so label 9 belongs to slot 10, and labels 10 and 11 to the cost slots 11 and 12.
SpaltenArt spalten_art(const TSpalten_satz& layout, const TDaten_menue_satz& labels, int spalte) {
    if (spalte <= 0) return {u'I', kRechtsBuendig};
    SpaltenArt a = spalte == 12 ? SpaltenArt{u'C', kZentriert} : SpaltenArt{u' ', kLinksBuendig};
    if (spalte > 12) return a;
    const ShortString<30>& kopf = layout.ueberschrift[spalte - 1];
    if (kopf_gleich_label(kopf, labels.beschriftung[9])) a = {u'D', kZentriert};
    if (kopf_gleich_label(kopf, labels.beschriftung[10]) || kopf_gleich_label(kopf, labels.beschriftung[11]))
        a = {u'C', kRechtsBuendig};
    return a;
}

// Empty headers keep their place in the list, so that index and column number agree.
QStringList tabellen_titel(const TSpalten_satz& layout) {
    QStringList t{QStringLiteral(" Nr. ")};
    for (int c = 1; c <= 12; ++c) t << layout.ueberschrift[c - 1].get();
    return t;
}

QString sortier_titel(const TSpalten_satz& layout, const TDaten_menue_satz& labels) {
    const QString kopf = layout.sortier_ueberschrift.get();
    return kopf.isEmpty() ? labels.beschriftung[9].get() : kopf;
}

// The remark fills a fixed field of 5000 bytes. A full field may have no closing zero byte, so the
// search for the end is bounded and the whole field is taken when none is found.
QString bemerkung_text(const TBuch_satz& s) {
    const char* ende = static_cast<const char*>(std::memchr(s.bemerkung, 0, 5000));
    const std::size_t n = ende ? static_cast<std::size_t>(ende - s.bemerkung) : 5000;
    QString t = cp1252::decode(s.bemerkung, n);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// All records pass through the one buffer *s, where nehmen filters them, notes the first hit and
// builds the row. A whole read copies the first hit at once; a partial read only keeps its number
// and fetches the full record after the pass. A missing file returns at once, with datei_vorhanden
// false and no read error.
BuchTabelle buch_tabelle_lesen(const std::function<bool(const TBuch_satz&)>& aufnehmen,
                               const TSpalten_satz& layout, const TDaten_menue_satz& labels, bool nur_besuchsfelder) {
    BuchTabelle t;
    const SatzDatei datei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz)));
    t.datei_vorhanden = datei.existiert();
    if (!t.datei_vorhanden) return t;
    Zeilenbau bau(spalten_slots(layout, labels));
    auto s = std::make_unique<TBuch_satz>();
    int erster = 0;
    // Record n, read into *s (whole or its visit fields only).
    const auto nehmen = [&](int n, bool ganz) {
        if (!aufnehmen(*s)) return;
        if (!t.erster && erster == 0) erster = n;
        if (ganz && !t.erster) t.erster = *s;
        // The row carries the file position n, not a running count: if only records 2 and 5 are
        // accepted, the rows begin with "2 " and "5 ".
        t.zeilen << bau.zeile(*s, n);
    };
    const auto zeile = [&](int n, const char* p, std::size_t laenge) {
        std::memcpy(s.get(), p, laenge);
        nehmen(n, laenge == sizeof(TBuch_satz));
        return true;
    };
    bool ok = true;
    if (nur_besuchsfelder) {
        // Every field a visit row shows lies before the stay fields: one read per record, or
        // none when the pick lists' reading has just passed them.
        constexpr int kVorn = static_cast<int>(BuchVorderteile::kLaenge);
        // Clearing once is enough for the pass below, whose copies touch only the first kVorn
        // bytes: the rest stays zero for each record the filter sees.
        std::memset(static_cast<void*>(s.get()), 0, sizeof(TBuch_satz));
        if (const std::optional<BuchVorderteile> vorn = buch_vorderteile_nehmen()) {
            for (int n = 1; n <= vorn->anzahl(); ++n) {
                vorn->auspacken(n, *s);
                nehmen(n, false);
            }
        } else {
            ok = datei.felder_durchlaufen({{0, kVorn}}, [&](int n, const char* p) { return zeile(n, p, kVorn); });
        }
        // The record kept in `erster` has to be whole because its remark and stay fields were not
        // read in the pass. If it cannot be read again, the result counts as a read error.
        if (ok && erster > 0) {
            t.erster = buch_satz_lesen(erster);
            ok = t.erster.has_value();
        }
    } else {
        ok = datei.durchlaufen([&](int n, const char* p) { return zeile(n, p, sizeof(TBuch_satz)); });
    }
    t.lesefehler = !ok;
    return t;
}

std::optional<TBuch_satz> buch_satz_lesen(int n) { return TypDatei<TBuch_satz>(buch_datei(endung::kSal)).lesen(n); }

std::optional<TLabor_satz> labor_verknuepft(int kennung, Verknuepft welcher) {
    return verknuepft_suchen<TLabor_satz>(endung::kLab, static_cast<int>(offsetof(TLabor_satz, kennung)), kennung,
                                          welcher);
}

std::optional<TMedi_satz> medi_verknuepft(int kennung, Verknuepft welcher) {
    return verknuepft_suchen<TMedi_satz>(endung::kMed, static_cast<int>(offsetof(TMedi_satz, kennung)), kennung,
                                         welcher);
}

// Builds three parallel rows, one column per entry. The value is cut to 10 characters before the
// unit is added and the result to 31, so a long value cannot push the unit out: "5.4" and "mmol/l"
// give "5.4 mmol/l".
QList<QStringList> labor_zeilen(const TLabor_satz& s) {
    QList<QStringList> r(3);
    for (int i = 0; i < TLabor_satz::kEintraege; ++i) {
        r[0] << s.laborbezeichnung[i].get();
        r[1] << s.referenzwert[i].get();
        r[2] << (s.laborwert[i].get().left(10) + u' ' + s.masseinheit[i].get()).left(31);
    }
    return r;
}

// The row order has to match medi_zeilen_titel, since titles and cells meet only by their index.
QList<QStringList> medi_zeilen(const TMedi_satz& s) {
    QList<QStringList> r(11);
    for (int i = 0; i < TMedi_satz::kPlaetze; ++i) {
        r[0] << s.beschwerden[i].get();
        r[1] << s.medikament[i].get();
        r[2] << s.anwenden_am[i].get();
        r[3] << s.dosierung[i].get();
        r[4] << s.wirksamkeit[i].get();
        r[5] << s.nebenwirkungen[i].get();
        r[6] << s.wirkstoff[i].get();
        r[7] << s.inhalt[i].get();
        r[8] << s.pzn_nummer[i].get();
        r[9] << s.verschreibungspflichtig[i].get();
        r[10] << s.haltbar_bis[i].get();
    }
    return r;
}

QStringList medi_zeilen_titel(const QString& zeile1) {
    return {zeile1,
            QStringLiteral("Medikament"),
            QStringLiteral("Einnahme am"),
            QStringLiteral("Dosierung"),
            QStringLiteral("Wirksamkeit"),
            QStringLiteral("Nebenwirkungen"),
            QStringLiteral("Wirkstoff"),
            QStringLiteral("Inhalt"),
            QStringLiteral("PZN-Nummer"),
            QStringLiteral("Verschreibungspfl."),
            QStringLiteral("Haltbar bis")};
}
