/*
 * Converts the data files of older versions to the current record layouts. The data version
 * selects a range, and the range names the old layout, the defaults to fill in and the order of
 * steps for each book. Tables of offsets drive the field copies, and the compiler checks their
 * bounds. Whether a file still needs work is judged by its size, so a run that stopped halfway can
 * be repeated. The new version number is stored after all steps have succeeded; otherwise the user
 * sees a list of the files that failed.
 */
#include "konvert.h"
#include "storage/dateiarten.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "platform/short_string.h"
#include "storage/datei_ersetzen.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/optionen_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kBuchGroesse = sizeof(TBuch_satz);
constexpr int kLaborGroesse = sizeof(TLabor_satz);
constexpr int kMediGroesse = sizeof(TMedi_satz);
constexpr int kStammGroesse = sizeof(TStamm_satz);
constexpr int kOptionenGroesse = sizeof(TOptionen_satz);
constexpr int kAlteOptionenGroesse = 128;

// A short string of the new record taken from one of the old record, `anzahl` times at the
// given strides; a longer old text keeps its first neu_kap characters.
struct Text {
    // Offsets point at the length byte and capacities do not count it, so a field takes capacity +
    // 1 bytes. {0, 80, 0, 80, 8, 81, 81} copies eight fields; the last starts at 7 * 81 = 567 and
    // ends just before 648.
    int neu, neu_kap, alt, alt_kap;
    int anzahl = 1, neu_schritt = 0, alt_schritt = 0;
};
// Bytes taken over unchanged (numbers).
struct Bytes {
    // Two offsets and a length in bytes; neighbouring numbers are moved as one block.
    int neu, alt, laenge;
};

// Layout of an old health-book record and of the lab and medication rows inside it.
struct AltesBuch {
    // Size of one old record in bytes; the offsets below count from its start.
    int groesse;
    std::span<const Text> texte;
    std::span<const Bytes> zahlen;
    // Offset of the id. It is not part of zahlen, because some ranges number the records anew.
    int kennung;               // record id
    int bemerkung;             // the note
    bool bemerkung_kurztext;   // a short string (else zero-terminated text)
    int bemerkung_max;         // longest note the old field can hold
    std::span<const Text> labor;
    // The same offset as the first laborbezeichnung in the labor table; the two must be changed
    // together. medi_test pairs with the first medikament in the same way.
    int labor_test;            // first lab name: a lab record when not empty
    std::span<const Text> medi;
    int medi_test;             // first medication name
};

// ---- Data versions 300 to 399: health book of 13752 bytes ----

