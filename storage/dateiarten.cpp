/*
 * Defines the table entries for the kinds of data files and works out from them where a new record
 * goes. dateiarten() collects the entries into one list on its first call, and dateiarten_mit()
 * filters that list by flags. For an insertion, schluessel_aus() cuts the raw key texts out of a
 * record, and position_finden() converts them to numbers and scans the stored records from the
 * front. Nothing here reads or writes a file: stored keys come through the caller's callback, and
 * the result is only a position. The scan expects the records to be in their kind's order already.
 */
#include "dateiarten.h"

#include "platform/datum.h"
#include "platform/short_string.h"
#include "storage/satz/archiv_satz.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/blutzucker_satz.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/impf_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/pef_satz.h"
#include "storage/satz/schmerz_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "storage/satz/termin_satz.h"
#include "storage/satz/zuza_satz.h"
#include "storage/rueckmeldeziel.h"

#include <cstddef>
#include <cstring>

namespace dateiart {
// Offset and capacity of a key field of a record layout.
#define FELD(T, f) static_cast<int>(offsetof(T, f)), static_cast<int>(decltype(T::f)::kapazitaet)
// clang-format off
const Dateiart sal {endung::kSal.data(), sizeof(TBuch_satz), Ordnung::Sortierrichtung, FELD(TBuch_satz, datum), -1, 0, " . .  ", nullptr, endung::kAes.data(),
    Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kSortierbar | kWiederherstellbar, 1,
    "         Die Datendatei ist bereits vorhanden.        \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?    \n   Eventuell vorhandene Daten werden dann gelöscht.   \n                                                      "};
// No key fields are given, so the order stays Angehaengt and position_finden() returns the count
// without reading a record. With a capacity of 0, schluessel_aus() yields an empty date.
const Dateiart sti {.endung = endung::kSti.data(), .satzgroesse = sizeof(TStamm_satz),
    .merkmale = kMitBuchGeloescht | kWiederherstellbar, .neu_rang = 3,
    .neu_frage = "     Die Inhaberstammdatei ist bereits vorhanden.       \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart zuz {endung::kZuz.data(), sizeof(TZuza_satz), Ordnung::GueltigAufsteigend, FELD(TZuza_satz, datum), -1, 0, "", nullptr, nullptr,
    Rueckmeldeziel::Zuzahlung, kMitBuchGeloescht | kWiederherstellbar, 2,
    "      Die Zuzahlungsdatei ist bereits vorhanden.      \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?    \n   Eventuell vorhandene Daten werden dann gelöscht.   \n                                                      "};
// The book's own appointment file (the watcher's list is Termin.trm, below).
const Dateiart trm {.endung = endung::kTrm.data(), .merkmale = kMitBuchGeloescht | kWiederherstellbar};
const Dateiart lab {endung::kLab.data(), sizeof(TLabor_satz), Ordnung::Sortierrichtung, FELD(TLabor_satz, datum), -1, 0, " . .  ", nullptr, endung::kAab.data(),
    Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kSortierbar | kWiederherstellbar};
// The threshold is one space longer than that of sal and lab. The comparison is bytewise and a
// longer text with the same beginning is greater, so a blank date of this longer form is passed
// over here but would not be there.
const Dateiart med {endung::kMed.data(), sizeof(TMedi_satz), Ordnung::Sortierrichtung, FELD(TMedi_satz, datum), -1, 0, " . .   ", nullptr, endung::kAme.data(),
    Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kSortierbar | kWiederherstellbar};
// Messreihe needs both key fields: the date decides first, and the time orders the records within
// a day.
const Dateiart blt {endung::kBlt.data(), sizeof(TBlutdruck_satz), Ordnung::Messreihe, FELD(TBlutdruck_satz, datum), FELD(TBlutdruck_satz, uhrzeit), "",
    "Möchten Sie diese Blutdruckdatei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kReihe | kWiederherstellbar, 4,
    "      Die Blutdruckdatei ist bereits vorhanden.       \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart blz {endung::kBlz.data(), sizeof(TBlutzucker_satz), Ordnung::Messreihe, FELD(TBlutzucker_satz, datum), FELD(TBlutzucker_satz, uhrzeit), "",
    "Möchten Sie diese Blutzuckerdatei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kReihe | kWiederherstellbar, 5,
    "      Die Blutzuckerdatei ist bereits vorhanden.       \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart gew {endung::kGew.data(), sizeof(TGewicht_satz), Ordnung::Messreihe, FELD(TGewicht_satz, datum), FELD(TGewicht_satz, uhrzeit), "",
    "Möchten Sie diese Körpergewichtsdatei wirklich löschen??? \n  Alle bereits erfassten Gewichte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kMitBuchGeloescht | kReihe | kWiederherstellbar, 7,
    "    Die Körpergewichtsdatei ist bereits vorhanden.       \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart pef {endung::kPef.data(), sizeof(TPef_satz), Ordnung::Messreihe, FELD(TPef_satz, datum), FELD(TPef_satz, uhrzeit), "",
    "Möchten Sie diese PEF-Datei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kReihe | kWiederherstellbar, 6,
    "      Die PEF-Werte Datei ist bereits vorhanden.       \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart tem {endung::kTem.data(), sizeof(TTemperatur_satz), Ordnung::Messreihe, FELD(TTemperatur_satz, datum), FELD(TTemperatur_satz, uhrzeit), "",
    "Möchten Sie diese Temperaturdatei wirklich löschen??? \n  Alle bereits erfassten Temperaturen gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kReihe | kWiederherstellbar, 8,
    "      Die Temperaturdatei ist bereits vorhanden.        \n\n     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      \n    Eventuell vorhandene Daten werden dann gelöscht.    \n                                                        "};
const Dateiart smz {endung::kSmz.data(), sizeof(TSchmerz_satz), Ordnung::Aufsteigend, FELD(TSchmerz_satz, datum), -1, 0, "",
    "Möchten Sie dieses Schmerztagebuch wirklich löschen??? \n   Alle bereits erfassten Werte gehen dabei verloren. \n         Möchten Sie die LÖSCHUNG vornehmen.??      \n",
    nullptr, Rueckmeldeziel::Dateneingabe, kReihe | kWiederherstellbar};
const Dateiart arc {.endung = endung::kArc.data(), .satzgroesse = sizeof(TArchiv_satz), .merkmale = kWiederherstellbar};
const Dateiart ipf {.endung = endung::kIpf.data(), .satzgroesse = sizeof(TImpf_satz), .merkmale = kWiederherstellbar};
// A whole file name stands in place of the ending, and no flags are set, so dateiarten_mit()
// returns this entry only when asked for 0.
const Dateiart termin {"Termin.trm", sizeof(TTermin_satz), Ordnung::Aufsteigend, FELD(TTermin_satz, datum), -1, 0, "",
    "Möchten Sie die Termindatei >Termin.trm< wirklich löschen??? \n          Alle bereits erfassten Werte gehen dabei verloren. \n                 Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
// clang-format on
#undef FELD
}  // namespace dateiart

namespace {
// The further kinds the restore brings back: settings, layouts, plans, pictures and the rest.
constexpr const char* kWeitereEndungen[] = {
    ".drk", ".frb", ".opt", ".ald", ".sme", ".mkd", ".adr", ".kme", ".dme", ".ver", ".bmp",
    ".jpg", endung::kApl.data(), endung::kApm.data(), endung::kApn.data(),
    ".zst", ".Psc", ".Lbw", ".dtb", ".phl", ".str", ".cfg",
};
}  // namespace

const std::vector<const Dateiart*>& dateiarten() {
    static const std::vector<const Dateiart*> alle = [] {
        using namespace dateiart;
        // The position in this list and neu_rang are independent: sti stands before zuz but has
        // rank 3 against 2, and gew stands before pef with 7 against 6. Reordering the list
        // changes what callers iterate over, not the ranks.
        std::vector<const Dateiart*> r = {&sal, &sti, &zuz, &trm, &lab, &med, &blt,   &blz,
                                          &gew, &pef, &tem, &smz, &arc, &ipf, &termin};
        // Static, because the returned list keeps pointers to these elements for the rest of the
        // run.
        static std::vector<Dateiart> weitere;
        for (const char* e : kWeitereEndungen) weitere.push_back({.endung = e, .merkmale = kWiederherstellbar});
        // Addresses are taken only after the vector is full, since a push_back that reallocates
        // would leave earlier pointers dangling.
        for (const Dateiart& d : weitere) r.push_back(&d);
        return r;
    }();
    return alle;
}

// A kind must have every requested bit. Asking for kMitBuchGeloescht | kSortierbar (1 | 4 = 5)
// selects sal, whose flags are 13 (13 & 5 = 5), but not blt with 11 (11 & 5 = 1). A request of 0
// matches all kinds.
std::vector<const Dateiart*> dateiarten_mit(unsigned merkmale) {
    std::vector<const Dateiart*> r;
    for (const Dateiart* d : dateiarten())
        if ((d->merkmale & merkmale) == merkmale) r.push_back(d);
    return r;
}

namespace {
QByteArray text_bei(const char* satz, int offset, int kapazitaet) {
    if (offset < 0 || kapazitaet <= 0) return {};  // no such field
    // The field starts with its length byte, followed by the characters. Without the unsigned
    // cast, a byte of 200 could become negative where char is signed, and QByteArray would then
    // search for a terminating zero instead of using a length.
    const auto laenge = static_cast<unsigned char>(satz[offset]);
    // A damaged length byte must not read into the next field: 200 in a field of capacity 10 gives
    // 10 bytes.
    const int n = laenge > kapazitaet ? kapazitaet : laenge;
    return QByteArray(satz + offset + 1, n);
}

QString als_text(const QByteArray& b) { return cp1252::decode(b.constData(), static_cast<std::size_t>(b.size())); }

std::optional<double> tag(const QByteArray& b) { return datum_tagnummer(als_text(b).left(10)); }

// Time as a fraction of the day; a text not greater than "  :  " counts as 0.
std::optional<double> zeit(const QByteArray& b) {
    // Compared bytewise, so "08:30" passes because '0' is greater than a space, while an empty
    // text does not. Text that passes but cannot be converted gives nullopt, which
    // position_finden() treats differently from 0.
    if (!(b > QByteArray("  :  "))) return 0.0;
    return zeit_bruchteil(als_text(b).left(10));
}
}  // namespace

// Offsets are shifted by `von` for a partly read record: a date at offset 24 with `von` 20 has its
// length byte at satz[4]. The buffer must reach to the end of the key fields. A field that begins
// before `von` gets a negative offset and comes out empty.
Schluessel schluessel_aus(const Dateiart& art, const char* satz, int von) {
    return {text_bei(satz, art.datum_offset - von, art.datum_kapazitaet),
            art.zeit_offset < 0 ? QByteArray() : text_bei(satz, art.zeit_offset - von, art.zeit_kapazitaet)};
}

// Returns the first position whose stored key must follow the new one. The date comparisons are
// strict, so a record with an equal date goes behind those already there.
int position_finden(const Dateiart& art, int sortierung, int anzahl,
                    const std::function<bool(int, Schluessel&)>& bestand, const Schluessel& neu) {
    if (art.ordnung == Ordnung::Angehaengt) return anzahl;
    // Any other sort setting appends without calling `bestand`.
    if (art.ordnung == Ordnung::Sortierrichtung && sortierung != 1 && sortierung != 2) return anzahl;
    const auto neu_tag = tag(neu.datum);
    if (!neu_tag) return anzahl;
    std::optional<double> neu_zeit = 0.0;
    if (art.ordnung == Ordnung::Messreihe) {
        neu_zeit = zeit(neu.zeit);
        if (!neu_zeit) return anzahl;
    }
    const QByteArray schwelle(art.schwelle);
    Schluessel s;
    for (int i = 0; i < anzahl; ++i) {
        // An unreadable record ends the scan, and the new one is placed before it.
        if (!bestand(i, s)) return i;
        // Blank dates have no place in the order, so they neither stop the scan nor reach the
        // conversion below, where they could end it.
        if (art.ordnung == Ordnung::Sortierrichtung && !(s.datum > schwelle)) continue;
        const auto t = tag(s.datum);
        if (!t) {
            // This order alone carries on past an unreadable date; the others settle on the place
            // right behind it, whatever follows.
            if (art.ordnung == Ordnung::GueltigAufsteigend) continue;
            return i + 1;  // an unreadable stored date ends the scan after it
        }
        switch (art.ordnung) {
            case Ordnung::Sortierrichtung:
                // With stored days 10, 20, 30 and a new 20, ascending returns 2 because 20 < 30.
                // With 30, 20, 10, descending also returns 2 because 10 < 20.
                if (sortierung == 1 ? *neu_tag < *t : *t < *neu_tag) return i;
                break;
            case Ordnung::GueltigAufsteigend:
            case Ordnung::Aufsteigend:
                if (*neu_tag < *t) return i;
                break;
            case Ordnung::Messreihe: {
                const auto z = zeit(s.zeit);
                if (!z) return i + 1;
                // A new time of 0 goes before all records of its day, other times behind equal
                // ones. With two records of one day at 0.25 and 0.5, a new 0.375 returns 1, a new
                // 0.5 returns 2 and a new 0.0 returns 0.
                if (*t > *neu_tag || (*t == *neu_tag && *z > *neu_zeit) || (*t >= *neu_tag && *neu_zeit == 0.0))
                    return i;
                break;
            }
            case Ordnung::Angehaengt: break;
        }
    }
    // Reached when no stored key is greater, and at once for an empty file.
    return anzahl;
}
