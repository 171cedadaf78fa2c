/*
 * Stores, checks, sorts and reads the records of the active book and fills the windows' choice
 * lists from them. Storing runs from buch_speichern to buch_einfuegen, by way of buch_anlegen when
 * the file does not exist. buch_lesen clears the lists, gathers the values of each dated record in
 * a Sammlung, applies it and copies the results to the dependent lists; while the BuchStand is
 * unchanged it can reuse the last Sammlung. A complete new reading also leaves packed leading
 * parts for one call of buch_vorderteile_nehmen. The functions communicate through globals such as
 * lese_satz and einfuege_position, so their calls must not overlap.
 */
#include "buch.h"
#include "storage/auswahl_namen.h"

#include "storage/buch_texte.h"
#include "storage/buchverwaltung.h"

#include <QFileInfo>
#include <QHash>
#include <chrono>
#include <algorithm>
#include <string>
#include <string_view>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/dateistand.h"
#include "storage/einstellungen.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"
#include "storage/satz_teile.h"
#include "storage/rohindex.h"
#include "storage/rueckmeldeziel.h"

namespace {

const QString& kKeinBuch = kKeinAktivesBuch;

QString sal_pfad() { return buch_datei(QString::fromLatin1(dateiart::sal.endung)); }

// What buch_lesen adds to its lists while it reads: per list the distinct stored texts in the
// order of their first addition. Adding them afterwards (alle_hinzufuegen keeps the first of
// the values equal regardless of case) gives each list exactly what adding every value as read
// would give, and the book's values can be kept for the next reading. Stored texts seen before
// are recognised by their bytes and not decoded again.
class Sammlung {
public:
    void hinzufuegen(const QString& liste, const char* text, std::size_t laenge) {
        Liste& l = finden(liste);
        // Spellings that differ only in case have different bytes and both pass: "Herz" and "HERZ"
        // are two entries here, and the second is dropped only when anwenden adds them to the
        // list.
        if (!l.roh.einfuegen(std::string_view(text, laenge)).second) return;
        l.werte << cp1252::decode(text, laenge);
    }
    // Leaves the collection unchanged, so a kept one can fill the lists again after every
    // clearing.
    void anwenden() const {
        for (const auto& [name, l] : listen_) auswahl::alle_hinzufuegen(name, l->werte);
    }

private:
    struct Liste {
        RohIndex roh;  // the stored texts seen so far
        QStringList werte;
    };
    // The list of a name: the names come from a few constants, so the text's storage finds
    // it mostly without comparing characters.
    Liste& finden(const QString& name) {
        // A name with the same text in other storage misses this pass; the second one compares
        // characters, so that no name gets two lists.
        for (auto& [n, l] : listen_)
            if (n.constData() == name.constData() && n.size() == name.size()) return *l;
        for (auto& [n, l] : listen_)
            if (n == name) return *l;
        listen_.emplace_back(name, std::make_unique<Liste>());
        return *listen_.back().second;
    }
    // The pointers keep each Liste at its address while the vector grows, so a reference from
    // finden outlives the addition of another list.
    std::vector<std::pair<QString, std::unique_ptr<Liste>>> listen_;
};
Sammlung* sammlung = nullptr;  // set while buch_lesen reads

template <std::size_t N>
void aufnehmen(const QString& liste, const ShortString<N>& s) {
    // During buch_lesen's reading the value is only collected; for kosten_lesen and
    // kh_suchlisten_lesen, which run without a collection, it goes straight into the list.
    if (sammlung) sammlung->hinzufuegen(liste, s.zeichen, s.len());
    else auswahl::hinzufuegen(liste, s.get());
}

// Non-blank: the stored bytes greater than a single blank in byte order.
template <std::size_t N>
void blank(const QString& liste, const ShortString<N>& s) {
    if (s.len() == 0) return;
    // A lone blank is refused, but two blanks or " A" pass, being longer with the same beginning.
    // A text that starts with a byte below the blank, such as a tab, is refused whatever follows.
    if (QByteArrayView(s.zeichen, static_cast<qsizetype>(s.len())) > QByteArrayView(" ")) aufnehmen(liste, s);
}
// Also takes a lone blank, which blank refuses, so the two are not interchangeable: a doctor
// stored as " " reaches list zu2 but not de2.
template <std::size_t N>
void nichtleer(const QString& liste, const ShortString<N>& s) {
    if (s.len() != 0) aufnehmen(liste, s);
}

// Calls f for each record of the book in file order, read into lese_satz.
template <class F>
void buch_durchlaufen(const QString& pfad, F f) {
    SatzDatei(pfad, sizeof(TBuch_satz)).durchlaufen([&](int, const char* p) {
        // Each record overwrites the one before, so f must copy what it wants to keep, and
        // lese_satz is left holding the last record visited.
        std::memcpy(&lese_satz, p, sizeof(TBuch_satz));
        f();
        return true;
    });
}

// The copies after buch_lesen's reading: each target takes the source's entries.
struct Kopie {
    QString quelle;
    QStringList ziele;
};
// The rows are applied in order and each copy replaces its target's entries, so a target named in
// two rows would keep only the later source.
const std::vector<Kopie>& buch_kopien() {
    static const std::vector<Kopie> k = [] {
        std::vector<Kopie> r = {
            {auswahl::liste(auswahl::kDateneingabe, 1),
             {auswahl::liste(auswahl::kBtnRightDlg2, 1), auswahl::liste(auswahl::kForm9, 1),
              auswahl::liste(auswahl::kLabErf, 1), auswahl::liste(auswahl::kLabAend, 1),
              auswahl::liste(auswahl::kMedikaErf, 1), auswahl::liste(auswahl::kMedikaAend, 1),
              auswahl::liste(auswahl::kMedAusw, 1), auswahl::liste(auswahl::kKhBearbeiten, 14)}},
            {auswahl::liste(auswahl::kDateneingabe, 2),
             {auswahl::liste(auswahl::kBtnRightDlg2, 2), auswahl::liste(auswahl::kForm9, 2),
              auswahl::liste(auswahl::kLabErf, 2), auswahl::liste(auswahl::kLabAend, 2),
              auswahl::liste(auswahl::kMedikaErf, 2), auswahl::liste(auswahl::kMedikaAend, 2),
              auswahl::liste(auswahl::kMedAusw, 2), auswahl::liste(auswahl::kKhBearbeiten, 15),
              auswahl::liste(auswahl::kKhEingabe, 3), auswahl::liste(auswahl::kKhEingabe, 5),
              auswahl::liste(auswahl::kKhEingabe, 6), auswahl::liste(auswahl::kKhEingabe, 7)}},
            {auswahl::liste(auswahl::kDateneingabe, 3),
             {auswahl::liste(auswahl::kForm9, 3), auswahl::liste(auswahl::kLabErf, 4),
              auswahl::liste(auswahl::kLabAend, 4), auswahl::liste(auswahl::kMedikaErf, 4),
              auswahl::liste(auswahl::kMedikaAend, 4), auswahl::liste(auswahl::kKhBearbeiten, 16),
              auswahl::liste(auswahl::kKhEingabe, 4)}},
            {auswahl::liste(auswahl::kDateneingabe, 4),
             {auswahl::liste(auswahl::kForm9, 4), auswahl::liste(auswahl::kKhBearbeiten, 17)}},
            {auswahl::liste(auswahl::kDateneingabe, 5),
             {auswahl::liste(auswahl::kBtnRightDlg2, 3), auswahl::liste(auswahl::kForm9, 5),
              auswahl::liste(auswahl::kKhBearbeiten, 18)}},
        };
        // Lists 6 to 8 land in 19 to 21 of kKhBearbeiten, directly after the 14 to 18 filled by
        // the rows above.
        for (int i = 6; i <= 8; ++i)
            r.push_back({auswahl::liste(auswahl::kDateneingabe, i),
                         {auswahl::liste(auswahl::kForm9, i), auswahl::liste(auswahl::kKhBearbeiten, i + 13)}});
        // These rows must follow those above, which fill lists 3 to 7 of kKhEingabe: a doctor goes
        // from list 2 of kDateneingabe to list 3 of kKhEingabe and only then to list 3 of
        // kKhBearbeiten.
        for (int i = 1; i <= 13; ++i)
            r.push_back({auswahl::liste(auswahl::kKhEingabe, i), {auswahl::liste(auswahl::kKhBearbeiten, i)}});
        r.push_back({auswahl::liste(auswahl::kZuzaeing, 4), {auswahl::liste(auswahl::kMedAusw, 4)}});
        return r;
    }();
    return k;
}

// The state of the book file a reading was made from: unchanged while path, presence, size,
// modification time and the program's own writes are.
struct BuchStand {
    QString pfad;
    Dateistand datei;
    unsigned aenderungen = 0;  // satz_dateien_stand() at the time
    bool operator==(const BuchStand& o) const {
        // The counter covers a write by the program itself that leaves size and time stamp as they
        // were, for instance two writes within the stamp's resolution.
        return pfad == o.pfad && datei.gleiche_groesse_und_zeit(o.datei) && aenderungen == o.aenderungen;
    }
};
BuchStand buch_stand(const QString& pfad) { return {pfad, dateistand(pfad), satz_dateien_stand()}; }

// The leading parts of buch_lesen's last reading.
struct Uebergabe {
    BuchStand stand;
    // Taken from the steady clock, so setting the system time does not alter the age that
    // buch_vorderteile_nehmen measures.
    std::chrono::steady_clock::time_point gelesen_um{};
    BuchVorderteile teile;
};
std::optional<Uebergabe>& uebergabe() {
    static std::optional<Uebergabe> u;
    return u;
}

// What buch_lesen read of the book the last time.
struct BuchLesung {
    bool gueltig = false;
    BuchStand stand;
    Sammlung werte;
    int anzahl = 0;
    bool datiert = false;
    // The date of the last dated record in file order; it means something only while datiert is
    // true.
    double lese_datum = 0;
    Jahresbereich jahre;
    // Lets a kept reading leave lese_satz as a new reading of the file would.
    TBuch_satz letzter{};
    Dateizeit gelesen_um;
};
BuchLesung& letzte_lesung() {
    static BuchLesung l;
    return l;
}

// A short string of a record in a read block, taken where it lies (no copy of the record).
struct Feldtext {
    // Points into the block being read and has no terminating zero, so it must be used with its
    // length and not kept beyond the callback.
    const char* zeichen;
    std::size_t laenge;
};
template <std::size_t N>
Feldtext feld(const char* satz, std::size_t offset) {
    // The offsets here and in reihe rely on one length byte followed by N characters without
    // padding.
    static_assert(sizeof(ShortString<N>) == N + 1);
    const auto n = static_cast<unsigned char>(satz[offset]);
    // A length byte above N is cut to N, so a damaged record cannot make the text run into the
    // next field: with N = 10, a stored 200 gives 10 characters.
    return {satz + offset + 1, n > N ? N : n};
}
// Entry i of an array of short strings in a record.
template <std::size_t N>
Feldtext reihe(const char* satz, std::size_t offset, int i) {
    // The step is the characters plus the length byte: with N = 30, entry 2 starts 62 bytes after
    // the array.
    return feld<N>(satz, offset + static_cast<std::size_t>(i) * (N + 1));
}
// Needs sammlung to be set: unlike the ShortString version it has no direct way into the lists, so
// it belongs inside buch_lesen's reading only.
void aufnehmen(const QString& liste, Feldtext t) { sammlung->hinzufuegen(liste, t.zeichen, t.laenge); }
void blank(const QString& liste, Feldtext t) {
    if (t.laenge != 0 && QByteArrayView(t.zeichen, static_cast<qsizetype>(t.laenge)) > QByteArrayView(" "))
        aufnehmen(liste, t);
}
void nichtleer(const QString& liste, Feldtext t) {
    if (t.laenge != 0) aufnehmen(liste, t);
}

template <class T, std::size_t N>
constexpr bool kurztext_v = std::is_same_v<T, ShortString<N>>;
// The calls of feld name the width by hand and the field by offset, which the compiler cannot
// compare. These assertions stop the build when one of the listed fields changes its width.
static_assert(kurztext_v<decltype(TBuch_satz::fachrichtung), 80> && kurztext_v<decltype(TBuch_satz::chefarzt), 80> &&
              kurztext_v<decltype(TBuch_satz::stationsarzt), 80> && kurztext_v<decltype(TBuch_satz::kh_arzt), 80> &&
              kurztext_v<decltype(TBuch_satz::patient), 80> && kurztext_v<decltype(TBuch_satz::klinik), 80> &&
              kurztext_v<decltype(TBuch_satz::weiterbehandlung), 80> && kurztext_v<decltype(TBuch_satz::datum), 10>);
// 50 lines of 30 characters plus length byte each, and 80 plus length byte for the remarks; reihe
// steps through the arrays with these sizes.
static_assert(sizeof(TBuch_satz::behandlung) == 50 * 31 && sizeof(TBuch_satz::behandlung_art) == 50 * 31 &&
              sizeof(TBuch_satz::wirksamkeit) == 50 * 31 && sizeof(TBuch_satz::behandelt_von) == 50 * 31 &&
              sizeof(TBuch_satz::hilfsmittel) == 50 * 31 && sizeof(TBuch_satz::behandlung_bemerkung) == 50 * 81);

// Adds the values of one record of the book (its stored bytes) to the lists being collected.
void buch_satz_in_listen(const char* p) {
    // Static, so each name keeps one text storage for all records. The copies held in the Sammlung
    // share it, and that is what lets the pointer comparison in finden succeed.
    static const QString de1 = auswahl::liste(auswahl::kDateneingabe, 1),
                         de2 = auswahl::liste(auswahl::kDateneingabe, 2),
                         de3 = auswahl::liste(auswahl::kDateneingabe, 3),
                         de4 = auswahl::liste(auswahl::kDateneingabe, 4),
                         de5 = auswahl::liste(auswahl::kDateneingabe, 5),
                         de6 = auswahl::liste(auswahl::kDateneingabe, 6),
                         de7 = auswahl::liste(auswahl::kDateneingabe, 7),
                         de8 = auswahl::liste(auswahl::kDateneingabe, 8), zu1 = auswahl::liste(auswahl::kZuzaeing, 1),
                         zu2 = auswahl::liste(auswahl::kZuzaeing, 2), zu4 = auswahl::liste(auswahl::kZuzaeing, 4),
                         tb2 = auswahl::kTermBearbAerzte, tt1 = auswahl::kTermiAerzte,
                         kh1 = auswahl::liste(auswahl::kKhEingabe, 1), kh2 = auswahl::liste(auswahl::kKhEingabe, 2),
                         kh8 = auswahl::liste(auswahl::kKhEingabe, 8), kh9 = auswahl::liste(auswahl::kKhEingabe, 9),
                         kh10 = auswahl::liste(auswahl::kKhEingabe, 10), kh11 = auswahl::liste(auswahl::kKhEingabe, 11),
                         kh12 = auswahl::liste(auswahl::kKhEingabe, 12), kh13 = auswahl::liste(auswahl::kKhEingabe, 13),
                         su8 = auswahl::liste(auswahl::kSuKrh, 8);
    blank(de1, feld<80>(p, offsetof(TBuch_satz, fachrichtung)));
    nichtleer(zu1, feld<80>(p, offsetof(TBuch_satz, fachrichtung)));
    blank(de2, feld<80>(p, offsetof(TBuch_satz, arzt)));
    blank(tb2, feld<80>(p, offsetof(TBuch_satz, arzt)));
    nichtleer(zu2, feld<80>(p, offsetof(TBuch_satz, arzt)));
    nichtleer(tt1, feld<80>(p, offsetof(TBuch_satz, arzt)));
    // Four fields feed this one list. Of two spellings that differ only in case the first added is
    // kept, so within a record arzt goes before chefarzt, stationsarzt and kh_arzt.
    blank(de2, feld<80>(p, offsetof(TBuch_satz, chefarzt)));
    blank(de2, feld<80>(p, offsetof(TBuch_satz, stationsarzt)));
    blank(de2, feld<80>(p, offsetof(TBuch_satz, kh_arzt)));
    blank(de3, feld<80>(p, offsetof(TBuch_satz, diagnose)));
    nichtleer(zu4, feld<80>(p, offsetof(TBuch_satz, diagnose)));
    blank(de4, feld<80>(p, offsetof(TBuch_satz, was_gemacht)));
    blank(de5, feld<80>(p, offsetof(TBuch_satz, ueberwiesen_zu)));
    blank(de6, feld<80>(p, offsetof(TBuch_satz, diagnoseschluessel)));
    nichtleer(de7, feld<80>(p, offsetof(TBuch_satz, sonstiges_1)));
    nichtleer(de8, feld<80>(p, offsetof(TBuch_satz, sonstiges_2)));
    nichtleer(kh2, feld<80>(p, offsetof(TBuch_satz, patient)));
    nichtleer(kh1, feld<80>(p, offsetof(TBuch_satz, klinik)));
    nichtleer(kh8, feld<80>(p, offsetof(TBuch_satz, weiterbehandlung)));
    for (int i = TBuch_satz::kBehandlungszeilen - 1; i >= 0; --i) {
        nichtleer(su8, reihe<30>(p, offsetof(TBuch_satz, behandlung), i));
        nichtleer(kh8, reihe<30>(p, offsetof(TBuch_satz, behandlung), i));
        nichtleer(kh9, reihe<30>(p, offsetof(TBuch_satz, behandlung_art), i));
        nichtleer(kh10, reihe<30>(p, offsetof(TBuch_satz, wirksamkeit), i));
        nichtleer(kh11, reihe<30>(p, offsetof(TBuch_satz, behandelt_von), i));
        nichtleer(kh12, reihe<30>(p, offsetof(TBuch_satz, hilfsmittel), i));
        nichtleer(kh13, reihe<80>(p, offsetof(TBuch_satz, behandlung_bemerkung), i));
    }
}

}  // namespace