constexpr Text kBuchTexte300[] = {
    {0, 80, 0, 80, 8, 81, 81},        // diagnose … alt_text_6
    {648, 80, 648, 80},               // was_gemacht
    {729, 80, 891, 80, 6, 81, 81},    // fachrichtung … sonstiges_2
    {1272, 10, 1416, 10, 5, 11, 11},  // the five dates, datum at 1283
};
// The old id at 1480 lies between the second and third block (1472 + 8 = 1480, next block at 1484)
// and is left out here; buch_satz_bilden sets it.
constexpr Bytes kBuchZahlen300[] = {
    {1216, 1384, 32},  // the four amounts
    {1328, 1472, 8},   // alt_zahl_1, alt_zahl_2
    {1352, 1484, 24},  // alt_zahl_4 … alt_zahl_9
};
// Where the new field is shorter the text is cut: a laborwert keeps 10 of up to 20 characters. The
// strides differ accordingly, so the third value moves from 2152 + 2 * 21 = 2194 to 7805 + 2 * 11
// = 7827.
constexpr Text kLaborTexte300[] = {
    {0, 80, 0, 80},                         // diagnose
    {81, 80, 891, 80},                      // fachrichtung
    {162, 80, 972, 80},                     // arzt
    {352, 20, 1427, 10},                    // datum
    {5705, 20, 1837, 20, 15, 21, 21},       // laborbezeichnung
    {7805, 10, 2152, 20, 15, 11, 21},       // laborwert
    {8355, 20, 2467, 10, 15, 21, 11},       // masseinheit
};
// Medication texts shrink from 80 to 60 characters. The fifteen old names start at 2632 and end at
// 2632 + 15 * 81 = 3847, where the next group begins. beschwerden gets a text in slot 1 alone; the
// other slots stay empty.
constexpr Text kMediTexte300[] = {
    {0, 80, 891, 80},                       // fachrichtung
    {81, 80, 972, 80},                      // arzt
    {272, 20, 1427, 10},                    // datum
    {5769, 60, 0, 80},                      // beschwerden of slot 1: the diagnosis
    {8819, 60, 2632, 80, 15, 61, 81},       // medikament
    {17969, 60, 3847, 80, 15, 61, 81},      // wirksamkeit
    {21019, 60, 5062, 80, 15, 61, 81},      // nebenwirkungen
    {11869, 60, 6277, 80, 15, 61, 81},      // anwenden_am
    {14919, 60, 7492, 80, 15, 61, 81},      // dosierung
};
// Values follow the member order of AltesBuch. The note starts at 8707 as zero-terminated text of
// at most 5000 bytes.
constexpr AltesBuch kBuch300 = {
    13752, kBuchTexte300, kBuchZahlen300, 1480, 8707, false, 5000,
    kLaborTexte300, 1837, kMediTexte300, 2632,
};

// ---- Data versions 200 to 299: health book of 8704 bytes ----

constexpr Text kBuchTexte200[] = {
    {0, 80, 0, 80, 6, 81, 81},        // diagnose … alt_text_4
    {648, 80, 486, 80},               // was_gemacht
    {729, 80, 729, 80, 4, 81, 81},    // fachrichtung … ueberwiesen_zu
    {1272, 10, 1248, 10, 5, 11, 11},  // the five dates, datum at 1283
};
// The old id at 1564 again sits between two blocks and is left out. alt_zahl_4 at 1352 has no
// source in this layout and stays zero.
constexpr Bytes kBuchZahlen200[] = {
    {1216, 1216, 32},  // the four amounts
    {1328, 1556, 8},   // alt_zahl_1, alt_zahl_2
    {1356, 1568, 8},   // alt_zahl_5, alt_zahl_6
};
// Targets and capacities equal those of kLaborTexte300; just the old offsets differ.
constexpr Text kLaborTexte200[] = {
    {0, 80, 0, 80},
    {81, 80, 729, 80},
    {162, 80, 810, 80},
    {352, 20, 1259, 10},
    {5705, 20, 1833, 20, 15, 21, 21},
    {7805, 10, 2148, 20, 15, 11, 21},
    {8355, 20, 2463, 10, 15, 21, 11},
};
// Targets as in kMediTexte300, read from the older offsets.
constexpr Text kMediTexte200[] = {
    {0, 80, 729, 80},
    {81, 80, 810, 80},
    {272, 20, 1259, 10},
    {5769, 60, 0, 80},
    {8819, 60, 2628, 80, 15, 61, 81},
    {17969, 60, 3843, 80, 15, 61, 81},
    {21019, 60, 5058, 80, 15, 61, 81},
    {11869, 60, 6273, 80, 15, 61, 81},
    {14919, 60, 7488, 80, 15, 61, 81},
};
// The note is a short string at 1303 whose space ends at the integer at 1556.
constexpr AltesBuch kBuch200 = {
    8704, kBuchTexte200, kBuchZahlen200, 1564, 1303, true, 1556 - 1304,
    kLaborTexte200, 1833, kMediTexte200, 2628,
};

// ---- Options: 128 bytes in every old version ----

