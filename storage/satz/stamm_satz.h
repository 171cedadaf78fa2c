/*
 * Fixes the exact byte image of a book's master data, so that the struct in memory can match the
 * record on disk without a field-by-field conversion. Packing is set to 1, so the compiler adds no
 * padding and the gaps of the layout are spelled out as filler members. The static_asserts after
 * the struct tie each member to its file offset and the whole to its size. Inserting, widening or
 * reordering a member therefore stops the build instead of silently shifting the data of existing
 * books.
 */
#pragma once
// Master data of a book: the one record of the book's ".sti" file (1440 bytes). Owner and
// insurer data, the book's settings, rating limits and colours, and the coded password.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/short_string.h"

#pragma pack(push, 1)

// With packing 1 the struct's own alignment is 1 too, so an object may start at any address. Copy
// the int32 and double members by value rather than keeping pointers to them, which may be
// misaligned. A ShortString<N> takes N + 1 bytes, a length byte and N of text: name fills bytes 0
// to 30, so vorname starts at 31.
struct TStamm_satz {
    ShortString<30> name;                       // owner's surname
    ShortString<30> vorname;
    ShortString<30> strasse;
    ShortString<30> plz_ort;
    ShortString<30> telefon;
    ShortString<30> fax;
    // These two texts hold bytes 186 to 247 in place; without them krankenkasse would slide from
    // 248 down to 186.
    ShortString<30> reserve_text_186[2];        // cleared on creation, otherwise unused
    ShortString<30> krankenkasse;
    ShortString<20> versicherungsnummer;
    ShortString<20> krankenkassennummer;
    ShortString<20> kartennummer;
    ShortString<100> sicherungs_ordner;         // backup root
    ShortString<3> waehrungsbezeichnung;
    // Brings the next int32 to a multiple of 4: the currency text starts at 443 and takes 4 bytes,
    // and this one moves auto_sicherung from 447 to 448.
    std::uint8_t fueller_447[1];
    // TOptionen_satz keeps a mirror of this flag, so a change here has to reach that record too if
    // the two are to agree.
    std::int32_t auto_sicherung;                // 1 = copy the data folder when the program ends
    std::int32_t haupttabelle;                  // 0 specialties, 1 co-payments, 2 appointments
    std::int32_t reserve_456;
    std::int32_t termine_behalten_tage;
    std::int32_t datenbildschirm;               // 1 = data panel shown, 0 = title labels
    // Only value 2 refers to zuzahlung_buch further down, so the two fields belong together when
    // the setting is changed.
    std::int32_t zuzahlung_uebernahme;          // 0 none, 1 own co-payment book, 2 another book's
    std::int32_t spaltenhoehe;                  // row height of the tables
    std::int32_t reserve_476;
    std::int32_t termin_farben;
    std::int32_t priscus_pruefung;
    std::int32_t diagramm_stil;                 // 0 three-dimensional, 1 flat
    // diagramm_stil ends at 492; these four bytes let the doubles start at 496, a multiple of 8.
    std::uint8_t fueller_492[4];
    // The two allowances here belong to one book. TZuza_stamm_satz holds the defaults shared by
    // all books, so the same kind of amount exists in two places.
    double freibetrag_ehepartner;
    // An amount for one child, not a sum; the number of children is held apart in anzahl_kinder.
    double freibetrag_kinder;                   // per child
    double bruttoverdienst;                     // creditable gross income
    // A height of 175 cm is 1.75 here, not 175.
    double koerpergroesse;                      // metres
    double beitragssatz;                        // per cent
    std::int32_t reserve_536[6];
    std::int32_t anzahl_kinder;
    std::int32_t max_zuzahlung_prozent;
    ShortString<30> reserve_text_568[2];
    ShortString<30> kasse_strasse;
    ShortString<30> kasse_plz_ort;
    ShortString<30> kasse_telefon;
    ShortString<30> kasse_fax;
    ShortString<30> reserve_text_754;
    ShortString<30> kasse_webseite;
    ShortString<30> kasse_email;
    ShortString<30> ansprechpartner;
    ShortString<30> zuzahlung_buch;             // target book when zuzahlung_uebernahme = 2
    ShortString<30> blutzucker_einheit;         // "mg/dL" or "mmol/L"
    ShortString<30> geburtsdatum;
    ShortString<30> sonstiges_1;                // labels of the vaccination book's free fields
    ShortString<30> sonstiges_2;
    ShortString<50> passwort_festwert[2];       // written by the password settings, never read
    ShortString<10> reserve_text_1135;
    // The text before ends at 1146; two bytes put the following run of int32 fields on multiples
    // of 4, from 1148 on.
    std::uint8_t fueller_1146[2];
    std::int32_t diagramm_blutdruck;            // chart shown in the list (1) or hidden
    std::int32_t diagramm_blutzucker;
    std::int32_t diagramm_gewicht_temperatur;
    std::int32_t diagramm_labor;
    // The index carries the meaning: 0 is green at offset 1164, 1 is yellow at 1168, 2 is red at
    // 1172.
    std::int32_t blutdruck_oben[3];             // limits green, yellow, red of the upper value
    std::int32_t blutdruck_unten[3];
    std::int32_t blutzucker_grenze[3];
    std::int32_t gewicht_grenze[3];
    std::int32_t farbschalter_blutdruck;
    std::int32_t farbschalter_blutzucker;
    std::int32_t farbschalter_gewicht;
    std::int32_t farbschalter_schmerztagebuch;
    std::int32_t farbschalter_pef;
    std::int32_t farbschalter_temperatur;       // kept by the rating dialog beside temperatur_farben
    // The level itself is the index, and levels above 4 share the last entry: level 2 uses index
    // 2, level 7 uses index 4. The level has to be capped at 4 before the lookup.
    std::int32_t pef_symptom_farbe[5];          // symptom levels 0, 1, 2, 3, 4 and more
    std::int32_t bewertung_farbe[3];            // the three rating bands
    std::int32_t bmi_farbe[5];
    std::int32_t diagramm_pef;
    // Ratings start at 1 here, so the index is the rating minus 1, unlike in pef_symptom_farbe. A
    // rating of 0 has no entry and must be caught first, as index -1 would land on diagramm_pef.
    std::int32_t befinden_farbe[3];             // pain diary, well-being 1 to 3
    // Strength 1 is index 0 and strength 10 is index 9. The diary also knows strength 0, which has
    // no colour here.
    std::int32_t schmerzstaerke_farbe[10];      // pain diary, strength 1 to 10
    std::int32_t sicherung_status;
    // Since 0 and any unexpected number mean unordered, test for 1 and 2 separately; "not 1" does
    // not mean descending.
    std::int32_t sortierung;                    // 1 ascending, 2 descending, else unordered
    std::int32_t temperatur_farben;             // 1 = colour the temperature rows
    std::int32_t zuzahlung_kriterien;
    std::int32_t knopf_breite;                  // width of the main window's buttons
    std::int32_t temperatur_grenze[3];
    std::uint8_t fueller_1376[4];
    std::int32_t diagramm_typ;                  // 0 vertical bars, 1 horizontal bars, 2 line
    ShortString<50> passwort;                   // coded; empty = no password
    // Fills the record up to its fixed size: 1384 + 51 = 1435, and 5 more give 1440. A new setting
    // has to take its bytes from a filler or reserve field, because a longer record would no
    // longer fit existing files.
    std::uint8_t fueller_1435[5];
};

