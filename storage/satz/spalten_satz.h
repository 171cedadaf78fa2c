#pragma once
// The column layout of a health-book table, the one record of "bearbeiten.ald" or
// "berechen.ald" (1304 bytes). Column c (1..13) is index c - 1 of the arrays; a column shows
// the visit field whose label equals its header byte for byte. Header 13 is stored but no
// table shows it.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TSpalten_satz {
    static constexpr int kSpalten = 13;

    ShortString<2> spalten_nr[kSpalten];  // "1" .. "13"
    std::uint8_t fueller_39[9];
    double sortier_marke[kSpalten];  // 1.0 for the sort column, 0.0 otherwise
    std::uint8_t fueller_152[24];
    ShortString<30> ueberschrift[kSpalten];  // label of the field shown, or empty
    std::uint8_t fueller_579[93];
    ShortString<30> sortier_ueberschrift;  // header of the sort column; empty when none
    std::uint8_t fueller_703[496];
    ShortString<5> sortier_flag[12];  // "1" once the column was the sort column at a save
    std::uint8_t fueller_1271[25];
    std::int32_t sortier_richtung;  // 1 ascending, 2 descending
    std::uint8_t fueller_1300[4];
};
#pragma pack(pop)

static_assert(sizeof(TSpalten_satz) == 1304);
static_assert(offsetof(TSpalten_satz, spalten_nr) == 0);
static_assert(offsetof(TSpalten_satz, spalten_nr[12]) == 3 * 12);
static_assert(offsetof(TSpalten_satz, fueller_39) == 39);
static_assert(offsetof(TSpalten_satz, sortier_marke) == 48);
static_assert(offsetof(TSpalten_satz, sortier_marke[12]) == 48 + 8 * 12);
static_assert(offsetof(TSpalten_satz, fueller_152) == 152);
static_assert(offsetof(TSpalten_satz, ueberschrift) == 176);
static_assert(offsetof(TSpalten_satz, ueberschrift[12]) == 176 + 31 * 12);
static_assert(offsetof(TSpalten_satz, fueller_579) == 579);
static_assert(offsetof(TSpalten_satz, sortier_ueberschrift) == 672);
static_assert(offsetof(TSpalten_satz, fueller_703) == 703);
static_assert(offsetof(TSpalten_satz, sortier_flag) == 1199);
static_assert(offsetof(TSpalten_satz, sortier_flag[11]) == 1199 + 6 * 11);
static_assert(offsetof(TSpalten_satz, fueller_1271) == 1271);
static_assert(offsetof(TSpalten_satz, sortier_richtung) == 1296);
static_assert(offsetof(TSpalten_satz, fueller_1300) == 1300);