// Stores buch_satz at the place that the sort setting gives it. Without an active book it returns
// false and reports nothing.
bool buch_speichern() {
    if (aktives_buch.isEmpty()) return false;
    const QString pfad = sal_pfad();
    einfuege_position = 0;
    datei_satzanzahl = 0;
    if (!QFileInfo::exists(pfad)) return buch_anlegen();
    datei_satzanzahl = SatzDatei(pfad, dateiart::sal.satzgroesse).anzahl();
    // The position refers to the file as it stands now, so nothing may change the file between
    // this line and the insertion.
    einfuege_position = einfuege_position_ermitteln(dateiart::sal, pfad, &buch_satz, stamm_satz.sortierung);
    return buch_einfuegen();
}

// Expects einfuege_position to be set for the current file, as buch_speichern and buch_anlegen do.
// It reports success or failure itself, so callers must not report the outcome again.
bool buch_einfuegen() {
    if (aktives_buch.isEmpty()) return false;
    SatzDatei datei(sal_pfad(), dateiart::sal.satzgroesse);
    const bool ok = datei.existiert() && datei.einfuegen(einfuege_position, &buch_satz);
    speichern_melden(ok, Rueckmeldeziel::Dateneingabe);
    // Also done after a failed store, so lese_satz carries this mark whatever the result.
    lese_satz.satz_art = kh_kennung;
    return ok;
}