constexpr Text kOptionenTexte[] = {
    {0, 31, 0, 25},               // book name, at most 25 characters
    {60, 20, 60, 20, 3, 21, 21},  // the three texts
};
constexpr Bytes kOptionenZahlen[] = {{32, 32, 28}};  // the seven integers at 32 … 56

// Testing the last repetition is enough because strides are not negative. For laborwert of version
// 300 the old end is 2152 + 14 * 21 + 21 = 2467, which must not exceed the record size.
constexpr bool passt(std::span<const Text> texte, int alt_groesse, int neu_groesse) {
    for (const Text& t : texte) {
        const int letzte = t.anzahl - 1;
        if (t.alt + letzte * t.alt_schritt + t.alt_kap + 1 > alt_groesse) return false;
        if (t.neu + letzte * t.neu_schritt + t.neu_kap + 1 > neu_groesse) return false;
    }
    return true;
}
constexpr bool passt(std::span<const Bytes> zahlen, int alt_groesse, int neu_groesse) {
    for (const Bytes& z : zahlen)
        if (z.alt + z.laenge > alt_groesse || z.neu + z.laenge > neu_groesse) return false;
    return true;
}
// These checks let uebernehmen copy without testing bounds at run time. A new table needs its own
// check with the matching old and new record sizes.
static_assert(passt(kBuchTexte300, 13752, kBuchGroesse) && passt(kBuchZahlen300, 13752, kBuchGroesse));
static_assert(passt(kLaborTexte300, 13752, kLaborGroesse) && passt(kMediTexte300, 13752, kMediGroesse));
static_assert(passt(kBuchTexte200, 8704, kBuchGroesse) && passt(kBuchZahlen200, 8704, kBuchGroesse));
static_assert(passt(kLaborTexte200, 8704, kLaborGroesse) && passt(kMediTexte200, 8704, kMediGroesse));
static_assert(passt(kOptionenTexte, kAlteOptionenGroesse, kOptionenGroesse) &&
              passt(kOptionenZahlen, kAlteOptionenGroesse, kOptionenGroesse));

// ---- Master data ----

// Rating limits at 1164 … 1208 of books older than 250.
constexpr std::int32_t kGrenzwerte200[12] = {120, 140, 141, 70, 80, 81, 100, 100, 110, 0, 1, 1};
// Colours at 1236 … 1336 of books older than 300.
constexpr std::int32_t kFarben[26] = {
    65280,   65535,   8454143, 8421631, 255,     65280,    8454016,  65535,    8454016,
    65280,   8421631, 16711935, 225,    0,       32768,    45408,    8454016,  8453888,
    32896,   33023,   8421631, 16744703, 16711935, 255,    128,      10485760,
};

// The three steps run for each book; their order comes from the range.
enum class Schritt { Optionen, Stamm, Buch };

struct Bereich {
    // Both ends belong to the range.
    int von, bis;
    const AltesBuch* buch;
    bool laufende_kennung;  // record ids 1, 2, 3 … in file order instead of the stored ones
    // Exact size of the old master data file; a file of this size is taken as not yet converted.
    int stamm_groesse;
    bool stamm_grenzwerte, stamm_farben;
    Schritt reihenfolge[3];
};

// The ranges do not overlap. A 1224-byte master record already holds the limits up to 1211 but
// ends before the colours at 1236, so it gets colours alone; the 1168-byte one gets both. Version
// 245 therefore means kBuch200, new ids, limits and colours.
const Bereich kBereiche[] = {
    {300, 399, &kBuch300, false, 1344, false, false, {Schritt::Optionen, Schritt::Stamm, Schritt::Buch}},
    {250, 299, &kBuch200, false, 1224, false, true, {Schritt::Stamm, Schritt::Optionen, Schritt::Buch}},
    {200, 249, &kBuch200, true, 1168, true, true, {Schritt::Stamm, Schritt::Optionen, Schritt::Buch}},
};

