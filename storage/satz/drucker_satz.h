#pragma once
// The printer settings of "Drucker.drk": one entry per print job, and the plan-line flag.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TDrucker_eintrag {
    std::int32_t zeichengroesse;  // font size in points
    std::int32_t linienstaerke;   // pen width
    std::int32_t linker_rand;     // added to the page's left edge
    std::int32_t anzahl_zeilen;   // lines per page
    std::int32_t zeilenabstand;   // added to the text height
    ShortString<30> schrift;      // font name
    std::uint8_t fueller_51[1];
};

struct TDrucker_satz {
    static constexpr int kEintraege = 12;

    TDrucker_eintrag eintraege[kEintraege];
    std::int32_t plan_linie;  // 1: the plan reports draw a line between their rows
    std::uint8_t fueller_628[188];
};
#pragma pack(pop)

static_assert(sizeof(TDrucker_eintrag) == 52);
static_assert(offsetof(TDrucker_eintrag, zeichengroesse) == 0);
static_assert(offsetof(TDrucker_eintrag, linienstaerke) == 4);
static_assert(offsetof(TDrucker_eintrag, linker_rand) == 8);
static_assert(offsetof(TDrucker_eintrag, anzahl_zeilen) == 12);
static_assert(offsetof(TDrucker_eintrag, zeilenabstand) == 16);
static_assert(offsetof(TDrucker_eintrag, schrift) == 20);
static_assert(offsetof(TDrucker_eintrag, fueller_51) == 51);

static_assert(sizeof(TDrucker_satz) == 816);
static_assert(offsetof(TDrucker_satz, eintraege) == 0);
static_assert(offsetof(TDrucker_satz, eintraege[11]) == 52 * 11);
static_assert(offsetof(TDrucker_satz, plan_linie) == 624);
static_assert(offsetof(TDrucker_satz, fueller_628) == 628);

// Entry of a print-job code: code - 4 for the codes 4 to 15, entry 6 for the lab job 16;
// -1 for any other code.
constexpr int drucker_eintrag_nr(int druck_code) {
    if (druck_code == 16) return 6;
    if (druck_code >= 4 && druck_code <= 15) return druck_code - 4;
    return -1;
}
