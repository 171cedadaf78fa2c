/*
 * Checks the offsets of the two allowances in the 40-byte record, in the file bytes and after
 * copying them back into a record.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <type_traits>

#include "storage/satz/zuza_stamm_satz.h"
#include "tests/support/programmordner.h"

using ZuzaStammSatzTest = ProgrammOrdnerTest;

TEST_F(ZuzaStammSatzTest, AllowancesSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TZuza_stamm_satz>);
    TZuza_stamm_satz s{};
    s.freibetrag_ehepartner = 6000.75;
    s.freibetrag_kind = -0.5;

    datei_schreiben(QStringLiteral("Zuza_Stamm.zst"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Zuza_Stamm.zst"));
    ASSERT_EQ(datei.size(), 40);
    TZuza_stamm_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // 6000.75 is 0x40b770c000000000, stored low byte first; -0.5 in the next eight bytes is
    // 0xbfe0000000000000.
    EXPECT_EQ(datei.mid(0, 8), QByteArray::fromHex("00000000c070b740"));
    EXPECT_EQ(datei.mid(8, 8), QByteArray::fromHex("000000000000e0bf"));
    // The remaining 24 bytes must stay zero.
    EXPECT_EQ(datei.mid(16), QByteArray(24, '\0'));
    EXPECT_EQ(zurueck.freibetrag_ehepartner, 6000.75);
    EXPECT_EQ(zurueck.freibetrag_kind, -0.5);
}
