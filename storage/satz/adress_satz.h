/*
 * Fixes the byte layout of one address record as twelve bounded texts packed without gaps plus a
 * filler tail, and stops the build when a size or offset shifts.
 */
#pragma once
// One address of "Adressen.adr", the address book shared by all books.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TAdress_satz {
    ShortString<60> vorname;
    ShortString<60> name;
    ShortString<60> strasse;
    ShortString<60> plz_ort;
    ShortString<60> fachrichtung;
    ShortString<80> email;
    ShortString<80> internet;
    ShortString<30> telefon;
    ShortString<30> fax;
    ShortString<30> anrede;
    ShortString<30> mobil;
    ShortString<60> bemerkung;
    // Fills the record up: the texts end at 591 + 61 = 652, and 652 + 308 = 960. A field added
    // here must shrink it by the same number of bytes.
    std::uint8_t fueller_652[308];
};
#pragma pack(pop)

static_assert(sizeof(TAdress_satz) == 960);
static_assert(offsetof(TAdress_satz, vorname) == 0);
static_assert(offsetof(TAdress_satz, name) == 61);
static_assert(offsetof(TAdress_satz, strasse) == 122);
static_assert(offsetof(TAdress_satz, plz_ort) == 183);
static_assert(offsetof(TAdress_satz, fachrichtung) == 244);
static_assert(offsetof(TAdress_satz, email) == 305);
// A text takes its capacity plus one byte, so email's 80 put internet at 305 + 81 = 386.
static_assert(offsetof(TAdress_satz, internet) == 386);
static_assert(offsetof(TAdress_satz, telefon) == 467);
static_assert(offsetof(TAdress_satz, fax) == 498);
static_assert(offsetof(TAdress_satz, anrede) == 529);
static_assert(offsetof(TAdress_satz, mobil) == 560);
static_assert(offsetof(TAdress_satz, bemerkung) == 591);
static_assert(offsetof(TAdress_satz, fueller_652) == 652);