bool buch_anlegen() {
    if (aktives_buch.isEmpty()) return false;
    SatzDatei datei(sal_pfad(), dateiart::sal.satzgroesse);
    // Reported here because buch_einfuegen, which otherwise does the reporting, is not reached.
    if (!datei.leer_anlegen()) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    einfuege_position = 0;
    datei_satzanzahl = 0;
    if (buch_einfuegen()) return true;
    (void)datei.entfernen();  // a failed first store leaves no empty file
    return false;
}

bool buch_pruefen() {
    datensatz_anzahl = 0;
    if (!aktives_buch.isEmpty()) {
        SatzDatei datei(sal_pfad(), dateiart::sal.satzgroesse);
        if (datei.existiert()) {
            const int n = datei.anzahl();
            // Records are numbered from 1, so n is the last one. An empty file still counts as a
            // book: the result is true with a count of 0, and datum_text keeps its former value.
            if (n > 0 && datei.lesen(n, &lese_satz)) datum_text = lese_satz.datum.get();
            datensatz_anzahl = n;
            return true;
        }
    }
    // No book file: say so and deactivate the book.
    meldung(kKeinBuch, MeldungArt::Information);
    optionen_satz.buch_name.clear();
    // The emptied name is written and read back. If either step fails or the name is still there,
    // the globals are reset by hand, so that the session does not carry on with the missing book.
    if (!optionen_speichern() || !optionen_lesen() || !optionen_satz.buch_name.get().isEmpty()) {
        aktives_buch.clear();
        dokumente_pfad = QStringLiteral("/");
    }
    return false;
}

