#pragma once
// One body weight of a ".gew" series file (296 bytes, no header).

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TGewicht_satz {
    ShortString<35> gewicht;        // kg as decimal text with comma: "80", "80,5"
    ShortString<35> tendenz;        // trend against the series' first weight
    ShortString<35> unbenutzt_72;   // never filled
    ShortString<35> unbenutzt_108;  // never filled
    ShortString<10> datum;          // "dd.mm.yyyy"
    ShortString<10> uhrzeit;        // "hh:nn"
    ShortString<100> bemerkung;
    std::uint8_t fueller_267[29];
};
#pragma pack(pop)

static_assert(sizeof(TGewicht_satz) == 296);
static_assert(offsetof(TGewicht_satz, gewicht) == 0);
static_assert(offsetof(TGewicht_satz, tendenz) == 36);
static_assert(offsetof(TGewicht_satz, unbenutzt_72) == 72);
static_assert(offsetof(TGewicht_satz, unbenutzt_108) == 108);
static_assert(offsetof(TGewicht_satz, datum) == 144);
static_assert(offsetof(TGewicht_satz, uhrzeit) == 155);
static_assert(offsetof(TGewicht_satz, bemerkung) == 166);
static_assert(offsetof(TGewicht_satz, fueller_267) == 267);
