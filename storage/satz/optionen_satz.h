#pragma once
// Program options: the one record of "Salvorantes.opt" (160 bytes), shared by all books.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/short_string.h"

#pragma pack(push, 1)

struct TOptionen_satz {
    ShortString<31> buch_name;                  // the active book
    std::int32_t reserve_32[4];
    std::int32_t datenbild_nach_info;           // 1 = data panel after the credits window closes
    std::int32_t auto_sicherung;                // mirrors the master data's flag
    std::int32_t datenbild_nach_sicherung;      // 1 = data panel after the backup window closes
    ShortString<20> reserve_text[3];
    std::uint8_t fueller_123[1];
    std::int32_t liste_zeilen_wechsel;          // 1 = list tables colour every second row
    std::int32_t haupttabelle_zeilen_wechsel;   // 1 = main-screen tables colour every second row
    std::int32_t reserve_132[7];
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<TOptionen_satz> && std::is_standard_layout_v<TOptionen_satz>);
static_assert(sizeof(TOptionen_satz) == 160);
static_assert(offsetof(TOptionen_satz, buch_name) == 0);
static_assert(offsetof(TOptionen_satz, reserve_32) == 32);
static_assert(offsetof(TOptionen_satz, reserve_32[3]) == 44);
static_assert(offsetof(TOptionen_satz, datenbild_nach_info) == 48);
static_assert(offsetof(TOptionen_satz, auto_sicherung) == 52);
static_assert(offsetof(TOptionen_satz, datenbild_nach_sicherung) == 56);
static_assert(offsetof(TOptionen_satz, reserve_text) == 60);
static_assert(offsetof(TOptionen_satz, reserve_text[1]) == 81);
static_assert(offsetof(TOptionen_satz, reserve_text[2]) == 102);
static_assert(offsetof(TOptionen_satz, fueller_123) == 123);
static_assert(offsetof(TOptionen_satz, liste_zeilen_wechsel) == 124);
static_assert(offsetof(TOptionen_satz, haupttabelle_zeilen_wechsel) == 128);
static_assert(offsetof(TOptionen_satz, reserve_132) == 132);
static_assert(offsetof(TOptionen_satz, reserve_132[6]) == 156);