#pragma pack(pop)

// Trivial copyability makes a raw byte copy into or out of the record defined behaviour, and
// standard layout is what the offsetof checks rely on. A virtual function or a member with its own
// copy constructor would fail here.
static_assert(std::is_trivially_copyable_v<TStamm_satz> && std::is_standard_layout_v<TStamm_satz>);
static_assert(sizeof(TStamm_satz) == 1440);
static_assert(offsetof(TStamm_satz, name) == 0);
static_assert(offsetof(TStamm_satz, vorname) == 31);
static_assert(offsetof(TStamm_satz, strasse) == 62);
static_assert(offsetof(TStamm_satz, plz_ort) == 93);
static_assert(offsetof(TStamm_satz, telefon) == 124);
static_assert(offsetof(TStamm_satz, fax) == 155);
static_assert(offsetof(TStamm_satz, reserve_text_186) == 186);
// Checking the second element too pins the distance between elements: 186 + 31 = 217.
static_assert(offsetof(TStamm_satz, reserve_text_186[1]) == 217);
static_assert(offsetof(TStamm_satz, krankenkasse) == 248);
static_assert(offsetof(TStamm_satz, versicherungsnummer) == 279);
static_assert(offsetof(TStamm_satz, krankenkassennummer) == 300);
static_assert(offsetof(TStamm_satz, kartennummer) == 321);
static_assert(offsetof(TStamm_satz, sicherungs_ordner) == 342);
static_assert(offsetof(TStamm_satz, waehrungsbezeichnung) == 443);
static_assert(offsetof(TStamm_satz, fueller_447) == 447);
static_assert(offsetof(TStamm_satz, auto_sicherung) == 448);
static_assert(offsetof(TStamm_satz, haupttabelle) == 452);
static_assert(offsetof(TStamm_satz, reserve_456) == 456);
static_assert(offsetof(TStamm_satz, termine_behalten_tage) == 460);
static_assert(offsetof(TStamm_satz, datenbildschirm) == 464);
static_assert(offsetof(TStamm_satz, zuzahlung_uebernahme) == 468);
static_assert(offsetof(TStamm_satz, spaltenhoehe) == 472);
static_assert(offsetof(TStamm_satz, reserve_476) == 476);
static_assert(offsetof(TStamm_satz, termin_farben) == 480);
static_assert(offsetof(TStamm_satz, priscus_pruefung) == 484);
static_assert(offsetof(TStamm_satz, diagramm_stil) == 488);
static_assert(offsetof(TStamm_satz, fueller_492) == 492);
static_assert(offsetof(TStamm_satz, freibetrag_ehepartner) == 496);
static_assert(offsetof(TStamm_satz, freibetrag_kinder) == 504);
static_assert(offsetof(TStamm_satz, bruttoverdienst) == 512);
static_assert(offsetof(TStamm_satz, koerpergroesse) == 520);
static_assert(offsetof(TStamm_satz, beitragssatz) == 528);
static_assert(offsetof(TStamm_satz, reserve_536) == 536);
static_assert(offsetof(TStamm_satz, anzahl_kinder) == 560);
static_assert(offsetof(TStamm_satz, max_zuzahlung_prozent) == 564);
static_assert(offsetof(TStamm_satz, reserve_text_568) == 568);
static_assert(offsetof(TStamm_satz, reserve_text_568[1]) == 599);
static_assert(offsetof(TStamm_satz, kasse_strasse) == 630);
static_assert(offsetof(TStamm_satz, kasse_plz_ort) == 661);
static_assert(offsetof(TStamm_satz, kasse_telefon) == 692);
static_assert(offsetof(TStamm_satz, kasse_fax) == 723);
static_assert(offsetof(TStamm_satz, reserve_text_754) == 754);
static_assert(offsetof(TStamm_satz, kasse_webseite) == 785);
static_assert(offsetof(TStamm_satz, kasse_email) == 816);
static_assert(offsetof(TStamm_satz, ansprechpartner) == 847);
static_assert(offsetof(TStamm_satz, zuzahlung_buch) == 878);
static_assert(offsetof(TStamm_satz, blutzucker_einheit) == 909);
static_assert(offsetof(TStamm_satz, geburtsdatum) == 940);
static_assert(offsetof(TStamm_satz, sonstiges_1) == 971);
static_assert(offsetof(TStamm_satz, sonstiges_2) == 1002);
static_assert(offsetof(TStamm_satz, passwort_festwert) == 1033);
static_assert(offsetof(TStamm_satz, passwort_festwert[1]) == 1084);
static_assert(offsetof(TStamm_satz, reserve_text_1135) == 1135);
static_assert(offsetof(TStamm_satz, fueller_1146) == 1146);
static_assert(offsetof(TStamm_satz, diagramm_blutdruck) == 1148);
static_assert(offsetof(TStamm_satz, diagramm_blutzucker) == 1152);
static_assert(offsetof(TStamm_satz, diagramm_gewicht_temperatur) == 1156);
static_assert(offsetof(TStamm_satz, diagramm_labor) == 1160);
static_assert(offsetof(TStamm_satz, blutdruck_oben) == 1164);
static_assert(offsetof(TStamm_satz, blutdruck_unten) == 1176);
static_assert(offsetof(TStamm_satz, blutzucker_grenze) == 1188);
static_assert(offsetof(TStamm_satz, gewicht_grenze) == 1200);
static_assert(offsetof(TStamm_satz, farbschalter_blutdruck) == 1212);
static_assert(offsetof(TStamm_satz, farbschalter_blutzucker) == 1216);
static_assert(offsetof(TStamm_satz, farbschalter_gewicht) == 1220);
static_assert(offsetof(TStamm_satz, farbschalter_schmerztagebuch) == 1224);
static_assert(offsetof(TStamm_satz, farbschalter_pef) == 1228);
static_assert(offsetof(TStamm_satz, farbschalter_temperatur) == 1232);
static_assert(offsetof(TStamm_satz, pef_symptom_farbe) == 1236);
static_assert(offsetof(TStamm_satz, bewertung_farbe) == 1256);
static_assert(offsetof(TStamm_satz, bmi_farbe) == 1268);
static_assert(offsetof(TStamm_satz, diagramm_pef) == 1288);
static_assert(offsetof(TStamm_satz, befinden_farbe) == 1292);
static_assert(offsetof(TStamm_satz, schmerzstaerke_farbe) == 1304);
static_assert(offsetof(TStamm_satz, schmerzstaerke_farbe[9]) == 1340);
static_assert(offsetof(TStamm_satz, sicherung_status) == 1344);
static_assert(offsetof(TStamm_satz, sortierung) == 1348);
static_assert(offsetof(TStamm_satz, temperatur_farben) == 1352);
static_assert(offsetof(TStamm_satz, zuzahlung_kriterien) == 1356);
static_assert(offsetof(TStamm_satz, knopf_breite) == 1360);
static_assert(offsetof(TStamm_satz, temperatur_grenze) == 1364);
static_assert(offsetof(TStamm_satz, fueller_1376) == 1376);
static_assert(offsetof(TStamm_satz, diagramm_typ) == 1380);
static_assert(offsetof(TStamm_satz, passwort) == 1384);
static_assert(offsetof(TStamm_satz, fueller_1435) == 1435);
