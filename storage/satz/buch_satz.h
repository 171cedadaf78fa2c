#pragma once
// One record of the book's ".Sal" file (23512 bytes, no header): a doctor visit or a
// hospital/rehabilitation stay, told apart by satz_art. New records start all zero and only
// the fields of their kind are filled. The alt_* fields hold data converted from older data
// versions; no form shows or edits them.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TBuch_satz {
    static constexpr std::int32_t kArztbesuch = 0;  // satz_art of a doctor visit
    static constexpr std::int32_t kAufenthalt = 1;  // satz_art of a hospital or rehabilitation stay
    static constexpr int kBehandlungszeilen = 50;

    ShortString<80> diagnose;            // visit: complaint/occasion; stay: diagnosis
    ShortString<80> diagnoseschluessel;  // visit
    ShortString<80> alt_text_1;
    ShortString<80> alt_text_2;
    ShortString<80> alt_text_3;
    ShortString<80> alt_text_4;
    ShortString<80> alt_text_5;
    ShortString<80> alt_text_6;
    ShortString<80> was_gemacht;      // visit
    ShortString<80> fachrichtung;     // visit
    ShortString<80> arzt;             // visit, required there
    ShortString<80> patient;          // stay
    ShortString<80> ueberwiesen_zu;   // visit
    ShortString<80> sonstiges_1;      // visit
    ShortString<80> sonstiges_2;      // visit
    std::uint8_t fueller_1215[1];
    double kosten_arzt;         // visit, currency amount
    double kosten_medikamente;  // visit, currency amount
    double alt_betrag_1;
    double alt_betrag_2;
    double alt_betrag_3;
    double alt_betrag_4;
    double alt_betrag_5;
    ShortString<10> alt_datum_1;  // date text of older versions
    ShortString<10> datum;        // "dd.mm.yyyy", "  .  .    " when empty; the sort key
    ShortString<10> alt_datum_2;
    ShortString<10> alt_datum_3;
    ShortString<10> alt_datum_4;
    std::uint8_t fueller_1327[1];
    std::int32_t alt_zahl_1;
    std::int32_t alt_zahl_2;
    std::int32_t kennung;  // record id; medication and lab records link to it
    std::int32_t alt_zahl_3;
    std::int32_t stationaer;  // stay: "Stationär ?" ticked 1, else 0; 0 in a visit
    std::int32_t satz_art;    // kArztbesuch or kAufenthalt
    std::int32_t alt_zahl_4;
    std::int32_t alt_zahl_5;
    std::int32_t alt_zahl_6;
    std::int32_t alt_zahl_7;
    std::int32_t alt_zahl_8;
    std::int32_t alt_zahl_9;
    std::int32_t alt_zahl_10;
    std::int32_t alt_zahl_11;
    std::int32_t alt_zahl_12;
    // Windows-1252 text of at most 5000 bytes, lines ended by CR LF, then zero bytes.
    char bemerkung[5001];
    // Stay area (6389 .. 23508); empty in a visit.
    ShortString<80> stationsarzt;
    ShortString<80> chefarzt;
    ShortString<80> kh_arzt;
    ShortString<80> station;
    ShortString<80> zimmer_nr;
    ShortString<80> klinik;  // required for a stay
    ShortString<80> eingewiesen_von;
    ShortString<80> weiterbehandlung;
    ShortString<10> aufenthalt_vom;
    ShortString<10> aufenthalt_bis;
    // Treatment rows: index i of every array below belongs to row i + 1.
    ShortString<30> behandlung[kBehandlungszeilen];
    ShortString<30> behandlung_art[kBehandlungszeilen];
    ShortString<30> wirksamkeit[kBehandlungszeilen];
    ShortString<30> behandelt_von[kBehandlungszeilen];
    ShortString<30> hilfsmittel[kBehandlungszeilen];
    ShortString<80> behandlung_bemerkung[kBehandlungszeilen];
    ShortString<30> reserve_1[kBehandlungszeilen];  // always empty
    ShortString<30> reserve_2[kBehandlungszeilen];
    ShortString<30> reserve_3[kBehandlungszeilen];
    std::uint8_t fueller_23509[3];
};
#pragma pack(pop)

