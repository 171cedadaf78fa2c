/*
 * Checks the 172-byte settings record TTerm_cfg_satz, from its sizes and colours through the font
 * name to the reserved bytes at its end. The filled record goes to disk and comes back as bytes,
 * which are checked once as decoded fields and once at fixed offsets.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <type_traits>

#include "storage/satz/sal_term_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;

using SalTermSatzTest = ProgrammOrdnerTest;

TEST_F(SalTermSatzTest, SettingsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TTerm_cfg_satz>);
    // The values of the watcher's defaults, with a font name that uses the whole capacity.
    TTerm_cfg_satz s{};
    s.schriftgroesse_titel = 18;
    s.schriftgroesse_termin = 10;
    s.dialog_seite = 2;
    s.farbe_termine = 0x896B5C;
    s.farbe_ueberschriften = 0x533D1E;
    s.farbe_ueberschriften_termin = 0x644924;
    s.schriftart.set(QStringLiteral("Book Antiqua Größe Überbreit äöü"));  // 32 characters, cut to 30
    s.melodie_aus = 1;
    // Marking the first and last reserved byte shows that the block spans 60 to 171 and that its
    // content is carried along unchanged.
    s.fueller_60[0] = 0xAB;
    s.fueller_60[111] = 0xCD;

    datei_schreiben(QStringLiteral("Sal_term.cfg"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Sal_term.cfg"));
    ASSERT_EQ(datei.size(), 172);
    TTerm_cfg_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    EXPECT_EQ(zurueck.schriftgroesse_titel, 18);
    EXPECT_EQ(zurueck.schriftgroesse_termin, 10);
    EXPECT_EQ(zurueck.dialog_seite, 2);
    // The same colours in decimal: 0x896B5C is 9005916, which the file holds low byte first as 5c
    // 6b 89 00.
    EXPECT_EQ(zurueck.farbe_termine, 9005916);
    EXPECT_EQ(zurueck.farbe_ueberschriften, 5455134);
    EXPECT_EQ(zurueck.farbe_ueberschriften_termin, 6572324);
    EXPECT_EQ(zurueck.schriftart.get(), QStringLiteral("Book Antiqua Größe Überbreit ä"));
    EXPECT_EQ(zurueck.melodie_aus, 1);
    // 0xAB is 171, so this comparison holds only while the array elements are unsigned.
    EXPECT_EQ(zurueck.fueller_60[0], 0xAB);
    EXPECT_EQ(zurueck.fueller_60[111], 0xCD);

    // The font name takes 31 bytes from offset 24, length byte 0x1e included, and ends at 54. One
    // padding byte brings the next integer to 56.
    const Stelle stellen[] = {
        {"sizes, page and colours", 0,
         QByteArray::fromHex("12000000" "0a000000" "02000000" "5c6b8900" "1e3d5300" "24496400")},
        {"font name", 24, QByteArray("\x1e" "Book Antiqua Gr\xf6\xdf" "e \xdc" "berbreit \xe4", 31)},
        {"gap", 55, QByteArray(1, '\0')},
        {"melody off", 56, QByteArray::fromHex("01000000")},
        {"reserved, first byte", 60, QByteArray("\xab", 1)},
        {"reserved, last byte", 171, QByteArray("\xcd", 1)},
    };
    stellen_pruefen(datei, stellen);
}
