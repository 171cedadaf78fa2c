/*
 * Fills a temperature record, sends it through a file with rundreise, and checks it twice: the
 * fields read back, and the raw bytes at fixed offsets. A second test takes the bytes straight
 * from memory, without a file.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/temperatur_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(TemperaturSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    TTemperatur_satz a{};
    a.tendenz.set(QStringLiteral("Ihre erste Temperatur."));
    a.datum.set(QStringLiteral("31.12.2023"));
    a.uhrzeit.set(QStringLiteral("23:59"));
    a.bemerkung.set(QStringLiteral("Schüttelfrost, übel"));
    // Different values, so that a swapped field shows.
    a.temperatur = 38.75;
    a.temperatur_2 = -1.5;
    // 0.1 has no exact binary form, so the equality below holds only if its eight bytes return
    // unchanged.
    a.temperatur_3 = 0.1;

    QByteArray datei;
    const TTemperatur_satz b = rundreise(a, QStringLiteral("Buch.tem"), datei);
    ASSERT_EQ(datei.size(), 296);

    EXPECT_EQ(b.tendenz.get(), QStringLiteral("Ihre erste Temperatur."));
    EXPECT_EQ(b.datum.get(), QStringLiteral("31.12.2023"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("23:59"));
    EXPECT_EQ(b.bemerkung.get(), QStringLiteral("Schüttelfrost, übel"));
    // The unary plus yields a temporary, so EXPECT_EQ binds its reference to that and not to the
    // record's field.
    EXPECT_EQ(+b.temperatur, 38.75);
    EXPECT_EQ(+b.temperatur_2, -1.5);
    EXPECT_EQ(+b.temperatur_3, 0.1);

    // Texts start with a length byte: 0x16 is 22 characters. The literals are split because a hex
    // escape would swallow a following hex digit, as in "\xfc" "bel".
    const Stelle stellen[] = {
        {"tendenz", 0, QByteArray("\x16" "Ihre erste Temperatur.")},
        {"unused 36", 36, QByteArray(72, '\0')},
        {"datum", 108, QByteArray("\x0a" "31.12.2023")},
        {"uhrzeit", 119, QByteArray("\x05" "23:59")},
        {"bemerkung", 130, QByteArray("\x13" "Sch\xfc" "ttelfrost, \xfc" "bel")},
        {"byte 231", 231, QByteArray(1, '\0')},
        {"temperatur", 232, QByteArray::fromHex("0000000000604340")},
        {"temperatur 2", 240, QByteArray::fromHex("000000000000f8bf")},
        {"temperatur 3", 248, QByteArray::fromHex("9a9999999999b93f")},
        {"tail", 256, QByteArray(40, '\0')},
    };
    stellen_pruefen(datei, stellen);
}

TEST(TemperaturSatz, SettingTheTemperatureFillsAllThreeFields) {
    TTemperatur_satz a{};
    a.temperatur_setzen(37.5);
    const QByteArray bytes(reinterpret_cast<const char*>(&a), sizeof a);
    // 37.5 is 0x4042c00000000000, stored low byte first.
    EXPECT_EQ(bytes.mid(232, 24).toHex(), QByteArray("0000000000c04240" "0000000000c04240" "0000000000c04240"));
}
