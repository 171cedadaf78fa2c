#pragma once
// One co-payment of the book's ".zuz" file, kept in ascending order of `datum`.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/datum.h"
#include "platform/short_string.h"

#pragma pack(push, 1)
struct TZuza_satz {
    ShortString<30> arzt_apotheke;  // practice or pharmacy paid ("Praxis")
    ShortString<30> fachrichtung;   // "Rubrik"
    ShortString<30> anlass;
    ShortString<30> kosten_fuer;
    ShortString<30> reserviert_124;  // never set or read
    ShortString<30> reserviert_155;  // written empty by every store
    ShortString<30> reserviert_186;  // written empty by every store
    ShortString<30> reserviert_217;  // written empty by every store
    ShortString<40> bemerkung;
    std::uint8_t fueller_289[7];
    double betrag;
    ShortString<10> datum;  // "dd.mm.yyyy", the sort key
    std::uint8_t fueller_315[1];
    std::uint8_t reserviert_316[8];  // written zero
    std::int32_t reserviert_324;     // written 0 by every store
    std::int32_t reserviert_328;     // written 0 by every store
    std::uint8_t fueller_332[166];
    ShortString<20> patient;
    std::uint8_t fueller_519[25];
};
#pragma pack(pop)

static_assert(sizeof(TZuza_satz) == 544);
static_assert(offsetof(TZuza_satz, arzt_apotheke) == 0);
static_assert(offsetof(TZuza_satz, fachrichtung) == 31);
static_assert(offsetof(TZuza_satz, anlass) == 62);
static_assert(offsetof(TZuza_satz, kosten_fuer) == 93);
static_assert(offsetof(TZuza_satz, reserviert_124) == 124);
static_assert(offsetof(TZuza_satz, reserviert_155) == 155);
static_assert(offsetof(TZuza_satz, reserviert_186) == 186);
static_assert(offsetof(TZuza_satz, reserviert_217) == 217);
static_assert(offsetof(TZuza_satz, bemerkung) == 248);
static_assert(offsetof(TZuza_satz, fueller_289) == 289);
static_assert(offsetof(TZuza_satz, betrag) == 296);
static_assert(offsetof(TZuza_satz, datum) == 304);
static_assert(offsetof(TZuza_satz, fueller_315) == 315);
static_assert(offsetof(TZuza_satz, reserviert_316) == 316);
static_assert(offsetof(TZuza_satz, reserviert_324) == 324);
static_assert(offsetof(TZuza_satz, reserviert_328) == 328);
static_assert(offsetof(TZuza_satz, fueller_332) == 332);
static_assert(offsetof(TZuza_satz, patient) == 498);
static_assert(offsetof(TZuza_satz, fueller_519) == 519);

// Quarter of the record's date (1 for January to March ... 4); 0 when the date is no date.
inline int zuza_quartal(const TZuza_satz& s) {
    const auto d = datum_lesen(s.datum.get());
    return d ? (d->month() - 1) / 3 + 1 : 0;
}

// Year of the record's date as four digits ("2024"); empty when the date is no date.
inline QString zuza_jahr_text(const TZuza_satz& s) {
    const auto d = datum_lesen(s.datum.get());
    return d ? QString::number(d->year()) : QString();
}

// Quarter text "1/2024"; empty when the date is no date.
inline QString zuza_quartal_text(const TZuza_satz& s) {
    const int q = zuza_quartal(s);
    return q ? QString::number(q) + u'/' + zuza_jahr_text(s) : QString();
}
