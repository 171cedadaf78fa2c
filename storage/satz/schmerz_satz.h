#pragma once
// One day of a pain diary ".smz" (1360 bytes, no header). Numbers are decimal texts,
// "0" or empty meaning not rated.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TSchmerz_satz {
    ShortString<10> datum;            // "dd.mm.yyyy"
    std::uint8_t fueller_11[11];
    ShortString<1> tageszeit[5];      // "x" or empty: Morgens … Nachts
    std::uint8_t fueller_32[110];
    ShortString<2> gelenk_seite[9];   // "L", "R", "B", "A" or empty, joint rows 1 to 9
    std::uint8_t fueller_169[18];
    ShortString<2> schmerzstaerke;    // "0" to "10"
    ShortString<2> dauerschmerz;      // "0" to "3"
    ShortString<2> bewegung;          // restricted movement, "0" to "3"
    std::uint8_t fueller_196[310];
    ShortString<30> befinden[7];      // well-being ratings "0" to "3"
    std::uint8_t fueller_723[381];
    ShortString<255> bemerkung;       // may hold CR LF
};
#pragma pack(pop)

static_assert(sizeof(TSchmerz_satz) == 1360);
static_assert(offsetof(TSchmerz_satz, datum) == 0);
static_assert(offsetof(TSchmerz_satz, fueller_11) == 11);
static_assert(offsetof(TSchmerz_satz, tageszeit) == 22);
static_assert(offsetof(TSchmerz_satz, tageszeit) + 4 * sizeof(ShortString<1>) == 30);
static_assert(offsetof(TSchmerz_satz, fueller_32) == 32);
static_assert(offsetof(TSchmerz_satz, gelenk_seite) == 142);
static_assert(offsetof(TSchmerz_satz, gelenk_seite) + 8 * sizeof(ShortString<2>) == 166);
static_assert(offsetof(TSchmerz_satz, fueller_169) == 169);
static_assert(offsetof(TSchmerz_satz, schmerzstaerke) == 187);
static_assert(offsetof(TSchmerz_satz, dauerschmerz) == 190);
static_assert(offsetof(TSchmerz_satz, bewegung) == 193);
static_assert(offsetof(TSchmerz_satz, fueller_196) == 196);
static_assert(offsetof(TSchmerz_satz, befinden) == 506);
static_assert(offsetof(TSchmerz_satz, befinden) + 6 * sizeof(ShortString<30>) == 692);
static_assert(offsetof(TSchmerz_satz, fueller_723) == 723);
static_assert(offsetof(TSchmerz_satz, bemerkung) == 1104);
