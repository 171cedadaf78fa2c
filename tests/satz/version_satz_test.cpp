/*
 * Checks that daten_version lies at byte 16 of an otherwise zero record of 104 bytes.
 */
#include <gtest/gtest.h>


#include "storage/satz/version_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::rundreise;

TEST(VersionSatz, VersionNumberLiesAtSixteen) {
    TVersion_satz satz{};
    satz.daten_version = 635;
    QByteArray datei;
    const TVersion_satz gelesen = rundreise(satz, QStringLiteral("Version.ver"), datei);

    ASSERT_EQ(datei.size(), 104);
    EXPECT_EQ(gelesen.daten_version, 635);
    // 635 is 2 * 256 + 123, low byte first; the length 4 keeps the zeros.
    EXPECT_EQ(datei.mid(16, 4), QByteArray("\x7b\x02\0\0", 4));
    QByteArray sonst = datei;
    sonst.remove(16, 4);
    EXPECT_EQ(sonst, QByteArray(100, '\0'));
}