void buecher_zaehlen() {
    buecher_anzahl = static_cast<int>(buecher_auflisten().size());
}

void buch_lesen() {
    if (!aktives_buch.isEmpty()) eingabelisten_sortieren();
    // leeren removes the entries but keeps a list's sorted flag, so a list that was sorted before
    // takes the new values in alphabetical order.
    auswahl::leeren(auswahl::liste(auswahl::kLabor, 1));
    auswahl::leeren(auswahl::listen(auswahl::kBtnRightDlg2, 1, 3));
    auswahl::leeren(auswahl::listen(auswahl::kKhEingabe, 1, 13));
    auswahl::leeren(auswahl::listen(auswahl::kKhBearbeiten, 1, 21));
    auswahl::leeren(auswahl::listen(auswahl::kDateneingabe, 1, 8));
    auswahl::leeren(auswahl::listen(auswahl::kForm9, 1, 8));
    auswahl::leeren(auswahl::kTermiAerzte);
    buch_satz_anzahl = 0;
    // Dropped ahead of the return below, so parts of an earlier book cannot be fetched after the
    // book was closed.
    uebergabe().reset();
    if (aktives_buch.isEmpty()) return;  // no book: the lists stay empty

    // The values of an unchanged book are kept from its last reading.
    const QString pfad = sal_pfad();
    // Taken before the file is opened: a change during the reading then differs from the stored
    // state, and the next call reads again.
    BuchStand stand = buch_stand(pfad);
    BuchLesung& lesung = letzte_lesung();
    // A file changed shortly before its reading may change again within the resolution of
    // its time stamp: such a reading is not kept.
    const Dateizeit jetzt = dateizeit_jetzt();
    if (!lesung.gueltig || !(lesung.stand == stand) || stand.datei.geaendert_nach(lesung.gelesen_um, 2)) {
        // The fresh object clears count, date and years of the former reading, and gueltig stays
        // false until the new one has been stored completely.
        lesung = BuchLesung{};
        lesung.gelesen_um = jetzt;
        Sammlung gesammelt;
        sammlung = &gesammelt;
        if (stand.datei.vorhanden) {
            // The records are read where they lie in the block; only the last is kept whole.
            const SatzDatei datei(pfad, sizeof(TBuch_satz));
            const int gesamt = datei.anzahl();
            BuchVorderteile vorn;
            const bool ganz = datei.durchlaufen([&](int nr, const char* p) {
                ++lesung.anzahl;
                // Undated records are packed and counted too, which keeps the numbering equal to
                // the file's: record 5 stays number 5 even if record 3 has no date.
                vorn.anhaengen(p);
                if (nr == gesamt) std::memcpy(&lese_satz, p, sizeof(TBuch_satz));
                const Feldtext d = feld<10>(p, offsetof(TBuch_satz, datum));
                const auto tag = datum_tagnummer(cp1252::decode(d.zeichen, d.laenge));
                if (!tag) return true;  // an undated or unreadable record adds nothing
                lesung.lese_datum = *tag;
                lesung.datiert = true;
                lesung.jahre.nehmen(*tag);
                buch_satz_in_listen(p);
                return true;
            });
            if (lesung.anzahl > 0) lesung.letzter = lese_satz;
            // The parts are fetched by record number, so they are handed over only when the run
            // was complete and visited as many records as the file held at the start.
            if (ganz && lesung.anzahl == gesamt)
                uebergabe() = Uebergabe{stand, std::chrono::steady_clock::now(), std::move(vorn)};
        }
        // Must go back to null before gesammelt goes out of scope; otherwise later calls of
        // aufnehmen would write through a dangling pointer instead of into the lists.
        sammlung = nullptr;
        lesung.werte = std::move(gesammelt);
        lesung.stand = stand;
        lesung.gueltig = true;
    } else if (lesung.anzahl > 0) {
        lese_satz = lesung.letzter;
    }
    buch_satz_anzahl = lesung.anzahl;
    // A book without a dated record leaves lese_datum at its former value.
    if (lesung.datiert) lese_datum = lesung.lese_datum;
    // A new and a kept reading continue alike from here: the lists were cleared above, so the
    // values have to be applied in both cases.
    lesung.werte.anwenden();
    lesung.jahre.setzen();

    // The copies have to wait for anwenden, since they take whatever the sources hold at this
    // moment.
    for (const Kopie& k : buch_kopien()) auswahl::kopieren(k.quelle, k.ziele);
    for (const QString& l : auswahl::listen(auswahl::kDateneingabe, 1, 8)) auswahl::sortiert_setzen(l);
    // Comes after sorting was switched on, because a copy takes the source's current order; this
    // list thus receives the doctors alphabetically.
    auswahl::kopieren(auswahl::liste(auswahl::kDateneingabe, 2), auswahl::kTermiAerzte);
    priscus_lesen_aufrufen();
    buch_geaendert = 0;
}

