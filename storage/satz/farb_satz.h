/*
 * Fixes the byte layout of one settings record that holds window colours, chart colours, fonts and
 * the background choice. TFarb_satz carries eight TFarb_schriftblock entries, one per display
 * situation, and a separate set of current fonts that is filled from one of them. The structs only
 * describe bytes: they have no constructors, defaults or checks, so whoever fills a record is
 * responsible for each value in it. The assertions at the end tie the fields to their file
 * offsets, so a change that shifts a field stops the build instead of misreading existing files.
 */
#pragma once
// Colour record of all windows: the one record of "farben.frb" (1976 bytes), also read by
// the appointment watcher. Colours are 0x00BBGGRR.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/short_string.h"

#pragma pack(push, 1)

// One of the eight font blocks, chosen by screen class and pixel density.
struct TFarb_schriftblock {
    // Index into name[] and groesse[].
    enum : int { kHaupttabelleDaten = 0, kHaupttabelleKopf = 1, kListeKopf = 2, kListeDaten = 3 };

    // Each name takes 21 bytes for at most 20 characters, so the four fill 84 bytes and the sizes
    // start on a multiple of four. The main screen stores data before heads, the lists store heads
    // before data; use the enum rather than assuming one order.
    ShortString<20> name[4];   // main-screen data, main-screen heads, list heads, list data
    std::int32_t groesse[4];   // sizes in the same order
};

// Packing is 1, so the compiler inserts no gaps and the filler fields supply them instead. A
// number at the end of a fueller or reserve name is usually the byte offset of that field, for
// example reserve_1220 at 1220.
struct TFarb_satz {
    // Red sits in the lowest byte: 0x000000FF is pure red and 0x00FF0000 pure blue, the reverse of
    // the usual web notation.
    std::int32_t hauptfenster_farbe;              // main window background
    std::int32_t reserve_4;
    std::int32_t vorschau_titel_farbe;            // caption label of the colour dialog's preview
    std::int32_t haupttabelle_kopf_farbe;
    std::int32_t haupttabelle_kopf_schriftfarbe;
    std::int32_t haupttabelle_farbe;              // main-screen tables: data background
    std::int32_t haupttabelle_schriftfarbe;
    std::int32_t termin_abgelaufen_farbe;
    std::int32_t panel_farbe;
    std::int32_t titel_schriftfarbe;              // main window's title labels
    std::int32_t werkzeugleiste_farbe;            // main window's tool bar and status bar
    std::int32_t knopfleiste_farbe;
    std::int32_t eingabe_farbe;
    std::int32_t eingabe_schriftfarbe;
    std::int32_t summenzeile_farbe;
    std::int32_t auswahl_farbe;
    std::int32_t auswahl_schriftfarbe;
    std::int32_t liste_farbe;
    std::int32_t liste_kopf_farbe;
    std::int32_t liste_schriftfarbe;
    std::int32_t liste_kopf_schriftfarbe;
    // Holds the place of two 31-byte texts, 84 to 145. Removing it would move eingabe_schrift and
    // all later fields.
    ShortString<30> reserve_schrift[2];
    ShortString<30> eingabe_schrift;
    ShortString<30> diagramm_titel_schrift;
    ShortString<30> diagramm_achsen_schrift;      // left axis title and foot title
    // The five font texts before it end at 84 + 5 × 31 = 239; this one byte brings the next
    // integer to 240.
    std::uint8_t fueller_239[1];
    std::int32_t reserve_groesse[3];
    std::int32_t eingabe_schriftgroesse;
    std::int32_t diagramm_titel_schriftgroesse;
    std::int32_t diagramm_achsen_schriftgroesse;
    std::int32_t diagramm_rahmen_farbe;
    std::int32_t diagramm_rueckwand_farbe;
    std::int32_t diagramm_linke_wand_farbe;
    std::int32_t diagramm_boden_farbe;
    std::int32_t diagramm_positiv_farbe;
    std::int32_t diagramm_negativ_farbe;
    std::int32_t diagramm_achsen_schriftfarbe;
    std::int32_t diagramm_titel_schriftfarbe;
    std::int32_t reserve_bmi[5];
    // Block i starts at 316 + 100 × i, so block 7 starts at 1016 and ends at 1116, exactly where
    // the current list fonts begin.
    TFarb_schriftblock schrift_block[8];
    // The copy has to go field by field, because the current fonts put sizes before names while a
    // block puts names before sizes. List heads come from index 2 and list data from index 3.
    std::int32_t liste_kopf_schriftgroesse;       // current list fonts (copied from a block)
    std::int32_t liste_schriftgroesse;
    ShortString<20> liste_kopf_schrift;
    ShortString<20> liste_schrift;
    std::uint8_t fueller_1166[2];
    // Heads come first here but second in a block: these head fields correspond to index 1 and the
    // data fields to index 0.
    std::int32_t haupttabelle_kopf_schriftgroesse;  // current main-screen fonts
    std::int32_t haupttabelle_schriftgroesse;
    ShortString<20> haupttabelle_kopf_schrift;
    ShortString<20> haupttabelle_schrift;
    std::uint8_t fueller_1218[2];
    std::int32_t reserve_1220[11];
    // The list colour precedes the main-screen colour here, whereas the gradient fields near the
    // end of the record put the main screen first.
    std::int32_t zeilen_farbe;                    // list tables: every second row
    std::int32_t haupttabelle_zeilen_farbe;       // main-screen tables: every second row
    std::int32_t reserve_1272[7];
    // Zero is a real choice here, not an off state: a record filled with zero bytes selects the
    // picture mode.
    std::int32_t hintergrund_modus;               // 1 = plain colour, 0 = picture
    std::int32_t reserve_1304[10];
    // Room for 50 characters, counted without the folder because the path is relative to it.
    ShortString<50> hintergrund_bild;             // relative to the folder "Hintergrund"
    ShortString<50> reserve_texte[10];
    std::uint8_t fueller_1905[3];
    // The gradient settings come in pairs, main screen first and lists second: end colour, heads,
    // then data area. Names without the haupttabelle prefix mean the list tables.
    std::int32_t haupttabelle_verlauf_endfarbe;
    std::int32_t verlauf_endfarbe;                // list tables
    std::int32_t haupttabelle_verlauf_kopf;       // 1 = heads drawn as gradient
    std::int32_t verlauf_kopf;
    std::int32_t haupttabelle_verlauf_alle;       // 1 = data area drawn as gradient
    std::int32_t verlauf_alle;
    std::int32_t reserve_1932;
    std::int32_t reserve_1936[10];
};

