#pragma once
// One prescription or purchase of the book's ".med" file (46472 bytes, no header): a header
// linked to a health-book record and up to 50 medication slots. Slot i is index i of each
// slot array; a slot is in use when its medikament is not empty, and slots need not be
// contiguous. Unused and reserved bytes carry no meaning.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TMedi_satz {
    static constexpr int kPlaetze = 50;

    ShortString<80> fachrichtung;
    ShortString<80> arzt;
    ShortString<80> patient;
    std::uint8_t fueller_243[1];
    std::int32_t kennung;  // kennung of the linked health-book record; 0: not linked
    std::uint8_t fueller_248[24];
    ShortString<20> datum;  // "dd.mm.yyyy", the sort key
    std::uint8_t fueller_293[435];
    double preis;  // in the book's currency
    std::uint8_t fueller_736[32];
    // Windows-1252 text of at most 5000 characters, lines joined by CR LF, then zero bytes.
    char bemerkung[5001];
    ShortString<60> beschwerden[kPlaetze];
    ShortString<60> medikament[kPlaetze];
    ShortString<60> anwenden_am[kPlaetze];
    ShortString<60> dosierung[kPlaetze];
    ShortString<60> wirksamkeit[kPlaetze];
    ShortString<60> nebenwirkungen[kPlaetze];
    ShortString<20> pzn_nummer[kPlaetze];
    ShortString<60> inhalt[kPlaetze];
    ShortString<60> haltbar_bis[kPlaetze];  // expiry date as "dd.mm.yyyy" text
    ShortString<60> verschreibungspflichtig[kPlaetze];  // free text
    ShortString<60> wirkstoff[kPlaetze];  // what the PRISCUS check reads
    ShortString<60> anwendungsart[kPlaetze];
    ShortString<60> reserve_1[kPlaetze];  // never written or read
    ShortString<60> reserve_2[kPlaetze];
    std::uint8_t fueller_46469[3];
};
#pragma pack(pop)

static_assert(sizeof(TMedi_satz) == 46472);
static_assert(offsetof(TMedi_satz, fachrichtung) == 0);
static_assert(offsetof(TMedi_satz, arzt) == 81);
static_assert(offsetof(TMedi_satz, patient) == 162);
static_assert(offsetof(TMedi_satz, fueller_243) == 243);
static_assert(offsetof(TMedi_satz, kennung) == 244);
static_assert(offsetof(TMedi_satz, fueller_248) == 248);
static_assert(offsetof(TMedi_satz, datum) == 272);
static_assert(offsetof(TMedi_satz, fueller_293) == 293);
static_assert(offsetof(TMedi_satz, preis) == 728);
static_assert(offsetof(TMedi_satz, fueller_736) == 736);
static_assert(offsetof(TMedi_satz, bemerkung) == 768);
static_assert(offsetof(TMedi_satz, beschwerden) == 5769);
static_assert(offsetof(TMedi_satz, medikament) == 8819);
static_assert(offsetof(TMedi_satz, anwenden_am) == 11869);
static_assert(offsetof(TMedi_satz, dosierung) == 14919);
static_assert(offsetof(TMedi_satz, wirksamkeit) == 17969);
static_assert(offsetof(TMedi_satz, nebenwirkungen) == 21019);
static_assert(offsetof(TMedi_satz, pzn_nummer) == 24069);
static_assert(offsetof(TMedi_satz, inhalt) == 25119);
static_assert(offsetof(TMedi_satz, haltbar_bis) == 28169);
static_assert(offsetof(TMedi_satz, verschreibungspflichtig) == 31219);
static_assert(offsetof(TMedi_satz, wirkstoff) == 34269);
static_assert(offsetof(TMedi_satz, anwendungsart) == 37319);
static_assert(offsetof(TMedi_satz, reserve_1) == 40369);
static_assert(offsetof(TMedi_satz, reserve_2) == 43419);
static_assert(offsetof(TMedi_satz, fueller_46469) == 46469);
static_assert(offsetof(TMedi_satz, medikament[49]) == 8819 + 61 * 49);
static_assert(offsetof(TMedi_satz, pzn_nummer[49]) == 24069 + 21 * 49);
static_assert(offsetof(TMedi_satz, anwendungsart[49]) == 37319 + 61 * 49);
