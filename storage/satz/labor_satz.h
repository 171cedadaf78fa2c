#pragma once
// The lab values of one visit, a record of the book's ".lab" file: the visit's header, a
// remark and up to 50 entries (label, reference range, value, unit). An entry is in use when
// its label is not empty; entries need not be contiguous.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TLabor_satz {
    static constexpr int kEintraege = 50;

    ShortString<80> diagnose;
    ShortString<80> fachrichtung;
    ShortString<80> arzt;
    ShortString<80> patient;
    std::int32_t kennung;  // record id of the visit the values belong to; 0: none
    std::uint8_t fueller_328[24];
    ShortString<20> datum;  // "dd.mm.yyyy" of the visit, the sort key
    std::uint8_t fueller_373[331];
    char bemerkung[5001];  // zero-terminated Windows-1252, at most 5000 characters
    ShortString<20> laborbezeichnung[kEintraege];
    ShortString<20> referenzwert[kEintraege];
    ShortString<10> laborwert[kEintraege];  // as typed, decimal comma or point
    ShortString<20> masseinheit[kEintraege];
    std::uint8_t fueller_9405[3];
};
#pragma pack(pop)

static_assert(sizeof(TLabor_satz) == 9408);
static_assert(offsetof(TLabor_satz, diagnose) == 0);
static_assert(offsetof(TLabor_satz, fachrichtung) == 81);
static_assert(offsetof(TLabor_satz, arzt) == 162);
static_assert(offsetof(TLabor_satz, patient) == 243);
static_assert(offsetof(TLabor_satz, kennung) == 324);
static_assert(offsetof(TLabor_satz, fueller_328) == 328);
static_assert(offsetof(TLabor_satz, datum) == 352);
static_assert(offsetof(TLabor_satz, fueller_373) == 373);
static_assert(offsetof(TLabor_satz, bemerkung) == 704);
static_assert(offsetof(TLabor_satz, laborbezeichnung) == 5705);
static_assert(offsetof(TLabor_satz, referenzwert) == 6755);
static_assert(offsetof(TLabor_satz, laborwert) == 7805);
static_assert(offsetof(TLabor_satz, masseinheit) == 8355);
static_assert(offsetof(TLabor_satz, laborbezeichnung[49]) == 5705 + 21 * 49);
static_assert(offsetof(TLabor_satz, referenzwert[49]) == 6755 + 21 * 49);
static_assert(offsetof(TLabor_satz, laborwert[49]) == 7805 + 11 * 49);
static_assert(offsetof(TLabor_satz, masseinheit[49]) == 8355 + 21 * 49);
static_assert(offsetof(TLabor_satz, fueller_9405) == 9405);
