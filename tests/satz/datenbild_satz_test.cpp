/*
 * Writes one record of four ten-entry number arrays through a file with rundreise, then checks it
 * from two sides. The record read back must hold the same values, and the raw bytes must show each
 * array at its own place. The second check catches swapped arrays, which a write and read with the
 * same struct would not reveal.
 */
#include <gtest/gtest.h>


#include "storage/satz/datenbild_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::rundreise;

TEST(DatenbildSatz, FourArraysOfTenEntries) {
    TDatenbild_satz satz{};
    for (int i = 0; i < TDatenbild_satz::kEintraege; ++i) {
        satz.breite[i] = 900 - i;
        satz.hoehe[i] = 460 + i;
        satz.verschiebung_senkrecht[i] = -33 + i;
        satz.verschiebung_waagerecht[i] = -25 - i;
    }
    QByteArray datei;
    const TDatenbild_satz gelesen = rundreise(satz, QStringLiteral("Datenbild.dtb"), datei);

    ASSERT_EQ(datei.size(), 160);
    for (int i = 0; i < TDatenbild_satz::kEintraege; ++i) {
        EXPECT_EQ(gelesen.breite[i], 900 - i);
        EXPECT_EQ(gelesen.hoehe[i], 460 + i);
        EXPECT_EQ(gelesen.verschiebung_senkrecht[i], -33 + i);
        EXPECT_EQ(gelesen.verschiebung_waagerecht[i], -25 - i);
    }
    struct Fall { int offset; QByteArray roh; };
    // Numbers are stored low byte first in four bytes, so 900 is 0x384 and appears as 84 03 00 00.
    // Entry 9 of the first array starts at 9 * 4 = 36. The explicit length 4 keeps the zero bytes
    // in the array.
    const Fall faelle[] = {
        {0, QByteArray("\x84\x03\0\0", 4)},         // width entry 0: 900
        {36, QByteArray("\x7b\x03\0\0", 4)},        // width entry 9: 891
        {40, QByteArray("\xcc\x01\0\0", 4)},        // height entry 0: 460
        {80, QByteArray("\xdf\xff\xff\xff", 4)},    // vertical shift entry 0: -33
        {120, QByteArray("\xe7\xff\xff\xff", 4)},   // horizontal shift entry 0: -25
        {156, QByteArray("\xde\xff\xff\xff", 4)},   // horizontal shift entry 9: -34
    };
    for (const auto& f : faelle) EXPECT_EQ(datei.mid(f.offset, 4).toHex(), f.roh.toHex()) << f.offset;
}