// Makes the next buch_lesen read the file even if its state is unchanged; the lists already filled
// keep their entries until then.
void buch_listen_verwerfen() { letzte_lesung().gueltig = false; }

namespace {
// The texts of the leading part, then its other bytes.
constexpr std::size_t kVorderTexte = 15;
constexpr std::size_t kTextGroesse = sizeof(ShortString<80>);
// With 81 bytes per text this is 15 * 81 = 1215, the offset of the first byte after the texts.
constexpr std::size_t kVorderRest = kVorderTexte * kTextGroesse;
// Packing and unpacking go by position and not by field name, so the block must begin with
// diagnose, end with sonstiges_2 and leave further bytes before kLaenge.
static_assert(offsetof(TBuch_satz, diagnose) == 0 && offsetof(TBuch_satz, sonstiges_2) == kVorderRest - kTextGroesse &&
              sizeof(TBuch_satz::sonstiges_2) == kTextGroesse && kVorderRest < BuchVorderteile::kLaenge);
}  // namespace

// Stores of each text only the length byte and the used characters: "Herz" takes 5 bytes instead
// of 81. Packed records therefore differ in size, and anfang_ keeps the start of each.
void BuchVorderteile::anhaengen(const char* satz) {
    const std::size_t alt = bytes_.size();
    anfang_.push_back(alt);
    bytes_.resize(alt + kLaenge);  // room for the whole leading part; cut back below
    // Fetched after the resize, which may move the buffer.
    char* z = bytes_.data() + alt;
    for (std::size_t i = 0; i < kVorderTexte; ++i) {
        const Feldtext t = feld<80>(satz, i * kTextGroesse);
        *z++ = satz[i * kTextGroesse];
        std::memcpy(z, t.zeichen, t.laenge);
        z += t.laenge;
    }
    // The bytes behind the texts are copied unpacked, as a block of constant size.
    std::memcpy(z, satz + kVorderRest, kLaenge - kVorderRest);
    z += kLaenge - kVorderRest;
    bytes_.resize(static_cast<std::size_t>(z - bytes_.data()));
}

