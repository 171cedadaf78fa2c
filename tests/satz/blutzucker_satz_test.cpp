#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/blutzucker_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(BlutzuckerSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    TBlutzucker_satz a{};
    a.wert.set(QStringLiteral("6,125"));
    a.tendenz.set(QStringLiteral("Der Wert hat sich erhöht."));
    a.einheit.set(QStringLiteral("mmol/L"));
    a.tageszeit.set(QStringLiteral("nach dem Frühstück"));
    a.datum.set(QStringLiteral("01.01.2025"));
    a.uhrzeit.set(QStringLiteral("08:05"));
    a.bemerkung.set(QStringLiteral("Süßes gegessen"));

    QByteArray datei;
    const TBlutzucker_satz b = rundreise(a, QStringLiteral("Buch.blz"), datei);
    ASSERT_EQ(datei.size(), 296);

    EXPECT_EQ(b.wert.get(), QStringLiteral("6,125"));
    EXPECT_EQ(b.tendenz.get(), QStringLiteral("Der Wert hat sich erhöht."));
    EXPECT_EQ(b.einheit.get(), QStringLiteral("mmol/L"));
    EXPECT_EQ(b.tageszeit.get(), QStringLiteral("nach dem Frühstück"));
    EXPECT_EQ(b.datum.get(), QStringLiteral("01.01.2025"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("08:05"));
    EXPECT_EQ(b.bemerkung.get(), QStringLiteral("Süßes gegessen"));

    const Stelle stellen[] = {
        {"wert", 0, QByteArray("\x05" "6,125")},
        {"tendenz", 36, QByteArray("\x19" "Der Wert hat sich erh\xf6" "ht.")},
        {"einheit", 72, QByteArray("\x06" "mmol/L")},
        {"tageszeit", 108, QByteArray("\x12" "nach dem Fr\xfchst\xfc" "ck")},
        {"datum", 144, QByteArray("\x0a" "01.01.2025")},
        {"uhrzeit", 155, QByteArray("\x05" "08:05")},
        {"bemerkung", 166, QByteArray("\x0e" "S\xfc\xdf" "es gegessen")},
        {"tail", 267, QByteArray(29, '\0')},
    };
    stellen_pruefen(datei, stellen);
}