// Null means that there is nothing to convert, as for version 635.
const Bereich* bereich_fuer(int version) {
    for (const Bereich& b : kBereiche)
        if (version >= b.von && version <= b.bis) return &b;
    return nullptr;
}

// ---- Field copies on raw records ----

int text_laenge(const char* feld, int kap) {
    // The length byte is read as unsigned and capped: a byte of 200 in a field of 80 gives 80,
    // where a signed char could give a negative length.
    return std::min<int>(static_cast<std::uint8_t>(feld[0]), kap);
}

void text_setzen(char* feld, int kap, const char* text, int laenge) {
    const int n = std::clamp(laenge, 0, kap);
    // The whole field is cleared first, so no old characters remain behind a shorter text.
    std::memset(feld, 0, static_cast<std::size_t>(kap) + 1);
    feld[0] = static_cast<char>(n);
    std::memcpy(feld + 1, text, static_cast<std::size_t>(n));
}

void text_setzen(char* feld, int kap, const QString& text) {
    // Encoded before measuring, because the capacity counts bytes of the code page and not
    // characters of the QString.
    const QByteArray b = cp1252::encode(text);
    text_setzen(feld, kap, b.constData(), static_cast<int>(b.size()));
}

void zahl_setzen(char* satz, std::size_t offset, std::int32_t wert) {
    // memcpy is used because the address inside a raw record need not be aligned for an integer.
    std::memcpy(satz + offset, &wert, sizeof wert);
}

std::int32_t zahl_lesen(const char* satz, int offset) {
    std::int32_t w;
    std::memcpy(&w, satz + offset, sizeof w);
    return w;
}

void uebernehmen(char* neu, const char* alt, std::span<const Text> texte) {
    for (const Text& t : texte)
        for (int i = 0; i < t.anzahl; ++i) {
            // q points at the old length byte, so the characters start at q + 1.
            const char* q = alt + t.alt + i * t.alt_schritt;
            text_setzen(neu + t.neu + i * t.neu_schritt, t.neu_kap, q + 1, text_laenge(q, t.alt_kap));
        }
}

void uebernehmen(char* neu, const char* alt, std::span<const Bytes> zahlen) {
    for (const Bytes& z : zahlen) std::memcpy(neu + z.neu, alt + z.alt, static_cast<std::size_t>(z.laenge));
}

void buch_satz_bilden(char* neu, const char* alt, const AltesBuch& f, std::int32_t kennung) {
    // The caller reuses the buffer for the next record. Clearing it keeps fields without an old
    // source at zero instead of holding values of the record before.
    std::memset(neu, 0, kBuchGroesse);
    uebernehmen(neu, alt, f.texte);
    uebernehmen(neu, alt, f.zahlen);
    zahl_setzen(neu, offsetof(TBuch_satz, kennung), kennung);
    const char* b = alt + f.bemerkung;
    int n = 0;
    if (f.bemerkung_kurztext) {
        // The length is taken before b moves past the length byte. It is at most 252, the space
        // from 1304 to the integer at 1556.
        n = text_laenge(b, f.bemerkung_max);
        ++b;
    }
    else {
        while (n < f.bemerkung_max && b[n] != 0) ++n;
    }
    // No terminator is copied; the rest of the field is already zero from the memset.
    std::memcpy(neu + offsetof(TBuch_satz, bemerkung), b, static_cast<std::size_t>(n));
    // satz_art 0 (a doctor visit) and the stay fields stay zero.
}

void labor_satz_bilden(char* neu, const char* alt, const AltesBuch& f, const QString& buch, std::int32_t kennung) {
    std::memset(neu, 0, kLaborGroesse);
    uebernehmen(neu, alt, f.labor);
    // The old row sat inside a book, so the book name becomes the patient. The id passed in is
    // that of the health-book record, which keeps the two connected.
    text_setzen(neu + offsetof(TLabor_satz, patient), 80, buch);
    zahl_setzen(neu, offsetof(TLabor_satz, kennung), kennung);
}

