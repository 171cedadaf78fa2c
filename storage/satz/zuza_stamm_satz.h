#pragma once
// The allowance defaults of "Zuza_Stamm.zst", one file for all books; only record 1 is used.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TZuza_stamm_satz {
    double freibetrag_ehepartner;  // spouse without income
    double freibetrag_kind;        // per child
    std::uint8_t fueller_16[24];
};
#pragma pack(pop)

static_assert(sizeof(TZuza_stamm_satz) == 40);
static_assert(offsetof(TZuza_stamm_satz, freibetrag_ehepartner) == 0);
static_assert(offsetof(TZuza_stamm_satz, freibetrag_kind) == 8);
static_assert(offsetof(TZuza_stamm_satz, fueller_16) == 16);
