#pragma once
// Link to the home-pharmacy program: the one record of "Hausapo_pfad.phl" (1528 bytes), and
// the records of that program's "*.Phl" files (23688 bytes), of which only nine texts are read.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/short_string.h"

#pragma pack(push, 1)

struct THaus_pfad_satz {
    ShortString<250> pfad;                      // folder of the home-pharmacy program
    std::uint8_t fueller_251[1209];
    std::int32_t anzeigen;                      // 1 = offer its medications at data entry
    std::uint8_t fueller_1464[64];
};

using THaus_satz = THaus_pfad_satz;

// Read only. Each text feeds one pick list of the medication entry (named after its list box).
struct TPhl_satz {
    ShortString<80> text_listbox5;
    ShortString<80> text_listbox11;
    std::uint8_t fueller_162[162];
    ShortString<80> text_listbox10;
    std::uint8_t fueller_405[162];
    ShortString<80> text_listbox6;
    ShortString<80> text_listbox7;
    ShortString<80> text_listbox8;
    ShortString<80> text_listbox9;
    std::uint8_t fueller_891[405];
    ShortString<80> text_listbox13;
    ShortString<80> text_listbox12;
    std::uint8_t fueller_1458[22230];
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<THaus_pfad_satz> && std::is_standard_layout_v<THaus_pfad_satz>);
static_assert(sizeof(THaus_pfad_satz) == 1528);
static_assert(offsetof(THaus_pfad_satz, pfad) == 0);
static_assert(offsetof(THaus_pfad_satz, fueller_251) == 251);
static_assert(offsetof(THaus_pfad_satz, anzeigen) == 1460);
static_assert(offsetof(THaus_pfad_satz, fueller_1464) == 1464);

static_assert(std::is_trivially_copyable_v<TPhl_satz> && std::is_standard_layout_v<TPhl_satz>);
static_assert(sizeof(TPhl_satz) == 23688);
static_assert(offsetof(TPhl_satz, text_listbox5) == 0);
static_assert(offsetof(TPhl_satz, text_listbox11) == 81);
static_assert(offsetof(TPhl_satz, fueller_162) == 162);
static_assert(offsetof(TPhl_satz, text_listbox10) == 324);
static_assert(offsetof(TPhl_satz, fueller_405) == 405);
static_assert(offsetof(TPhl_satz, text_listbox6) == 567);
static_assert(offsetof(TPhl_satz, text_listbox7) == 648);
static_assert(offsetof(TPhl_satz, text_listbox8) == 729);
static_assert(offsetof(TPhl_satz, text_listbox9) == 810);
static_assert(offsetof(TPhl_satz, fueller_891) == 891);
static_assert(offsetof(TPhl_satz, text_listbox13) == 1296);
static_assert(offsetof(TPhl_satz, text_listbox12) == 1377);
static_assert(offsetof(TPhl_satz, fueller_1458) == 1458);
