/*
 * Checks how the sixteen optional colour slots are read from and saved to "farb.txt" in the test's
 * program folder. Each test works on raw bytes at one end and on the slot array at the other, so
 * both the parsing and the exact text of the saved file are pinned.
 */
#include <gtest/gtest.h>

#include "appearance/farben.h"
#include "tests/support/programmordner.h"

namespace {

using EigeneFarbenTest = ProgrammOrdnerTest;

// The letter gives the slot, so ColorH lands in f[7], and ColorQ lies past the last one, ColorP.
// Key case and blanks around a value do not matter, seven digits are too many, and the first of
// two ColorA lines counts.
TEST_F(EigeneFarbenTest, WerteWerdenStrengHexadezimalGelesen) {
    datei_schreiben("farb.txt",
                    "ColorA=ff00ff\r\n"
                    "ColorB=\r\n"
                    "colorc=00FFAA\r\n"
                    "ColorD=$ff\r\n"
                    "ColorE=12zz\r\n"
                    "ColorF=-1\r\n"
                    "ColorG=1000000\r\n"
                    "ColorH= 80 \r\n"
                    "ColorA=000000\r\n"
                    "ColorQ=123456\r\n");
    const EigeneFarben f = eigene_farben_lesen();
    EXPECT_EQ(f[0], 0xFF00FF);
    EXPECT_FALSE(f[1]);
    EXPECT_EQ(f[2], 0x00FFAA);
    for (int i : {3, 4, 5, 6}) EXPECT_FALSE(f[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(f[7], 0x80);
    for (int i = 8; i < 16; ++i) EXPECT_FALSE(f[static_cast<std::size_t>(i)]) << i;
}

TEST_F(EigeneFarbenTest, SchreibenBehaeltUnbekannteZeilen) {
    datei_schreiben("farb.txt",
                    "[Farben]\r\n"
                    "ColorB=00ff00\r\n"
                    "Merker=\x81\xe4 bleibt\r\n"
                    "ColorC=0000ff\r\n");
    EigeneFarben f = eigene_farben_lesen();
    f[0] = 0x0000FF;
    // An existing line is rewritten in its place, while slots without a line (A and P here) are
    // appended at the end in slot order.
    f[1] = 0xABCDEF;
    // slot C stays without a change of its line when it holds no colour
    f[2].reset();
    f[15] = 0x000001;
    ASSERT_TRUE(eigene_farben_speichern(f));
    EXPECT_EQ(datei_lesen("farb.txt"), QByteArray("[Farben]\r\n"
                                                  "ColorB=abcdef\r\n"
                                                  "Merker=\x81\xe4 bleibt\r\n"
                                                  "ColorC=0000ff\r\n"
                                                  "ColorA=0000ff\r\n"
                                                  "ColorP=000001\r\n"));
    const EigeneFarben wieder = eigene_farben_lesen();
    EXPECT_EQ(wieder[0], 0x0000FF);
    EXPECT_EQ(wieder[1], 0xABCDEF);
    // The emptied slot comes back with its old colour because its line was left in the file.
    EXPECT_EQ(wieder[2], 0x0000FF);
    EXPECT_EQ(wieder[15], 0x000001);
}

TEST_F(EigeneFarbenTest, FehlendeDateiGibtLeereFelderUndWirdAngelegt) {
    EigeneFarben f = eigene_farben_lesen();
    for (const auto& s : f) EXPECT_FALSE(s);
    // Gives each slot its own value, up to 0x0f0f0f in slot 15. Slot 0 becomes black, which must
    // be saved as a colour and not taken for an empty slot.
    for (int i = 0; i < 16; ++i) f[static_cast<std::size_t>(i)] = 0x010101 * i;
    ASSERT_TRUE(eigene_farben_speichern(f));
    const QByteArray d = datei_lesen("farb.txt");
    EXPECT_TRUE(d.startsWith("ColorA=000000\r\nColorB=010101\r\n"));
    EXPECT_TRUE(d.endsWith("ColorP=0f0f0f\r\n"));
    EXPECT_EQ(eigene_farben_lesen(), f);
}

}  // namespace
