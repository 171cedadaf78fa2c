#pragma once
// One peak-flow reading of a ".pef" series file (920 bytes, no header).

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TPef_satz {
    std::int32_t pef_vor;        // l/min before medication
    std::int32_t pef_nach;       // l/min after medication
    std::int32_t auswurf;        // levels 0 to 4
    std::int32_t husten;
    std::int32_t atemnot;
    std::int32_t spruehstoesse;  // extra puffs 0 to 4 (before Anstrengung, unlike the screen)
    std::int32_t anstrengung;
    std::int32_t referenz_vor;   // l/min
    std::uint8_t fueller_32[4];
    std::int32_t referenz_nach;  // l/min
    std::uint8_t fueller_40[36];
    ShortString<20> datum;       // "dd.mm.yyyy"
    ShortString<20> tageszeit;   // "Morgens", "Mittags", … or free text
    ShortString<20> uhrzeit;     // "hh:nn"; "  :  " when none
    ShortString<255> bemerkung;
    std::uint8_t fueller_395[525];
};
#pragma pack(pop)

static_assert(sizeof(TPef_satz) == 920);
static_assert(offsetof(TPef_satz, pef_vor) == 0);
static_assert(offsetof(TPef_satz, pef_nach) == 4);
static_assert(offsetof(TPef_satz, auswurf) == 8);
static_assert(offsetof(TPef_satz, husten) == 12);
static_assert(offsetof(TPef_satz, atemnot) == 16);
static_assert(offsetof(TPef_satz, spruehstoesse) == 20);
static_assert(offsetof(TPef_satz, anstrengung) == 24);
static_assert(offsetof(TPef_satz, referenz_vor) == 28);
static_assert(offsetof(TPef_satz, fueller_32) == 32);
static_assert(offsetof(TPef_satz, referenz_nach) == 36);
static_assert(offsetof(TPef_satz, fueller_40) == 40);
static_assert(offsetof(TPef_satz, datum) == 76);
static_assert(offsetof(TPef_satz, tageszeit) == 97);
static_assert(offsetof(TPef_satz, uhrzeit) == 118);
static_assert(offsetof(TPef_satz, bemerkung) == 139);
static_assert(offsetof(TPef_satz, fueller_395) == 395);