// n counts from 1 and must name an appended record; it is not checked. Only the first kLaenge
// bytes of satz are written, so the fields behind them keep what the caller had there.
void BuchVorderteile::auspacken(int n, TBuch_satz& satz) const {
    char* z = reinterpret_cast<char*>(&satz);
    // The characters behind each text were not stored; zeroing gives them a fixed value instead of
    // remains of the record unpacked before.
    std::memset(z, 0, kLaenge);
    const char* p = bytes_.data() + anfang_[static_cast<std::size_t>(n - 1)];
    for (std::size_t i = 0; i < kVorderTexte; ++i) {
        const auto laenge = static_cast<unsigned char>(*p);
        // Has to be cut exactly as feld did when packing: a length byte of 200 was stored with 80
        // characters behind it, so p must advance by 81 to meet the next text.
        const std::size_t n_text = std::min<std::size_t>(laenge, kTextGroesse - 1);
        z[i * kTextGroesse] = *p;
        std::memcpy(z + i * kTextGroesse + 1, p + 1, n_text);
        p += 1 + n_text;
    }
    std::memcpy(z + kVorderRest, p, kLaenge - kVorderRest);
}

std::optional<BuchVorderteile> buch_vorderteile_nehmen() {
    std::optional<Uebergabe> u = std::move(uebergabe());
    // A moved-from optional still counts as filled, so this reset is what empties the slot. The
    // parts can be taken once, and a call that fails the tests below uses them up as well.
    uebergabe().reset();
    if (!u || aktives_buch.isEmpty()) return std::nullopt;
    if (std::chrono::steady_clock::now() - u->gelesen_um > std::chrono::seconds(2)) return std::nullopt;
    // The state includes the path, so parts read from another book are refused as well as those of
    // a changed file.
    if (!(buch_stand(sal_pfad()) == u->stand)) return std::nullopt;
    return std::move(u->teile);
}

