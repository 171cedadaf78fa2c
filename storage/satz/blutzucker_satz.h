#pragma once
// One blood-sugar reading of a ".blz" series file (296 bytes, no header).

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TBlutzucker_satz {
    ShortString<35> wert;       // decimal text with comma, in the record's own unit
    ShortString<35> tendenz;    // trend against the series' first value
    ShortString<35> einheit;    // "mg/dL", "mmol/L" or empty
    ShortString<35> tageszeit;  // "Nüchtern", "nach dem Frühstück", … or free text
    ShortString<10> datum;      // "dd.mm.yyyy"
    ShortString<10> uhrzeit;    // "hh:nn"
    ShortString<100> bemerkung;
    std::uint8_t fueller_267[29];
};
#pragma pack(pop)

static_assert(sizeof(TBlutzucker_satz) == 296);
static_assert(offsetof(TBlutzucker_satz, wert) == 0);
static_assert(offsetof(TBlutzucker_satz, tendenz) == 36);
static_assert(offsetof(TBlutzucker_satz, einheit) == 72);
static_assert(offsetof(TBlutzucker_satz, tageszeit) == 108);
static_assert(offsetof(TBlutzucker_satz, datum) == 144);
static_assert(offsetof(TBlutzucker_satz, uhrzeit) == 155);
static_assert(offsetof(TBlutzucker_satz, bemerkung) == 166);
static_assert(offsetof(TBlutzucker_satz, fueller_267) == 267);