#pragma pack(pop)

// Trivially copyable allows the record to be read and written as raw bytes; standard layout is
// what makes offsetof well defined. A member with its own copy constructor or a virtual function
// would break these guarantees.
static_assert(std::is_trivially_copyable_v<TFarb_satz> && std::is_standard_layout_v<TFarb_satz>);
static_assert(sizeof(TFarb_schriftblock) == 100);
static_assert(offsetof(TFarb_schriftblock, name[1]) == 21);
static_assert(offsetof(TFarb_schriftblock, name[2]) == 42);
static_assert(offsetof(TFarb_schriftblock, name[3]) == 63);
static_assert(offsetof(TFarb_schriftblock, groesse) == 84);
static_assert(offsetof(TFarb_schriftblock, groesse[3]) == 96);

// The total closes the chain: the last reserve starts at 1936 and its ten integers take 40 bytes,
// giving 1976.
static_assert(sizeof(TFarb_satz) == 1976);
static_assert(offsetof(TFarb_satz, hauptfenster_farbe) == 0);
static_assert(offsetof(TFarb_satz, reserve_4) == 4);
static_assert(offsetof(TFarb_satz, vorschau_titel_farbe) == 8);
static_assert(offsetof(TFarb_satz, haupttabelle_kopf_farbe) == 12);
static_assert(offsetof(TFarb_satz, haupttabelle_kopf_schriftfarbe) == 16);
static_assert(offsetof(TFarb_satz, haupttabelle_farbe) == 20);
static_assert(offsetof(TFarb_satz, haupttabelle_schriftfarbe) == 24);
static_assert(offsetof(TFarb_satz, termin_abgelaufen_farbe) == 28);
static_assert(offsetof(TFarb_satz, panel_farbe) == 32);
static_assert(offsetof(TFarb_satz, titel_schriftfarbe) == 36);
static_assert(offsetof(TFarb_satz, werkzeugleiste_farbe) == 40);
static_assert(offsetof(TFarb_satz, knopfleiste_farbe) == 44);
static_assert(offsetof(TFarb_satz, eingabe_farbe) == 48);
static_assert(offsetof(TFarb_satz, eingabe_schriftfarbe) == 52);
static_assert(offsetof(TFarb_satz, summenzeile_farbe) == 56);
static_assert(offsetof(TFarb_satz, auswahl_farbe) == 60);
static_assert(offsetof(TFarb_satz, auswahl_schriftfarbe) == 64);
static_assert(offsetof(TFarb_satz, liste_farbe) == 68);
static_assert(offsetof(TFarb_satz, liste_kopf_farbe) == 72);
static_assert(offsetof(TFarb_satz, liste_schriftfarbe) == 76);
static_assert(offsetof(TFarb_satz, liste_kopf_schriftfarbe) == 80);
static_assert(offsetof(TFarb_satz, reserve_schrift) == 84);
static_assert(offsetof(TFarb_satz, reserve_schrift[1]) == 115);
static_assert(offsetof(TFarb_satz, eingabe_schrift) == 146);
static_assert(offsetof(TFarb_satz, diagramm_titel_schrift) == 177);
static_assert(offsetof(TFarb_satz, diagramm_achsen_schrift) == 208);
static_assert(offsetof(TFarb_satz, fueller_239) == 239);
static_assert(offsetof(TFarb_satz, reserve_groesse) == 240);
static_assert(offsetof(TFarb_satz, eingabe_schriftgroesse) == 252);
static_assert(offsetof(TFarb_satz, diagramm_titel_schriftgroesse) == 256);
static_assert(offsetof(TFarb_satz, diagramm_achsen_schriftgroesse) == 260);
static_assert(offsetof(TFarb_satz, diagramm_rahmen_farbe) == 264);
static_assert(offsetof(TFarb_satz, diagramm_rueckwand_farbe) == 268);
static_assert(offsetof(TFarb_satz, diagramm_linke_wand_farbe) == 272);
static_assert(offsetof(TFarb_satz, diagramm_boden_farbe) == 276);
static_assert(offsetof(TFarb_satz, diagramm_positiv_farbe) == 280);
static_assert(offsetof(TFarb_satz, diagramm_negativ_farbe) == 284);
static_assert(offsetof(TFarb_satz, diagramm_achsen_schriftfarbe) == 288);
static_assert(offsetof(TFarb_satz, diagramm_titel_schriftfarbe) == 292);
static_assert(offsetof(TFarb_satz, reserve_bmi) == 296);
static_assert(offsetof(TFarb_satz, schrift_block) == 316);
// Checking the last block as well as the first confirms the stride of 100 bytes: 316 + 7 × 100 =
// 1016.
static_assert(offsetof(TFarb_satz, schrift_block[7]) == 1016);
static_assert(offsetof(TFarb_satz, liste_kopf_schriftgroesse) == 1116);
static_assert(offsetof(TFarb_satz, liste_schriftgroesse) == 1120);
static_assert(offsetof(TFarb_satz, liste_kopf_schrift) == 1124);
static_assert(offsetof(TFarb_satz, liste_schrift) == 1145);
static_assert(offsetof(TFarb_satz, fueller_1166) == 1166);
static_assert(offsetof(TFarb_satz, haupttabelle_kopf_schriftgroesse) == 1168);
static_assert(offsetof(TFarb_satz, haupttabelle_schriftgroesse) == 1172);
static_assert(offsetof(TFarb_satz, haupttabelle_kopf_schrift) == 1176);
static_assert(offsetof(TFarb_satz, haupttabelle_schrift) == 1197);
static_assert(offsetof(TFarb_satz, fueller_1218) == 1218);
static_assert(offsetof(TFarb_satz, reserve_1220) == 1220);
static_assert(offsetof(TFarb_satz, zeilen_farbe) == 1264);
static_assert(offsetof(TFarb_satz, haupttabelle_zeilen_farbe) == 1268);
static_assert(offsetof(TFarb_satz, reserve_1272) == 1272);
static_assert(offsetof(TFarb_satz, hintergrund_modus) == 1300);
static_assert(offsetof(TFarb_satz, reserve_1304) == 1304);
static_assert(offsetof(TFarb_satz, hintergrund_bild) == 1344);
static_assert(offsetof(TFarb_satz, reserve_texte) == 1395);
// Ten texts of 51 bytes run from 1395 to 1905, so three filler bytes are needed to reach 1908.
static_assert(offsetof(TFarb_satz, fueller_1905) == 1905);
static_assert(offsetof(TFarb_satz, haupttabelle_verlauf_endfarbe) == 1908);
static_assert(offsetof(TFarb_satz, verlauf_endfarbe) == 1912);
static_assert(offsetof(TFarb_satz, haupttabelle_verlauf_kopf) == 1916);
static_assert(offsetof(TFarb_satz, verlauf_kopf) == 1920);
static_assert(offsetof(TFarb_satz, haupttabelle_verlauf_alle) == 1924);
static_assert(offsetof(TFarb_satz, verlauf_alle) == 1928);
static_assert(offsetof(TFarb_satz, reserve_1932) == 1932);
static_assert(offsetof(TFarb_satz, reserve_1936) == 1936);
