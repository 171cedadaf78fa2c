#pragma once
// One name of the user's own active-ingredient list "Priscus_Liste.Psc" (61 bytes, no
// header). Duplicates and empty names may occur.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TPriscus_satz {
    ShortString<60> wirkstoff;  // as typed, not trimmed
};
#pragma pack(pop)

static_assert(sizeof(TPriscus_satz) == 61);
static_assert(offsetof(TPriscus_satz, wirkstoff) == 0);
