#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/gewicht_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(GewichtSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    TGewicht_satz a{};
    a.gewicht.set(QStringLiteral("80,5"));
    a.tendenz.set(QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    a.datum.set(QStringLiteral("29.02.2024"));
    a.uhrzeit.set(QStringLiteral("07:45"));
    a.bemerkung.set(QStringLiteral("Müde, Waage im Flur groß"));

    QByteArray datei;
    const TGewicht_satz b = rundreise(a, QStringLiteral("Buch.gew"), datei);
    ASSERT_EQ(datei.size(), 296);

    EXPECT_EQ(b.gewicht.get(), QStringLiteral("80,5"));
    EXPECT_EQ(b.tendenz.get(), QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    EXPECT_EQ(b.unbenutzt_72.get(), QString());
    EXPECT_EQ(b.unbenutzt_108.get(), QString());
    EXPECT_EQ(b.datum.get(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("07:45"));
    EXPECT_EQ(b.bemerkung.get(), QStringLiteral("Müde, Waage im Flur groß"));

    const Stelle stellen[] = {
        {"gewicht", 0, QByteArray("\x04" "80,5")},
        {"tendenz, full 35", 36, QByteArray("\x23" "Sie haben zum Anfangsgwicht abgenom")},
        {"unused 72", 72, QByteArray(36, '\0')},
        {"unused 108", 108, QByteArray(36, '\0')},
        {"datum", 144, QByteArray("\x0a" "29.02.2024")},
        {"uhrzeit", 155, QByteArray("\x05" "07:45\0\0\0\0\0", 11)},
        {"bemerkung", 166, QByteArray("\x18" "M\xfc" "de, Waage im Flur gro\xdf")},
        {"tail", 267, QByteArray(29, '\0')},
    };
    stellen_pruefen(datei, stellen);
}
