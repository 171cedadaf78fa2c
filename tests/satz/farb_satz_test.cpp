/*
 * Describes the colour and font settings record as a table and lets felder_rundreise check it in
 * one pass. A table row ties a field to its byte offset, a way to reach it and a test value, and
 * text rows also carry the bytes expected in the file. The helper gets the whole table together
 * with the file name and the expected size, and returns the file's bytes. Those bytes are then
 * used to look at the padding, which no table row covers.
 */
#include <gtest/gtest.h>


#include "storage/satz/farb_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::SetzFeld;
using satz_test::felder_rundreise;
using satz_test::rundreise;
using satz_test::text;
using satz_test::zahl;

// Builds an accessor that returns a reference to a field of the record it is given. The explicit
// auto& return type matters: without it the lambda would return a copy, and a value assigned
// through it would never reach the record. The auto& parameter binds to a const record too, so one
// accessor can serve both writing and reading. A member pointer could not replace it, because it
// cannot name an array element such as schrift_block[7].name[0].
#define F(x) [](auto& s) -> auto& { return s.x; }

// A new or moved field needs its row here adjusted by hand, since the offsets are written out as
// plain numbers and are not derived from the struct. That independence lets the test notice a
// layout change.
TEST(FarbSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TFarb_satz;
    // Many values echo their offset, such as 0x202020 at 20, which makes a misplaced field easy to
    // recognise. Arrays are sampled by element: a font block has four names of 21 bytes and four
    // sizes of 4 bytes, 100 bytes in all, so block 0 at 316 puts block 7 at 316 + 700 = 1016 and
    // its sizes at 1100. Text bytes start with the length and use one byte per character, so "Ä"
    // is 01 c4. A literal is split where the next letter is a hex digit, as in "\x05" "Arial".
    const std::vector<SetzFeld<T>> felder = {
        zahl<T>("hauptfenster_farbe", 0, F(hauptfenster_farbe), 0xC1E6DE),
        zahl<T>("reserve_4", 4, F(reserve_4), -4),
        zahl<T>("vorschau_titel_farbe", 8, F(vorschau_titel_farbe), 0x0A0B0C),
        zahl<T>("haupttabelle_kopf_farbe", 12, F(haupttabelle_kopf_farbe), 0x121212),
        zahl<T>("haupttabelle_kopf_schriftfarbe", 16, F(haupttabelle_kopf_schriftfarbe), 0x804000),
        zahl<T>("haupttabelle_farbe", 20, F(haupttabelle_farbe), 0x202020),
        zahl<T>("haupttabelle_schriftfarbe", 24, F(haupttabelle_schriftfarbe), 0x242424),
        zahl<T>("termin_abgelaufen_farbe", 28, F(termin_abgelaufen_farbe), 0x282828),
        zahl<T>("panel_farbe", 32, F(panel_farbe), 0x323232),
        zahl<T>("titel_schriftfarbe", 36, F(titel_schriftfarbe), 0x363636),
        zahl<T>("werkzeugleiste_farbe", 40, F(werkzeugleiste_farbe), 0x404040),
        zahl<T>("knopfleiste_farbe", 44, F(knopfleiste_farbe), 0xA3DACF),
        zahl<T>("eingabe_farbe", 48, F(eingabe_farbe), 0x484848),
        zahl<T>("eingabe_schriftfarbe", 52, F(eingabe_schriftfarbe), 0x525252),
        zahl<T>("summenzeile_farbe", 56, F(summenzeile_farbe), 0x565656),
        zahl<T>("auswahl_farbe", 60, F(auswahl_farbe), 0x606060),
        zahl<T>("auswahl_schriftfarbe", 64, F(auswahl_schriftfarbe), 0x646464),
        zahl<T>("liste_farbe", 68, F(liste_farbe), 0x686868),
        zahl<T>("liste_kopf_farbe", 72, F(liste_kopf_farbe), 0x727272),
        zahl<T>("liste_schriftfarbe", 76, F(liste_schriftfarbe), 0x767676),
        zahl<T>("liste_kopf_schriftfarbe", 80, F(liste_kopf_schriftfarbe), 0x808080),
        text<T>("reserve_schrift[0]", 84, F(reserve_schrift[0]), "Times", QByteArray("\x05Times")),
        text<T>("reserve_schrift[1]", 115, F(reserve_schrift[1]), "Ä", QByteArray("\x01\xc4")),
        text<T>("eingabe_schrift", 146, F(eingabe_schrift), "Verdana Größe",
                QByteArray("\x0dVerdana Gr\xf6\xdf" "e")),
        text<T>("diagramm_titel_schrift", 177, F(diagramm_titel_schrift), "Titel", QByteArray("\x05Titel")),
        text<T>("diagramm_achsen_schrift", 208, F(diagramm_achsen_schrift), "Achse", QByteArray("\x05" "Achse")),
        zahl<T>("reserve_groesse[2]", 248, F(reserve_groesse[2]), 10),
        zahl<T>("eingabe_schriftgroesse", 252, F(eingabe_schriftgroesse), 8),
        zahl<T>("diagramm_titel_schriftgroesse", 256, F(diagramm_titel_schriftgroesse), 10),
        zahl<T>("diagramm_achsen_schriftgroesse", 260, F(diagramm_achsen_schriftgroesse), -1),
        zahl<T>("diagramm_rahmen_farbe", 264, F(diagramm_rahmen_farbe), 0xDCD5C0),
        zahl<T>("diagramm_rueckwand_farbe", 268, F(diagramm_rueckwand_farbe), 0x268268),
        zahl<T>("diagramm_linke_wand_farbe", 272, F(diagramm_linke_wand_farbe), 0x272272),
        zahl<T>("diagramm_boden_farbe", 276, F(diagramm_boden_farbe), 0x276276),
        zahl<T>("diagramm_positiv_farbe", 280, F(diagramm_positiv_farbe), 0x80FF80),
        zahl<T>("diagramm_negativ_farbe", 284, F(diagramm_negativ_farbe), 0xFF80FF),
        zahl<T>("diagramm_achsen_schriftfarbe", 288, F(diagramm_achsen_schriftfarbe), 0x800080),
        zahl<T>("diagramm_titel_schriftfarbe", 292, F(diagramm_titel_schriftfarbe), 0x0000FF),
        zahl<T>("reserve_bmi[4]", 312, F(reserve_bmi[4]), 40),
        // font blocks 1 and 8 (first and last), all four names and sizes of block 8
        text<T>("schrift_block[0].name[0]", 316, F(schrift_block[0].name[0]), "Arial", QByteArray("\x05" "Arial")),
        zahl<T>("schrift_block[0].groesse[0]", 400, F(schrift_block[0].groesse[0]), 7),
        text<T>("schrift_block[7].name[0]", 1016, F(schrift_block[7].name[0]), "Öl", QByteArray("\x02\xd6l")),
        text<T>("schrift_block[7].name[1]", 1037, F(schrift_block[7].name[1]), "B", QByteArray("\x01" "B")),
        text<T>("schrift_block[7].name[2]", 1058, F(schrift_block[7].name[2]), "C", QByteArray("\x01" "C")),
        text<T>("schrift_block[7].name[3]", 1079, F(schrift_block[7].name[3]), "Straße", QByteArray("\x06Stra\xdf" "e")),
        zahl<T>("schrift_block[7].groesse[0]", 1100, F(schrift_block[7].groesse[0]), 10),
        zahl<T>("schrift_block[7].groesse[1]", 1104, F(schrift_block[7].groesse[1]), 11),
        zahl<T>("schrift_block[7].groesse[2]", 1108, F(schrift_block[7].groesse[2]), 12),
        zahl<T>("schrift_block[7].groesse[3]", 1112, F(schrift_block[7].groesse[3]), 13),
        zahl<T>("liste_kopf_schriftgroesse", 1116, F(liste_kopf_schriftgroesse), 9),
        zahl<T>("liste_schriftgroesse", 1120, F(liste_schriftgroesse), 8),
        text<T>("liste_kopf_schrift", 1124, F(liste_kopf_schrift), "Kopf", QByteArray("\x04Kopf")),
        text<T>("liste_schrift", 1145, F(liste_schrift), "Daten", QByteArray("\x05" "Daten")),
        zahl<T>("haupttabelle_kopf_schriftgroesse", 1168, F(haupttabelle_kopf_schriftgroesse), 19),
        zahl<T>("haupttabelle_schriftgroesse", 1172, F(haupttabelle_schriftgroesse), 18),
        text<T>("haupttabelle_kopf_schrift", 1176, F(haupttabelle_kopf_schrift), "HK", QByteArray("\x02HK")),
        text<T>("haupttabelle_schrift", 1197, F(haupttabelle_schrift), "HD", QByteArray("\x02HD")),
        zahl<T>("reserve_1220[10]", 1260, F(reserve_1220[10]), 1260),
        zahl<T>("zeilen_farbe", 1264, F(zeilen_farbe), 0x00FFFF),
        zahl<T>("haupttabelle_zeilen_farbe", 1268, F(haupttabelle_zeilen_farbe), 0x126812),
        zahl<T>("hintergrund_modus", 1300, F(hintergrund_modus), 1),
        text<T>("hintergrund_bild", 1344, F(hintergrund_bild), "Wüste.jpg", QByteArray("\x09W\xfcste.jpg")),
        text<T>("reserve_texte[9]", 1854, F(reserve_texte[9]), "z", QByteArray("\x01z")),
        zahl<T>("haupttabelle_verlauf_endfarbe", 1908, F(haupttabelle_verlauf_endfarbe), 0xE9E4D6),
        zahl<T>("verlauf_endfarbe", 1912, F(verlauf_endfarbe), 0x80F0EB),
        zahl<T>("haupttabelle_verlauf_kopf", 1916, F(haupttabelle_verlauf_kopf), 1),
        zahl<T>("verlauf_kopf", 1920, F(verlauf_kopf), 2),
        zahl<T>("haupttabelle_verlauf_alle", 1924, F(haupttabelle_verlauf_alle), 3),
        zahl<T>("verlauf_alle", 1928, F(verlauf_alle), 4),
        zahl<T>("reserve_1932", 1932, F(reserve_1932), -1932),
        zahl<T>("reserve_1936[9]", 1972, F(reserve_1936[9]), 1972),
    };

    // The size 1976 closes the table: the last row is element 9 of a number array at 1972, and its
    // four bytes end exactly there.
    const QByteArray datei = felder_rundreise(felder, QStringLiteral("farben.frb"), 1976);
    // Stops the test before the padding loop, because QByteArray::at needs an index inside the
    // array. The padding arises where a run of texts ends off a 4-byte boundary and a number
    // follows: five texts of 31 bytes from 84 end at 239, so one byte is skipped before 240. In
    // the same way the text at 1145 takes 21 bytes and ends at 1166, leaving two bytes before the
    // number at 1168.
    ASSERT_FALSE(datei.isEmpty());
    // the padding bytes stay zero
    for (int off : {239, 1166, 1167, 1218, 1219, 1905, 1906, 1907}) EXPECT_EQ(datei.at(off), '\0') << off;
}
