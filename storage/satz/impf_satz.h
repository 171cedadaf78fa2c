/*
 * Describes one fixed-size record made up of texts and filler bytes, with dates and times kept as
 * text. Because records stay in entry order, finding the latest vaccination means looking at each
 * one. Comparing the date texts directly gives a wrong order, since the day comes first:
 * "01.02.2020" sorts before "31.01.2019".
 */
#pragma once
// One vaccination of the book's ".ipf" file (appended in the order entered, never sorted).

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TImpf_satz {
    std::uint8_t fueller_0[244];
    ShortString<60> sonstiges_1;  // free field, labelled by the master data
    ShortString<60> sonstiges_2;
    std::uint8_t fueller_366[183];
    ShortString<10> datum;             // "dd.mm.yyyy"
    // An unset date is the blank input mask with its dots, so a test for an empty text does not
    // recognise it.
    ShortString<10> impfwiederholung;  // "dd.mm.yyyy" or "  .  .    "
    ShortString<10> uhrzeit;           // "hh:nn" or "  :  "
    std::uint8_t fueller_582[22];
    ShortString<60> impfstoffname;
    ShortString<60> chargennummer;
    ShortString<60> impfort_arzt;
    std::uint8_t fueller_787[61];
    ShortString<60> impfung_gegen;
    std::uint8_t fueller_909[67];
    ShortString<255> bemerkung;
};
#pragma pack(pop)

// The remark starts at 976 and takes 256 bytes, which ends the record at 1232 without a closing
// filler.
static_assert(sizeof(TImpf_satz) == 1232);
static_assert(offsetof(TImpf_satz, fueller_0) == 0);
static_assert(offsetof(TImpf_satz, sonstiges_1) == 244);
static_assert(offsetof(TImpf_satz, sonstiges_2) == 305);
static_assert(offsetof(TImpf_satz, fueller_366) == 366);
static_assert(offsetof(TImpf_satz, datum) == 549);
static_assert(offsetof(TImpf_satz, impfwiederholung) == 560);
static_assert(offsetof(TImpf_satz, uhrzeit) == 571);
static_assert(offsetof(TImpf_satz, fueller_582) == 582);
static_assert(offsetof(TImpf_satz, impfstoffname) == 604);
static_assert(offsetof(TImpf_satz, chargennummer) == 665);
static_assert(offsetof(TImpf_satz, impfort_arzt) == 726);
static_assert(offsetof(TImpf_satz, fueller_787) == 787);
static_assert(offsetof(TImpf_satz, impfung_gegen) == 848);
static_assert(offsetof(TImpf_satz, fueller_909) == 909);
static_assert(offsetof(TImpf_satz, bemerkung) == 976);
