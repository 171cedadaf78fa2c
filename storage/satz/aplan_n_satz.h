#pragma once
// Medication plan of the book's ".Apn" file (8680 bytes, no header): a patient header, the
// plan's period, ten dosage rows and two rows for medications taken at special times, kept
// in ascending order of beginnen. A row is used when its medikament is not empty; a new
// record starts all zero. Amounts and Zeitpunkt are free texts.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
// Dosage row 1..10, 604 bytes.
struct TAplan_n_zeile {
    ShortString<60> medikament;
    ShortString<60> wirkstoff;
    ShortString<60> staerke;
    ShortString<60> form;  // e.g. "Tabl."
    ShortString<60> einheit;
    ShortString<60> hinweise;
    ShortString<60> grund;
    ShortString<60> arzt;
    std::uint8_t fueller_488[61];
    ShortString<10> menge_morgens;  // "Mo"
    ShortString<10> menge_mittags;  // "Mi"
    ShortString<10> menge_abends;   // "Ab"
    ShortString<10> menge_nachts;   // "Na"
    std::uint8_t fueller_593[11];
};

// Row 11 or 12 for medications taken at special times, 654 bytes.
struct TAplan_n_sonderzeile {
    ShortString<60> medikament;
    ShortString<60> wirkstoff;
    ShortString<60> staerke;
    ShortString<60> form;
    ShortString<60> einheit;
    ShortString<60> hinweise;
    ShortString<60> grund;
    ShortString<60> arzt;
    std::uint8_t fueller_488[61];
    ShortString<20> zeitpunkt;  // when the medication is taken
    std::uint8_t fueller_570[84];
};

struct TAplan_n_satz {
    static constexpr int kZeilen = 10;       // rows 1..10: zeilen[0..9]
    static constexpr int kSonderzeilen = 2;  // rows 11, 12: sonderzeilen[0..1]

    std::uint8_t fueller_0[243];
    ShortString<60> name;
    ShortString<60> vorname;
    ShortString<60> strasse;
    ShortString<60> ort;
    ShortString<10> beginnen;  // "dd.mm.yyyy", the sort key
    ShortString<10> beenden;   // "dd.mm.yyyy"
    std::uint8_t fueller_509[22];
    ShortString<10> geb_am;  // free text, not checked as a date
    TAplan_n_zeile zeilen[kZeilen];
    TAplan_n_sonderzeile sonderzeilen[kSonderzeilen];
    std::uint8_t fueller_7890[746];
    std::int32_t anzahl_medikamente;  // used rows among 1..12
    std::uint8_t fueller_8640[40];
};
#pragma pack(pop)

static_assert(sizeof(TAplan_n_zeile) == 604);
static_assert(offsetof(TAplan_n_zeile, medikament) == 0);
static_assert(offsetof(TAplan_n_zeile, wirkstoff) == 61);
static_assert(offsetof(TAplan_n_zeile, staerke) == 122);
static_assert(offsetof(TAplan_n_zeile, form) == 183);
static_assert(offsetof(TAplan_n_zeile, einheit) == 244);
static_assert(offsetof(TAplan_n_zeile, hinweise) == 305);
static_assert(offsetof(TAplan_n_zeile, grund) == 366);
static_assert(offsetof(TAplan_n_zeile, arzt) == 427);
static_assert(offsetof(TAplan_n_zeile, fueller_488) == 488);
static_assert(offsetof(TAplan_n_zeile, menge_morgens) == 549);
static_assert(offsetof(TAplan_n_zeile, menge_mittags) == 560);
static_assert(offsetof(TAplan_n_zeile, menge_abends) == 571);
static_assert(offsetof(TAplan_n_zeile, menge_nachts) == 582);
static_assert(offsetof(TAplan_n_zeile, fueller_593) == 593);

static_assert(sizeof(TAplan_n_sonderzeile) == 654);
static_assert(offsetof(TAplan_n_sonderzeile, medikament) == 0);
static_assert(offsetof(TAplan_n_sonderzeile, arzt) == 427);
static_assert(offsetof(TAplan_n_sonderzeile, fueller_488) == 488);
static_assert(offsetof(TAplan_n_sonderzeile, zeitpunkt) == 549);
static_assert(offsetof(TAplan_n_sonderzeile, fueller_570) == 570);

static_assert(sizeof(TAplan_n_satz) == 8680);
static_assert(offsetof(TAplan_n_satz, fueller_0) == 0);
static_assert(offsetof(TAplan_n_satz, name) == 243);
static_assert(offsetof(TAplan_n_satz, vorname) == 304);
static_assert(offsetof(TAplan_n_satz, strasse) == 365);
static_assert(offsetof(TAplan_n_satz, ort) == 426);
static_assert(offsetof(TAplan_n_satz, beginnen) == 487);
static_assert(offsetof(TAplan_n_satz, beenden) == 498);
static_assert(offsetof(TAplan_n_satz, fueller_509) == 509);
static_assert(offsetof(TAplan_n_satz, geb_am) == 531);
static_assert(offsetof(TAplan_n_satz, zeilen) == 542);
static_assert(offsetof(TAplan_n_satz, zeilen[1]) == 1146);
static_assert(offsetof(TAplan_n_satz, zeilen[9]) == 5978);
static_assert(offsetof(TAplan_n_satz, sonderzeilen) == 6582);
static_assert(offsetof(TAplan_n_satz, sonderzeilen[1]) == 7236);
static_assert(offsetof(TAplan_n_satz, fueller_7890) == 7890);
static_assert(offsetof(TAplan_n_satz, anzahl_medikamente) == 8636);
static_assert(offsetof(TAplan_n_satz, fueller_8640) == 8640);
