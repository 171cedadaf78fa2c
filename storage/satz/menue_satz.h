/*
 * Defines three label tables that are plain arrays of 41-byte texts, so a field's label is found
 * by its slot number alone. Inserting or reordering slots would attach existing labels to the
 * wrong fields.
 */
#pragma once
// User labels of the input fields: "Daten_menü.Dme" (visits) and "Daten_KoR.Kme" (stays),
// 21 labels each (861 bytes), and "Schmerz_menü.Sme" (pain diary), 37 labels (1517 bytes).
// Slot n (from 0) lies at 41 × n.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/short_string.h"

#pragma pack(push, 1)

struct TDaten_menue_satz {
    static constexpr int kSlots = 21;
    ShortString<40> beschriftung[kSlots];
};

// Byte for byte the same as TDaten_menue_satz, so a size check cannot tell the two files apart;
// the separate type lets the compiler do so.
struct TKoR_menue_satz {
    static constexpr int kSlots = 21;
    ShortString<40> beschriftung[kSlots];
};

struct TSchmerz_menue_satz {
    static constexpr int kSlots = 37;
    ShortString<40> beschriftung[kSlots];
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<TDaten_menue_satz> && std::is_standard_layout_v<TDaten_menue_satz>);
static_assert(std::is_trivially_copyable_v<TKoR_menue_satz> && std::is_standard_layout_v<TKoR_menue_satz>);
static_assert(std::is_trivially_copyable_v<TSchmerz_menue_satz> && std::is_standard_layout_v<TSchmerz_menue_satz>);
// 21 slots of 41 bytes give 861.
static_assert(sizeof(TDaten_menue_satz) == 861);
static_assert(sizeof(TKoR_menue_satz) == 861);
static_assert(sizeof(TSchmerz_menue_satz) == 1517);
static_assert(offsetof(TDaten_menue_satz, beschriftung[1]) == 41);
static_assert(offsetof(TDaten_menue_satz, beschriftung[20]) == 820);
static_assert(offsetof(TKoR_menue_satz, beschriftung[1]) == 41);
static_assert(offsetof(TKoR_menue_satz, beschriftung[20]) == 820);
static_assert(offsetof(TSchmerz_menue_satz, beschriftung[1]) == 41);
static_assert(offsetof(TSchmerz_menue_satz, beschriftung[26]) == 1066);
static_assert(offsetof(TSchmerz_menue_satz, beschriftung[27]) == 1107);
// Slot 33 lies at 41 × 33 = 1353.
static_assert(offsetof(TSchmerz_menue_satz, beschriftung[33]) == 1353);
// The last slot starts at 1476 and its 41 bytes end at 1517, the record size.
static_assert(offsetof(TSchmerz_menue_satz, beschriftung[36]) == 1476);
