#pragma once
// One medication of the book's archive ".arc" (6584 bytes, no header; appended, never
// sorted). Bytes 0 to 5768 follow the header of the medication record; the medication
// behind it has an order of its own. Unused bytes carry no meaning.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TArchiv_satz {
    ShortString<80> fachrichtung;
    ShortString<80> arzt;
    ShortString<80> patient;
    std::uint8_t fueller_243[29];  // covers the visit link of the medication record, never set
    ShortString<20> datum;         // purchase date "dd.mm.yyyy" as typed, "  .  .    " when empty
    std::uint8_t fueller_293[435];
    double preis;  // 0: no price
    std::uint8_t fueller_736[32];
    // Windows-1252 text of at most 5000 characters, lines joined by CR LF, then zero bytes.
    char bemerkung[5001];
    ShortString<60> beschwerden;
    ShortString<60> medikament;
    ShortString<60> inhalt;
    ShortString<60> verschreibungspflichtig;
    ShortString<60> wirkstoff;
    ShortString<60> anwendungsart;
    ShortString<60> anwenden_am;
    ShortString<60> dosierung;
    ShortString<60> wirksamkeit;
    ShortString<60> nebenwirkungen;
    ShortString<60> haltbar_bis;  // the expiry date field's text
    std::uint8_t fueller_6440[122];
    ShortString<20> pzn_nummer;
    std::uint8_t fueller_6583[1];
};
#pragma pack(pop)

static_assert(sizeof(TArchiv_satz) == 6584);
static_assert(offsetof(TArchiv_satz, fachrichtung) == 0);
static_assert(offsetof(TArchiv_satz, arzt) == 81);
static_assert(offsetof(TArchiv_satz, patient) == 162);
static_assert(offsetof(TArchiv_satz, fueller_243) == 243);
static_assert(offsetof(TArchiv_satz, datum) == 272);
static_assert(offsetof(TArchiv_satz, fueller_293) == 293);
static_assert(offsetof(TArchiv_satz, preis) == 728);
static_assert(offsetof(TArchiv_satz, fueller_736) == 736);
static_assert(offsetof(TArchiv_satz, bemerkung) == 768);
static_assert(offsetof(TArchiv_satz, beschwerden) == 5769);
static_assert(offsetof(TArchiv_satz, medikament) == 5830);
static_assert(offsetof(TArchiv_satz, inhalt) == 5891);
static_assert(offsetof(TArchiv_satz, verschreibungspflichtig) == 5952);
static_assert(offsetof(TArchiv_satz, wirkstoff) == 6013);
static_assert(offsetof(TArchiv_satz, anwendungsart) == 6074);
static_assert(offsetof(TArchiv_satz, anwenden_am) == 6135);
static_assert(offsetof(TArchiv_satz, dosierung) == 6196);
static_assert(offsetof(TArchiv_satz, wirksamkeit) == 6257);
static_assert(offsetof(TArchiv_satz, nebenwirkungen) == 6318);
static_assert(offsetof(TArchiv_satz, haltbar_bis) == 6379);
static_assert(offsetof(TArchiv_satz, fueller_6440) == 6440);
static_assert(offsetof(TArchiv_satz, pzn_nummer) == 6562);
static_assert(offsetof(TArchiv_satz, fueller_6583) == 6583);
