/*
 * Checks reading, saving, resetting and looking up the printer settings against the raw bytes of
 * the printer file. The tests start with drucker_lesen(), which sets up the global drucker_satz,
 * then change that record or the file and look at the other side. The byte offsets follow from
 * twelve 52-byte entries (bytes 0 to 623), the plan line at 624 and reserved bytes from 628.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::le32;

class DruckerTest : public ProgrammOrdnerTest {};

TEST_F(DruckerTest, ShortFileIsReadOverTheDefaults) {
    ASSERT_TRUE(drucker_lesen());
    const QByteArray voll = datei_lesen(kDruckerDatei);
    // Entry 0 with size 12, then only 40 bytes of entry 1 (its font name cut off).
    QByteArray kurz = voll.left(92);
    kurz.replace(0, 4, le32(12));
    kurz.replace(52, 4, le32(0));
    // Clearing the record in memory proves that entries 2 to 11 get their values from the second
    // read and are not left over from the first.
    drucker_satz = {};
    datei_schreiben(kDruckerDatei, kurz);
    ASSERT_TRUE(drucker_lesen());
    EXPECT_EQ(drucker_satz.eintraege[0].zeichengroesse, 12);
    EXPECT_EQ(drucker_satz.eintraege[1].zeichengroesse, 0);
    EXPECT_EQ(drucker_satz.eintraege[1].anzahl_zeilen, 40);
    EXPECT_EQ(drucker_satz.eintraege[1].schrift.get(), QStringLiteral("Tahoma"));
    for (int i = 2; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(roh(drucker_satz.eintraege[i]), roh(drucker_grundeintrag(i)));
    }
    EXPECT_EQ(drucker_satz.plan_linie, 0);
    EXPECT_EQ(datei_lesen(kDruckerDatei), kurz);  // reading never writes
}

TEST_F(DruckerTest, ResetKeepsThePlanLineAndReservedBytesAreWrittenZero) {
    ASSERT_TRUE(drucker_lesen());
    drucker_satz.plan_linie = 1;
    drucker_satz.eintraege[3].zeichengroesse = 19;
    std::memset(drucker_satz.fueller_628, 0x55, sizeof drucker_satz.fueller_628);
    drucker_satz.eintraege[5].fueller_51[0] = 9;
    ASSERT_TRUE(drucker_speichern());
    QByteArray b = datei_lesen(kDruckerDatei);
    EXPECT_EQ(b.mid(628), QByteArray(188, 0));
    // 52 * 5 + 51 = 311 is the last byte of entry 5, behind five 4-byte numbers and the 31-byte
    // font name.
    EXPECT_EQ(b.at(52 * 5 + 51), 0);
    EXPECT_EQ(b.mid(624, 4), le32(1));

    // The reset puts entry 3 back from 19 to 8 but carries plan_linie over, so byte 624 still
    // holds 1.
    ASSERT_TRUE(drucker_anlegen());
    b = datei_lesen(kDruckerDatei);
    EXPECT_EQ(b.mid(52 * 3, 4), le32(8));
    EXPECT_EQ(b.mid(624, 4), le32(1));
}

TEST_F(DruckerTest, ReportEntryUsesDefaultSizeForZeroAndAtLeastOneLine) {
    ASSERT_TRUE(drucker_lesen());
    drucker_satz.eintraege[6].zeichengroesse = 0;
    drucker_satz.eintraege[6].anzahl_zeilen = 0;
    drucker_satz.eintraege[7].zeichengroesse = 14;
    drucker_satz.eintraege[7].anzahl_zeilen = -3;
    const struct {
        int code, groesse, zeilen;
    } faelle[] = {
        {kDruckLaborwerte, 8, 1},  // code 16 uses entry 6
        {kDruckArzt, 14, 1},
        {kDruckAllgemein, 8, 54},
        {0, 8, 54},  // no job: the general printout's entry
        {12, 10, 53},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const TDrucker_eintrag e = drucker_eintrag_fuer(f.code);
        EXPECT_EQ(e.zeichengroesse, f.groesse);
        EXPECT_EQ(e.anzahl_zeilen, f.zeilen);
    }
}
