#pragma once
// Column layouts of the printed reports, each the only record of its file:
// `TDruck_layout_satz` for "allgemein_druck.ald", "Arzt_druck.ald", "F_arzt_druck.ald" and
// "K_R_druck.ald" (12 rows); `TDruck_layout_m_satz` for "Medikamenten_druck.Mkd" and
// "Laborwerte_druck.Lbw" (15 rows, the lab layout uses the first 10).
// Row j prints no column when its `bezeichnung` is empty.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TDruck_layout_satz {
    static constexpr int kZeilen = 12;

    ShortString<2> zeilen_nr[kZeilen];     // "1" to "12"
    std::int32_t druck_pos[kZeilen];       // x of row j's column in page units
    ShortString<30> bezeichnung[kZeilen];  // chosen field label of row j
    ShortString<30> vorgabe[kZeilen];      // offered labels in slot order
    std::uint8_t fueller_828[72];
    std::int32_t druckrichtung;  // 0 portrait, 1 landscape
    std::int32_t ausdruck_art;   // 1 general, 2 doctor, 3 specialist, 4 hospital/rehab
};

struct TDruck_layout_m_satz {
    static constexpr int kZeilen = 15;

    ShortString<2> zeilen_nr[kZeilen];  // "1" to "15"
    std::uint8_t fueller_45[3];
    std::int32_t druck_pos[kZeilen];
    ShortString<30> vorgabe[kZeilen];  // labels offered in every row, in list order
    std::uint8_t fueller_573[90];
    ShortString<30> bezeichnung[kZeilen];
    std::int32_t druckrichtung;  // 0 portrait, 1 landscape
};
#pragma pack(pop)

static_assert(sizeof(TDruck_layout_satz) == 908);
static_assert(offsetof(TDruck_layout_satz, zeilen_nr) == 0);
static_assert(offsetof(TDruck_layout_satz, druck_pos) == 36);
static_assert(offsetof(TDruck_layout_satz, druck_pos[11]) == 36 + 4 * 11);
static_assert(offsetof(TDruck_layout_satz, bezeichnung) == 84);
static_assert(offsetof(TDruck_layout_satz, bezeichnung[11]) == 84 + 31 * 11);
static_assert(offsetof(TDruck_layout_satz, vorgabe) == 456);
static_assert(offsetof(TDruck_layout_satz, fueller_828) == 828);
static_assert(offsetof(TDruck_layout_satz, druckrichtung) == 900);
static_assert(offsetof(TDruck_layout_satz, ausdruck_art) == 904);

static_assert(sizeof(TDruck_layout_m_satz) == 1132);
static_assert(offsetof(TDruck_layout_m_satz, zeilen_nr) == 0);
static_assert(offsetof(TDruck_layout_m_satz, fueller_45) == 45);
static_assert(offsetof(TDruck_layout_m_satz, druck_pos) == 48);
static_assert(offsetof(TDruck_layout_m_satz, druck_pos[14]) == 48 + 4 * 14);
static_assert(offsetof(TDruck_layout_m_satz, vorgabe) == 108);
static_assert(offsetof(TDruck_layout_m_satz, fueller_573) == 573);
static_assert(offsetof(TDruck_layout_m_satz, bezeichnung) == 663);
static_assert(offsetof(TDruck_layout_m_satz, bezeichnung[14]) == 663 + 31 * 14);
static_assert(offsetof(TDruck_layout_m_satz, druckrichtung) == 1128);