static_assert(sizeof(TBuch_satz) == 23512);
static_assert(offsetof(TBuch_satz, diagnose) == 0);
static_assert(offsetof(TBuch_satz, diagnoseschluessel) == 81);
static_assert(offsetof(TBuch_satz, alt_text_1) == 162);
static_assert(offsetof(TBuch_satz, alt_text_2) == 243);
static_assert(offsetof(TBuch_satz, alt_text_3) == 324);
static_assert(offsetof(TBuch_satz, alt_text_4) == 405);
static_assert(offsetof(TBuch_satz, alt_text_5) == 486);
static_assert(offsetof(TBuch_satz, alt_text_6) == 567);
static_assert(offsetof(TBuch_satz, was_gemacht) == 648);
static_assert(offsetof(TBuch_satz, fachrichtung) == 729);
static_assert(offsetof(TBuch_satz, arzt) == 810);
static_assert(offsetof(TBuch_satz, patient) == 891);
static_assert(offsetof(TBuch_satz, ueberwiesen_zu) == 972);
static_assert(offsetof(TBuch_satz, sonstiges_1) == 1053);
static_assert(offsetof(TBuch_satz, sonstiges_2) == 1134);
static_assert(offsetof(TBuch_satz, fueller_1215) == 1215);
static_assert(offsetof(TBuch_satz, kosten_arzt) == 1216);
static_assert(offsetof(TBuch_satz, kosten_medikamente) == 1224);
static_assert(offsetof(TBuch_satz, alt_betrag_1) == 1232);
static_assert(offsetof(TBuch_satz, alt_betrag_2) == 1240);
static_assert(offsetof(TBuch_satz, alt_betrag_3) == 1248);
static_assert(offsetof(TBuch_satz, alt_betrag_4) == 1256);
static_assert(offsetof(TBuch_satz, alt_betrag_5) == 1264);
static_assert(offsetof(TBuch_satz, alt_datum_1) == 1272);
static_assert(offsetof(TBuch_satz, datum) == 1283);
static_assert(offsetof(TBuch_satz, alt_datum_2) == 1294);
static_assert(offsetof(TBuch_satz, alt_datum_3) == 1305);
static_assert(offsetof(TBuch_satz, alt_datum_4) == 1316);
static_assert(offsetof(TBuch_satz, fueller_1327) == 1327);
static_assert(offsetof(TBuch_satz, alt_zahl_1) == 1328);
static_assert(offsetof(TBuch_satz, alt_zahl_2) == 1332);
static_assert(offsetof(TBuch_satz, kennung) == 1336);
static_assert(offsetof(TBuch_satz, alt_zahl_3) == 1340);
static_assert(offsetof(TBuch_satz, stationaer) == 1344);
static_assert(offsetof(TBuch_satz, satz_art) == 1348);
static_assert(offsetof(TBuch_satz, alt_zahl_4) == 1352);
static_assert(offsetof(TBuch_satz, alt_zahl_12) == 1352 + 4 * (12 - 4));
static_assert(offsetof(TBuch_satz, bemerkung) == 1388);
static_assert(offsetof(TBuch_satz, stationsarzt) == 6389);
static_assert(offsetof(TBuch_satz, chefarzt) == 6470);
static_assert(offsetof(TBuch_satz, kh_arzt) == 6551);
static_assert(offsetof(TBuch_satz, station) == 6632);
static_assert(offsetof(TBuch_satz, zimmer_nr) == 6713);
static_assert(offsetof(TBuch_satz, klinik) == 6794);
static_assert(offsetof(TBuch_satz, eingewiesen_von) == 6875);
static_assert(offsetof(TBuch_satz, weiterbehandlung) == 6956);
static_assert(offsetof(TBuch_satz, aufenthalt_vom) == 7037);
static_assert(offsetof(TBuch_satz, aufenthalt_bis) == 7048);
static_assert(offsetof(TBuch_satz, behandlung) == 7059);
static_assert(offsetof(TBuch_satz, behandlung_art) == 8609);
static_assert(offsetof(TBuch_satz, wirksamkeit) == 10159);
static_assert(offsetof(TBuch_satz, behandelt_von) == 11709);
static_assert(offsetof(TBuch_satz, hilfsmittel) == 13259);
static_assert(offsetof(TBuch_satz, behandlung_bemerkung) == 14809);
static_assert(offsetof(TBuch_satz, reserve_1) == 18859);
static_assert(offsetof(TBuch_satz, reserve_2) == 20409);
static_assert(offsetof(TBuch_satz, reserve_3) == 21959);
static_assert(offsetof(TBuch_satz, behandlung[49]) == 7059 + 31 * 49);
static_assert(offsetof(TBuch_satz, behandlung_bemerkung[49]) == 14809 + 81 * 49);
static_assert(offsetof(TBuch_satz, reserve_3[49]) == 21959 + 31 * 49);
static_assert(offsetof(TBuch_satz, fueller_23509) == 23509);