void kosten_lesen(const QString& fachrichtung, const QString& arzt) {
    if (aktives_buch.isEmpty()) return;
    auswahl::leeren(auswahl::liste(auswahl::kLabor, 1));
    buch_satz_anzahl = 0;

    Jahresbereich jahre;
    const QString pfad = sal_pfad();
    if (QFileInfo::exists(pfad)) {
        // Only the specialty, doctor and date are read (one range of each record); the last
        // record then whole into lese_satz, as a reading of every record leaves it.
        const int von = static_cast<int>(offsetof(TBuch_satz, fachrichtung));
        // The end is exclusive. The range must also span arzt, because a field outside it is not
        // read and must not be used in the callback.
        const int bis = static_cast<int>(offsetof(TBuch_satz, datum) + sizeof(TBuch_satz::datum));
        const QString l1 = auswahl::liste(auswahl::kMedAusw, 1), l2 = auswahl::liste(auswahl::kMedAusw, 2);
        TypDatei<TBuch_satz> datei(pfad);
        teile_durchlaufen(datei, {{von, bis - von}}, [&](int, const TBuch_satz& s) {
            // Counted before the selection, because the total serves below as the number of the
            // last record.
            ++buch_satz_anzahl;
            bool gewaehlt = false;
            // The comparisons are exact, including case. A value other than 0, 1 or 2 selects no
            // record, though all are still counted.
            switch (berechnungs_art) {
                case 0: gewaehlt = true; break;
                case 1: gewaehlt = s.fachrichtung.get() == fachrichtung; break;
                case 2: gewaehlt = s.arzt.get() == arzt; break;
                default: break;
            }
            if (!gewaehlt) return true;
            // An empty date text gives no year of its own; any other text must convert.
            if (s.datum.len() != 0) {
                const auto tag = datum_tagnummer(s.datum.get());
                if (!tag) return true;
                lese_datum = *tag;
                jahre.nehmen(*tag);
            }
            blank(l1, s.fachrichtung);
            blank(l2, s.arzt);
            return true;
        });
        if (buch_satz_anzahl > 0) (void)datei.SatzDatei::lesen(buch_satz_anzahl, &lese_satz);
    }
    jahre.setzen();
    auswahl::kopieren(auswahl::liste(auswahl::kZuzaeing, 4), auswahl::liste(auswahl::kMedAusw, 4));
    buch_geaendert = 0;
}