void medi_satz_bilden(char* neu, const char* alt, const AltesBuch& f, const QString& buch, std::int32_t kennung) {
    // Cleared for each record like the lab row: without it a slot that has no source could show
    // the text of an earlier row.
    std::memset(neu, 0, kMediGroesse);
    uebernehmen(neu, alt, f.medi);
    text_setzen(neu + offsetof(TMedi_satz, patient), 80, buch);
    zahl_setzen(neu, offsetof(TMedi_satz, kennung), kennung);
}

QByteArray stamm_bilden(const QByteArray& alt, const Bereich& b) {
    QByteArray neu(kStammGroesse, 0);
    char* n = neu.data();
    // The old content goes in first and the defaults are written over it. The order matters for a
    // 1168-byte record, whose last four bytes are the first limit at 1164. alt must not be longer
    // than kStammGroesse; the caller has checked its size.
    std::memcpy(n, alt.constData(), static_cast<std::size_t>(alt.size()));
    zahl_setzen(n, offsetof(TStamm_satz, datenbildschirm), 1);
    text_setzen(n + offsetof(TStamm_satz, sonstiges_1), 30, QStringLiteral("Sonstiges 1"));
    text_setzen(n + offsetof(TStamm_satz, sonstiges_2), 30, QStringLiteral("Sonstiges 2"));
    if (b.stamm_grenzwerte)
        for (std::size_t i = 0; i < std::size(kGrenzwerte200); ++i)
            zahl_setzen(n, offsetof(TStamm_satz, blutdruck_oben) + 4 * i, kGrenzwerte200[i]);
    if (b.stamm_farben)
        for (std::size_t i = 0; i < std::size(kFarben); ++i)
            zahl_setzen(n, offsetof(TStamm_satz, pef_symptom_farbe) + 4 * i, kFarben[i]);
    // Every old record ends before the password at 1384: it stays empty.
    return neu;
}

QByteArray optionen_bilden(const QByteArray& alt) {
    // Built field by field, not copied as a block: the book name grows from 25 to 31 characters,
    // and the old bytes between 26 and 31 must not come along.
    QByteArray neu(kOptionenGroesse, 0);
    char* n = neu.data();
    uebernehmen(n, alt.constData(), kOptionenTexte);
    uebernehmen(n, alt.constData(), kOptionenZahlen);
    zahl_setzen(n, offsetof(TOptionen_satz, liste_zeilen_wechsel), 1);
    zahl_setzen(n, offsetof(TOptionen_satz, haupttabelle_zeilen_wechsel), 1);
    return neu;
}

// ---- Files ----

enum class Zustand { Fehlt, Alt, Neu, Fremd };

qint64 groesse(const QString& pfad) { return QFileInfo(pfad).size(); }

Zustand einzelsatz_zustand(const QString& pfad, int alt, int neu) {
    if (!QFileInfo::exists(pfad)) return Zustand::Fehlt;
    const qint64 g = groesse(pfad);
    // The size alone decides. Anything that is neither the old nor the new size is Fremd and is
    // left untouched.
    return g == alt ? Zustand::Alt : g == neu ? Zustand::Neu : Zustand::Fremd;
}

Zustand buch_zustand(const QString& pfad, int alt) {
    if (!QFileInfo::exists(pfad)) return Zustand::Fehlt;
    const qint64 g = groesse(pfad);
    // An empty file has remainder 0 and counts as Neu, so a book without records needs no
    // conversion.
    if (g % kBuchGroesse == 0) return Zustand::Neu;
    return g % alt == 0 ? Zustand::Alt : Zustand::Fremd;
}

// Keeps the old content in the temporary file, replacing a stale one.
bool alt_aufheben(const QString& pfad, const QString& temp) { return datei_kopieren(pfad, temp); }

