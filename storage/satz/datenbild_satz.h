#pragma once
// Layout of the main data screen: the one record of "Datenbild.dtb" (160 bytes). Entry i of
// each array belongs to one screen class and pixel density.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)

struct TDatenbild_satz {
    static constexpr int kEintraege = 10;

    std::int32_t breite[kEintraege];                   // data panel width in pixels
    std::int32_t hoehe[kEintraege];
    std::int32_t verschiebung_senkrecht[kEintraege];   // negative moves up
    std::int32_t verschiebung_waagerecht[kEintraege];  // negative moves left
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<TDatenbild_satz> && std::is_standard_layout_v<TDatenbild_satz>);
static_assert(sizeof(TDatenbild_satz) == 160);
static_assert(offsetof(TDatenbild_satz, breite) == 0);
static_assert(offsetof(TDatenbild_satz, hoehe) == 40);
static_assert(offsetof(TDatenbild_satz, verschiebung_senkrecht) == 80);
static_assert(offsetof(TDatenbild_satz, verschiebung_waagerecht) == 120);
static_assert(offsetof(TDatenbild_satz, verschiebung_waagerecht[9]) == 156);
