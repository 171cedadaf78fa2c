/*
 * Fills the slots of all column width sets with values that name their set and slot, sends the
 * record through a file and checks it by accessor, by member and by raw bytes. The sets differ in
 * length, so the loops ask slot_anzahl for each one.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/fstb_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(SpaltenbreitenSatz, RoundTripKeepsEverySlotAtItsOffset) {
    // Slot i of set nr holds 1000 × (nr + 1) + i.
    TSpaltenbreiten_satz a{};
    for (int nr = 0; nr < TSpaltenbreiten_satz::kSaetze; ++nr)
        for (int i = 0; i < TSpaltenbreiten_satz::slot_anzahl(nr); ++i) a.breite_setzen(nr, i, 1000 * (nr + 1) + i);
    a.bildschirm_breite = 1920;
    a.bildschirm_hoehe = 1080;

    QByteArray datei;
    const TSpaltenbreiten_satz b = rundreise(a, QStringLiteral("FstbGridb.str"), datei);
    ASSERT_EQ(datei.size(), 1140);

    for (int nr = 0; nr < TSpaltenbreiten_satz::kSaetze; ++nr)
        for (int i = 0; i < TSpaltenbreiten_satz::slot_anzahl(nr); ++i)
            EXPECT_EQ(b.breite(nr, i), 1000 * (nr + 1) + i) << nr << "/" << i;
    // Reading the members directly ties set number 0 to satz_a and 7 to satz_h; a numbering
    // mistake shared by breite_setzen and breite would pass the loop above. The unary plus hands
    // EXPECT_EQ a plain value instead of a reference to the member.
    EXPECT_EQ(+b.satz_a[0], 1000);
    EXPECT_EQ(+b.satz_c[28], 3028);
    EXPECT_EQ(+b.satz_g[35], 7035);
    EXPECT_EQ(+b.satz_h[30], 8030);
    EXPECT_EQ(+b.bildschirm_breite, 1920);
    EXPECT_EQ(+b.bildschirm_hoehe, 1080);

    const Stelle stellen[] = {
        {"set A slot 0", 0, QByteArray::fromHex("e8030000")},
        {"set B slot 0", 144, QByteArray::fromHex("d0070000")},
        {"set G slot 35", 1004, QByteArray::fromHex("7b1b0000")},
        {"set H slot 0", 1008, QByteArray::fromHex("401f0000")},
        {"set H slot 30", 1128, QByteArray::fromHex("5e1f0000")},
        {"screen size", 1132, QByteArray::fromHex("8007000038040000")},
    };
    stellen_pruefen(datei, stellen);
}