void kh_suchlisten_lesen() {
    if (aktives_buch.isEmpty()) return;
    buch_satz_anzahl = 0;
    const QString pfad = sal_pfad();
    if (!QFileInfo::exists(pfad)) return;
    // List numbers start at 1 and the indexes of su at 0, so su[7] is list 8.
    const QStringList su = auswahl::listen(auswahl::kSuKrh, 1, 8);
    buch_durchlaufen(pfad, [&] {
        ++buch_satz_anzahl;
        const TBuch_satz& s = lese_satz;
        // Skipped records have already been counted, so buch_satz_anzahl covers the whole book and
        // not just the stays.
        if (s.satz_art != TBuch_satz::kAufenthalt) return;
        blank(su[0], s.klinik);
        blank(su[1], s.patient);
        blank(su[2], s.eingewiesen_von);
        blank(su[3], s.diagnose);
        blank(su[4], s.chefarzt);
        blank(su[5], s.stationsarzt);
        blank(su[6], s.kh_arzt);
        blank(su[7], s.station);
        // The treatments join the stations in list 8, again from the last line to the first.
        for (int i = TBuch_satz::kBehandlungszeilen - 1; i >= 0; --i) blank(su[7], s.behandlung[i]);
    });
}

bool buch_sortieren() {
    if (aktives_buch.isEmpty()) return false;
    const QString pfad = sal_pfad();
    const bool ok = sortieren_gemeldet(dateiart::sal, pfad, buch_datei(QString::fromLatin1(dateiart::sal.temp_endung)),
                                       stamm_satz.sortierung);
    // In an empty book nothing was inserted, so there is no message and lese_satz keeps its mark;
    // the result is still that of the sorting.
    if (ok && SatzDatei(pfad, dateiart::sal.satzgroesse).anzahl() > 0) {
        // The sorted records went in through the book's insert.
        rueckmeldung_gespeichert(Rueckmeldeziel::Dateneingabe);
        lese_satz.satz_art = kh_kennung;
    }
    return ok;
}
