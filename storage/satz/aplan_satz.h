#pragma once
// Plan 1 of the book's ".Apl" file (1840 bytes, no header): one medication for one patient
// by weekday and time of day, kept in ascending order of beginnen_am. Also the time-of-day
// block that plan 2 holds once per medication row. Every flag is 0 or 1; a record is built
// from an all-zero record, so unused blocks, padding and reserved bytes are zero.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
// Schedule of one weekday (plan 1) or one medication row (plan 2), 148 bytes. A day or row
// has either fixed times or the "Alle" schedule, never both.
struct TTageszeit_block {
    std::int32_t morgens;
    std::int32_t mittags;
    std::int32_t abends;
    std::int32_t nachts;
    std::int32_t alle;  // the amount is taken every alle_stunden
    ShortString<20> menge_morgens;  // amounts are free texts
    ShortString<20> menge_mittags;
    ShortString<20> menge_abends;
    ShortString<20> menge_nachts;
    ShortString<20> alle_stunden;  // interval as a time-mask text "hh:nn", read as hours
    ShortString<20> menge_alle;
    std::uint8_t fueller_146[2];
};

struct TAplan_satz {
    static constexpr int kWochentage = 7;  // index 0 Monday .. 6 Sunday

    ShortString<80> medikament;     // trimmed
    ShortString<80> patient;        // trimmed
    ShortString<80> anwendungsart;  // trimmed
    ShortString<80> dosierung;      // trimmed
    ShortString<10> beginnen_am;    // "dd.mm.yyyy", the sort key
    ShortString<10> beenden_am;     // "dd.mm.yyyy"
    ShortString<10> zeit_beginn;    // as typed, "  :  " when empty
    ShortString<10> zeit_ende;
    std::int32_t wochentag[kWochentage];  // weekday ticked
    std::int32_t alle_vorhanden;          // 1 when some ticked day uses "Alle"
    TTageszeit_block tage[kWochentage];   // all zero for an unticked day
    std::uint8_t fueller_1436[404];
};
#pragma pack(pop)

static_assert(sizeof(TTageszeit_block) == 148);
static_assert(offsetof(TTageszeit_block, morgens) == 0);
static_assert(offsetof(TTageszeit_block, mittags) == 4);
static_assert(offsetof(TTageszeit_block, abends) == 8);
static_assert(offsetof(TTageszeit_block, nachts) == 12);
static_assert(offsetof(TTageszeit_block, alle) == 16);
static_assert(offsetof(TTageszeit_block, menge_morgens) == 20);
static_assert(offsetof(TTageszeit_block, menge_mittags) == 41);
static_assert(offsetof(TTageszeit_block, menge_abends) == 62);
static_assert(offsetof(TTageszeit_block, menge_nachts) == 83);
static_assert(offsetof(TTageszeit_block, alle_stunden) == 104);
static_assert(offsetof(TTageszeit_block, menge_alle) == 125);
static_assert(offsetof(TTageszeit_block, fueller_146) == 146);

static_assert(sizeof(TAplan_satz) == 1840);
static_assert(offsetof(TAplan_satz, medikament) == 0);
static_assert(offsetof(TAplan_satz, patient) == 81);
static_assert(offsetof(TAplan_satz, anwendungsart) == 162);
static_assert(offsetof(TAplan_satz, dosierung) == 243);
static_assert(offsetof(TAplan_satz, beginnen_am) == 324);
static_assert(offsetof(TAplan_satz, beenden_am) == 335);
static_assert(offsetof(TAplan_satz, zeit_beginn) == 346);
static_assert(offsetof(TAplan_satz, zeit_ende) == 357);
static_assert(offsetof(TAplan_satz, wochentag) == 368);
static_assert(offsetof(TAplan_satz, alle_vorhanden) == 396);
static_assert(offsetof(TAplan_satz, tage) == 400);
static_assert(offsetof(TAplan_satz, tage[1]) == 548);
static_assert(offsetof(TAplan_satz, tage[2]) == 696);
static_assert(offsetof(TAplan_satz, tage[3]) == 844);
static_assert(offsetof(TAplan_satz, tage[4]) == 992);
static_assert(offsetof(TAplan_satz, tage[5]) == 1140);
static_assert(offsetof(TAplan_satz, tage[6]) == 1288);
static_assert(offsetof(TAplan_satz, fueller_1436) == 1436);
