#pragma once
// Data version: the one record of "Version.ver" (104 bytes). Only the number at 16 is used.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)

struct TVersion_satz {
    std::uint8_t fueller_0[16];
    std::int32_t daten_version;                 // 635 for "6.35"
    std::uint8_t fueller_20[84];
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<TVersion_satz> && std::is_standard_layout_v<TVersion_satz>);
static_assert(sizeof(TVersion_satz) == 104);
static_assert(offsetof(TVersion_satz, daten_version) == 16);
static_assert(offsetof(TVersion_satz, fueller_20) == 20);