// One-record file (master data, options): false when it could not be converted.
bool einzelsatz_umwandeln(const QString& pfad, const QString& temp, int alt_groesse, int neu_groesse,
                          const std::function<QByteArray(const QByteArray&)>& bilden) {
    // A missing or already converted file is a success. This makes repeated calls harmless, for
    // example for the options file, which comes up again with each book.
    switch (einzelsatz_zustand(pfad, alt_groesse, neu_groesse)) {
    case Zustand::Fehlt:
    case Zustand::Neu: return true;
    case Zustand::Fremd: return false;
    case Zustand::Alt: break;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray alt = f.readAll();
    // Closed before the file is replaced, because Windows refuses to replace a file that is still
    // open.
    f.close();
    // Compares the bytes really read, so a short read ends here, before the copy is made or the
    // file is replaced.
    if (alt.size() != alt_groesse || !alt_aufheben(pfad, temp)) return false;
    SatzDatei neu(pfad, neu_groesse);
    return neu.ersetzen({bilden(alt)});
}

// A data file rewritten beside itself: its whole old records first, then the new ones.
struct Neuschrift {
    ErsatzDatei datei;
    int satzgroesse;
    // Stays false after the first failure, so the caller can check it once at the end.
    bool ok = true;

    Neuschrift(const QString& pfad, int groesse, bool bestand_behalten) : datei(pfad), satzgroesse(groesse) {
        ok = datei.oeffnen();
        // A data file that does not exist yet is no error; the new one then starts without rows.
        if (ok && bestand_behalten && QFileInfo::exists(pfad))
            ok = SatzDatei(pfad, groesse).durchlaufen([&](int, const char* s) { return schreiben(s); }) && ok;
    }
    bool schreiben(const char* satz) {
        // After a failure no further record is written, as the content would have a gap.
        ok = ok && datei.schreiben(satz, satzgroesse);
        return ok;
    }
};

// The health book with its lab and medication rows. The three files are written beside
// their data files and replace them together, all or none, so a failure leaves the book as
// it was and a later start converts it again without adding its rows a second time.
bool buch_umwandeln(const QString& buch, const Bereich& b) {
    const AltesBuch& f = *b.buch;
    const QString sal = datei_pfad(buch + endung::kSal);
    switch (buch_zustand(sal, f.groesse)) {
    case Zustand::Fehlt:
    case Zustand::Neu: return true;
    case Zustand::Fremd: return false;
    case Zustand::Alt: break;
    }
    // The master data step uses the same temporary name and runs earlier in each range. When both
    // are converted, the copy that remains is the old health book.
    if (!alt_aufheben(sal, datei_pfad(buch + endung::kAes))) return false;

    // Lab and medication files may already hold rows, which are kept in front of the new ones. The
    // health book is rebuilt from its old records and starts empty.
    Neuschrift lab(datei_pfad(buch + endung::kLab), kLaborGroesse, true);
    Neuschrift med(datei_pfad(buch + endung::kMed), kMediGroesse, true);
    Neuschrift neu_sal(sal, kBuchGroesse, false);
    QByteArray bs(kBuchGroesse, 0), ls(kLaborGroesse, 0), ms(kMediGroesse, 0);
    std::int32_t laufend = 0;
    const bool gelesen = SatzDatei(sal, f.groesse).durchlaufen([&](int, const char* alt) {
        // New ids count 1, 2, 3 in file order. The lab and medication rows of a record get the
        // same id, so they stay tied to it under either numbering.
        const std::int32_t kennung = b.laufende_kennung ? ++laufend : zahl_lesen(alt, f.kennung);
        buch_satz_bilden(bs.data(), alt, f, kennung);
        if (!neu_sal.schreiben(bs.constData())) return false;
        // The first name decides whether a lab row is made, and the first medication name does the
        // same below. One visit can thus yield no row, one row or one of each.
        if (text_laenge(alt + f.labor_test, 20) > 0) {
            labor_satz_bilden(ls.data(), alt, f, buch, kennung);
            if (!lab.schreiben(ls.constData())) return false;
        }
        if (text_laenge(alt + f.medi_test, 80) > 0) {
            medi_satz_bilden(ms.data(), alt, f, buch, kennung);
            if (!med.schreiben(ms.constData())) return false;
        }
        return true;
    });
    // The flags are tested as well as the reading result, since a file whose opening or copying
    // failed may never have been written to in the loop. Returning here leaves the three data
    // files as they are.
    if (!gelesen || !lab.ok || !med.ok || !neu_sal.ok) return false;
    return dateien_gemeinsam_ersetzen({&lab.datei, &med.datei, &neu_sal.datei});
}

QString fehler_text(const QStringList& dateien) {
    return QStringLiteral("\n  Diese Dateien konnten nicht in das neue Datenformat umgewandelt werden:  \n\n  ") +
           dateien.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n  Sie sind unverändert geblieben.  \n");
}

}  // namespace

