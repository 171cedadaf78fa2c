#pragma once
// One blood-pressure reading of a ".blt" series file (232 bytes, no header), kept in
// ascending order of date, then time. The values are whole numbers as digit texts.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TBlutdruck_satz {
    ShortString<20> oberer_wert;   // systolic, mm Hg, e.g. "120"
    ShortString<20> unterer_wert;  // diastolic, mm Hg
    ShortString<20> puls;          // empty when not given
    std::uint8_t fueller_63[21];
    ShortString<10> datum;    // "dd.mm.yyyy"
    ShortString<10> uhrzeit;  // "hh:nn"
    ShortString<100> bemerkung;
    std::uint8_t fueller_207[25];
};
#pragma pack(pop)

static_assert(sizeof(TBlutdruck_satz) == 232);
static_assert(offsetof(TBlutdruck_satz, oberer_wert) == 0);
static_assert(offsetof(TBlutdruck_satz, unterer_wert) == 21);
static_assert(offsetof(TBlutdruck_satz, puls) == 42);
static_assert(offsetof(TBlutdruck_satz, fueller_63) == 63);
static_assert(offsetof(TBlutdruck_satz, datum) == 84);
static_assert(offsetof(TBlutdruck_satz, uhrzeit) == 95);
static_assert(offsetof(TBlutdruck_satz, bemerkung) == 106);
static_assert(offsetof(TBlutdruck_satz, fueller_207) == 207);
