/*
 * Checks the 1360-byte TSchmerz_satz record, which consists of length-prefixed texts with reserved
 * stretches between them. Repeated fields are filled from small arrays, the record is sent through
 * a file, and the result is compared as text and as bytes. The byte table covers the reserved
 * stretches as well, so a field that grows or moves shows up there.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/schmerz_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;
using satz_test::rundreise;

TEST(SchmerzSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    // Empty entries between filled ones make a shift by one position visible.
    const QString marken[5] = {"x", "", "x", "", "x"};
    const QString seiten[9] = {"L", "R", "B", "A", "", "R", "L", "B", "A"};
    const QString befinden[7] = {"1", "2", "3", "0", "1", "2", "3"};
    const QString bemerkung = QStringLiteral("Schlecht geschlafen.\r\nKnie geschwollen, müde.");

    TSchmerz_satz a{};
    a.datum.set(QStringLiteral("01.04.2024"));
    for (int i = 0; i < 5; ++i) a.tageszeit[i].set(marken[i]);
    for (int i = 0; i < 9; ++i) a.gelenk_seite[i].set(seiten[i]);
    a.schmerzstaerke.set(QStringLiteral("10"));
    a.dauerschmerz.set(QStringLiteral("3"));
    a.bewegung.set(QStringLiteral("2"));
    for (int i = 0; i < 7; ++i) a.befinden[i].set(befinden[i]);
    // The remark contains \r\n, and both characters must return. They count towards its length of
    // 45, stored as 0x2d.
    a.bemerkung.memo_setzen(bemerkung);  // a memo: its line ends are kept

    QByteArray datei;
    const TSchmerz_satz b = rundreise(a, QStringLiteral("Buch.smz"), datei);
    ASSERT_EQ(datei.size(), 1360);

    EXPECT_EQ(b.datum.get(), QStringLiteral("01.04.2024"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.tageszeit[i].get(), marken[i]) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.gelenk_seite[i].get(), seiten[i]) << i;
    EXPECT_EQ(b.schmerzstaerke.get(), QStringLiteral("10"));
    EXPECT_EQ(b.dauerschmerz.get(), QStringLiteral("3"));
    EXPECT_EQ(b.bewegung.get(), QStringLiteral("2"));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(b.befinden[i].get(), befinden[i]) << i;
    EXPECT_EQ(b.bemerkung.get(), bemerkung);

    // Step widths give the offsets: marks take 2 bytes, joint rows 3 and befinden entries 31, so
    // joint row 9 lies at 142 + 8 * 3 = 166 and befinden 7 at 506 + 6 * 31 = 692. Byte strings
    // with embedded zeros carry an explicit length, because QByteArray would otherwise stop at the
    // first zero.
    const Stelle stellen[] = {
        {"datum", 0, QByteArray("\x0a" "01.04.2024")},
        {"reserved 11", 11, QByteArray(11, '\0')},
        {"marks 1 to 5", 22, QByteArray("\x01x\0\0\x01x\0\0\x01x", 10)},
        {"reserved 32", 32, QByteArray(110, '\0')},
        {"joint row 1", 142, QByteArray("\x01L\0", 3)},
        {"joint row 2", 145, QByteArray("\x01R\0", 3)},
        {"joint row 5, empty", 154, QByteArray(3, '\0')},
        {"joint row 9", 166, QByteArray("\x01" "A\0", 3)},
        {"reserved 169", 169, QByteArray(18, '\0')},
        {"schmerzstaerke", 187, QByteArray("\x02" "10")},
        {"dauerschmerz", 190, QByteArray("\x01" "3\0", 3)},
        {"bewegung", 193, QByteArray("\x01" "2\0", 3)},
        {"reserved 196", 196, QByteArray(310, '\0')},
        {"befinden 1", 506, QByteArray("\x01" "1")},
        {"befinden 2", 537, QByteArray("\x01" "2")},
        {"befinden 7", 692, QByteArray("\x01" "3")},
        {"reserved 723", 723, QByteArray(381, '\0')},
        {"bemerkung", 1104, QByteArray("\x2d" "Schlecht geschlafen.\r\nKnie geschwollen, m\xfc" "de.")},
    };
    stellen_pruefen(datei, stellen);
}