// Looks at the version number alone and opens no file, so globale daten_version must be loaded
// first.
bool konvertierung_noetig() { return bereich_fuer(daten_version) != nullptr; }

bool konvertieren_wenn_noetig(const KonvertFortschritt& fortschritt) {
    const Bereich* b = bereich_fuer(daten_version);
    // A version outside the old ranges is a success, and the stored version number is not touched.
    if (!b) return true;

    QStringList fehler;
    const QStringList buecher = dateien_auflisten(daten_pfad, dateimaske::kSal);
    // Each range has three steps, so two books give 6 as the total for the progress display.
    const int schritte = static_cast<int>(buecher.size()) * 3;
    int schritt = 0;
    for (const QString& sal_name : buecher) {
        // Cuts the extension with its dot: "Buch1.Sal" gives "Buch1", to which the other
        // extensions are then added.
        const QString buch = sal_name.left(sal_name.size() - 4);
        // A failed step does not end the loop; the remaining steps and books are still tried, so
        // the message can name all failures together.
        for (Schritt s : b->reihenfolge) {
            QString name;
            bool ok = true;
            switch (s) {
            case Schritt::Optionen:
                name = QFileInfo(datei_pfad(kOptionenDatei)).fileName();
                // Progress is reported before the work, and also for files that turn out to need
                // none, so the count reaches the total.
                if (fortschritt) fortschritt(name, ++schritt, schritte);
                ok = einzelsatz_umwandeln(datei_pfad(kOptionenDatei), datei_pfad(QStringLiteral("Salvorantes.aes")),
                                          kAlteOptionenGroesse, kOptionenGroesse, optionen_bilden);
                break;
            case Schritt::Stamm:
                name = QFileInfo(datei_pfad(buch + endung::kSti)).fileName();
                if (fortschritt) fortschritt(name, ++schritt, schritte);
                // The lambda passes the range along, because the defaults of stamm_bilden depend
                // on it.
                ok = einzelsatz_umwandeln(datei_pfad(buch + endung::kSti), datei_pfad(buch + endung::kAes),
                                          b->stamm_groesse, kStammGroesse,
                                          [&](const QByteArray& alt) { return stamm_bilden(alt, *b); });
                break;
            case Schritt::Buch:
                name = sal_name;
                if (fortschritt) fortschritt(name, ++schritt, schritte);
                ok = buch_umwandeln(buch, *b);
                break;
            }
            // The options file can fail once per book but is listed once.
            if (!ok && !fehler.contains(name)) fehler << name;
        }
    }

    if (!fehler.isEmpty()) {
        meldung(fehler_text(fehler), MeldungArt::Fehler);
        // daten_version keeps its old value, so the next call tries again. Files already converted
        // are then recognised by their size and passed over.
        return false;
    }
    // Set before saving; the result is that of storing the version, so false is possible even
    // though all files were converted.
    daten_version = kVersionNachKonvertierung;
    return version_speichern();
}
