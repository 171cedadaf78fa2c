#pragma once
// One body temperature of a ".tem" series file (296 bytes, no header).

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TTemperatur_satz {
    ShortString<35> tendenz;  // "Ihre erste Temperatur." in a series' first record
    std::uint8_t fueller_36[72];
    ShortString<10> datum;    // "dd.mm.yyyy"
    ShortString<10> uhrzeit;  // "hh:nn"
    ShortString<100> bemerkung;
    std::uint8_t fueller_231[1];
    // The temperature in °C, held three times; readers take the first.
    double temperatur;
    double temperatur_2;
    double temperatur_3;
    std::uint8_t fueller_256[40];

    // Writes the value into all three fields, which are always equal.
    void temperatur_setzen(double grad) {
        temperatur = grad;
        temperatur_2 = grad;
        temperatur_3 = grad;
    }
};
#pragma pack(pop)

static_assert(sizeof(TTemperatur_satz) == 296);
static_assert(offsetof(TTemperatur_satz, tendenz) == 0);
static_assert(offsetof(TTemperatur_satz, fueller_36) == 36);
static_assert(offsetof(TTemperatur_satz, datum) == 108);
static_assert(offsetof(TTemperatur_satz, uhrzeit) == 119);
static_assert(offsetof(TTemperatur_satz, bemerkung) == 130);
static_assert(offsetof(TTemperatur_satz, fueller_231) == 231);
static_assert(offsetof(TTemperatur_satz, temperatur) == 232);
static_assert(offsetof(TTemperatur_satz, temperatur_2) == 240);
static_assert(offsetof(TTemperatur_satz, temperatur_3) == 248);
static_assert(offsetof(TTemperatur_satz, fueller_256) == 256);
