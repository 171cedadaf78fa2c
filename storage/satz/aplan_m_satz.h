#pragma once
// Plan 2 of the book's ".Apm" file (4728 bytes, no header): up to twenty medications of one
// patient, each with its time-of-day block, kept in ascending order of beginnen_am. Row r
// (1..20) is index r - 1 of medikament and zeilen; a row is used when its medikament is not
// empty, rows keep their place, and the block of an empty row is all zero.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"
#include "storage/satz/aplan_satz.h"

#pragma pack(push, 1)
struct TAplan_m_satz {
    static constexpr int kZeilen = 20;

    std::uint8_t fueller_0[81];
    ShortString<80> patient;  // trimmed
    std::uint8_t fueller_162[81];
    ShortString<10> beginnen_am;  // "dd.mm.yyyy", the sort key
    ShortString<10> beenden_am;   // "dd.mm.yyyy"
    std::uint8_t fueller_265[51];
    std::int32_t alle_vorhanden;  // 1 when some used row has the "Alle" schedule
    ShortString<40> medikament[kZeilen];
    TTageszeit_block zeilen[kZeilen];
    std::uint8_t fueller_4100[584];
    std::int32_t anzahl_medikamente;  // number of used rows
    std::uint8_t fueller_4688[40];
};
#pragma pack(pop)

static_assert(sizeof(TAplan_m_satz) == 4728);
static_assert(offsetof(TAplan_m_satz, fueller_0) == 0);
static_assert(offsetof(TAplan_m_satz, patient) == 81);
static_assert(offsetof(TAplan_m_satz, fueller_162) == 162);
static_assert(offsetof(TAplan_m_satz, beginnen_am) == 243);
static_assert(offsetof(TAplan_m_satz, beenden_am) == 254);
static_assert(offsetof(TAplan_m_satz, fueller_265) == 265);
static_assert(offsetof(TAplan_m_satz, alle_vorhanden) == 316);
static_assert(offsetof(TAplan_m_satz, medikament) == 320);
static_assert(offsetof(TAplan_m_satz, medikament[10]) == 730);
static_assert(offsetof(TAplan_m_satz, medikament[19]) == 1099);
static_assert(offsetof(TAplan_m_satz, zeilen) == 1140);
static_assert(offsetof(TAplan_m_satz, zeilen[10]) == 2620);
static_assert(offsetof(TAplan_m_satz, zeilen[19]) == 3952);
static_assert(offsetof(TAplan_m_satz, fueller_4100) == 4100);
static_assert(offsetof(TAplan_m_satz, anzahl_medikamente) == 4684);
static_assert(offsetof(TAplan_m_satz, fueller_4688) == 4688);
