/*
 * Checks the 920-byte TPef_satz record in two ways after a round trip: by reading the fields back
 * and by comparing bytes at fixed offsets. The second check also covers the gaps between the
 * fields and the long tail, which must stay zero.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/pef_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(PefSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    // A remark at its full capacity of 255, ending in umlauts.
    const QString bemerkung = QString(250, QLatin1Char('a')) + QStringLiteral("ßäöüÄ");

    TPef_satz a{};
    a.pef_vor = 420;
    a.pef_nach = 465;
    a.auswurf = 1;
    a.husten = 2;
    a.atemnot = 3;
    a.spruehstoesse = 4;
    // -1 is stored as ffffffff and so stands out from the 4 in spruehstoesse, which makes the
    // order of these two neighbours visible in the bytes.
    a.anstrengung = -1;
    a.referenz_vor = 500;
    a.referenz_nach = 1000;
    a.datum.set(QStringLiteral("15.03.2024"));
    a.tageszeit.set(QStringLiteral("Nachmittags"));
    // An unfilled time mask is stored as five ordinary characters, blanks included.
    a.uhrzeit.set(QStringLiteral("  :  "));
    a.bemerkung.set(bemerkung);

    QByteArray datei;
    const TPef_satz b = rundreise(a, QStringLiteral("Buch.pef"), datei);
    ASSERT_EQ(datei.size(), 920);

    // The unary + yields a temporary value, so EXPECT_EQ binds its reference to that and not to
    // the member inside the record.
    EXPECT_EQ(+b.pef_vor, 420);
    EXPECT_EQ(+b.pef_nach, 465);
    EXPECT_EQ(+b.auswurf, 1);
    EXPECT_EQ(+b.husten, 2);
    EXPECT_EQ(+b.atemnot, 3);
    EXPECT_EQ(+b.spruehstoesse, 4);
    EXPECT_EQ(+b.anstrengung, -1);
    EXPECT_EQ(+b.referenz_vor, 500);
    EXPECT_EQ(+b.referenz_nach, 1000);
    EXPECT_EQ(b.datum.get(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(b.tageszeit.get(), QStringLiteral("Nachmittags"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("  :  "));
    EXPECT_EQ(b.bemerkung.get(), bemerkung);

    // The remark starts at 139 with the length byte 0xff, the largest a single byte can hold, so
    // it must be read as unsigned. Its 255 characters end at 394: offset 389 is the last a,
    // followed by the five umlauts. The tail then fills 395 to 919.
    const Stelle stellen[] = {
        {"pef_vor", 0, QByteArray::fromHex("a4010000")},
        {"pef_nach", 4, QByteArray::fromHex("d1010000")},
        {"auswurf, husten, atemnot", 8, QByteArray::fromHex("010000000200000003000000")},
        {"spruehstoesse before anstrengung", 20, QByteArray::fromHex("04000000ffffffff")},
        {"referenz_vor", 28, QByteArray::fromHex("f4010000")},
        {"gap 32", 32, QByteArray(4, '\0')},
        {"referenz_nach", 36, QByteArray::fromHex("e8030000")},
        {"gap 40", 40, QByteArray(36, '\0')},
        {"datum", 76, QByteArray("\x0a" "15.03.2024")},
        {"tageszeit", 97, QByteArray("\x0b" "Nachmittags")},
        {"uhrzeit", 118, QByteArray("\x05" "  :  ")},
        {"bemerkung length", 139, QByteArray("\xff" "aaa")},
        {"bemerkung end", 389, QByteArray("a\xdf\xe4\xf6\xfc\xc4")},
        {"tail", 395, QByteArray(525, '\0')},
    };
    stellen_pruefen(datei, stellen);
}
