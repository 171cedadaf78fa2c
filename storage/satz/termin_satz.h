#pragma once
// One appointment of "Termin.trm", the appointment file shared by all books and read by the
// appointment watcher. Records stand in ascending order of `datum`.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TTermin_satz {
    ShortString<80> arzt;
    ShortString<80> patient;
    ShortString<80> hinweis;
    ShortString<80> buch;  // book active when the appointment was saved; empty: none
    std::uint8_t fueller_324[324];
    ShortString<10> datum;    // "dd.mm.yyyy", empty date "  .  .    "
    ShortString<10> uhrzeit;  // "hh:nn", empty time "  :  "
    std::uint8_t fueller_670[34];
    std::int32_t vorlauf;  // days before `datum` from which the watcher shows it
    std::uint8_t fueller_708[36];
};
#pragma pack(pop)

static_assert(sizeof(TTermin_satz) == 744);
static_assert(offsetof(TTermin_satz, arzt) == 0);
static_assert(offsetof(TTermin_satz, patient) == 81);
static_assert(offsetof(TTermin_satz, hinweis) == 162);
static_assert(offsetof(TTermin_satz, buch) == 243);
static_assert(offsetof(TTermin_satz, fueller_324) == 324);
static_assert(offsetof(TTermin_satz, datum) == 648);
static_assert(offsetof(TTermin_satz, uhrzeit) == 659);
static_assert(offsetof(TTermin_satz, fueller_670) == 670);
static_assert(offsetof(TTermin_satz, vorlauf) == 704);
static_assert(offsetof(TTermin_satz, fueller_708) == 708);
