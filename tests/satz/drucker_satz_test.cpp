/*
 * Checks the printer settings record and the lookup from a print job code to one of its entries.
 * The first test gives the entries distinct values, sends the record through a file and compares
 * both the copied struct and raw bytes at fixed offsets. The second test needs no file and
 * compares drucker_eintrag_nr with a table of codes.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <type_traits>

#include "storage/satz/drucker_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;

using DruckerSatzTest = ProgrammOrdnerTest;

TEST_F(DruckerSatzTest, EntriesSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TDrucker_satz>);
    TDrucker_satz s{};
    // A distinctive value in every field of every entry: entry i holds i*10 + field number.
    for (int i = 0; i < TDrucker_satz::kEintraege; ++i) {
        auto& e = s.eintraege[i];
        e.zeichengroesse = i * 10 + 1;
        // The pen width is negative so that sign handling is covered as well: entry 2 holds -22,
        // stored as ea ff ff ff, and entry 11 holds -112, stored as 90 ff ff ff.
        e.linienstaerke = -(i * 10 + 2);
        e.linker_rand = i * 10 + 3;
        e.anzahl_zeilen = i * 10 + 4;
        e.zeilenabstand = i * 10 + 5;
        e.schrift.set(QStringLiteral("Schrift %1 ü").arg(i));
    }
    // This replaces the font name set in the loop, so the field loop further down leaves fonts out
    // and they are compared separately.
    s.eintraege[11].schrift.set(QStringLiteral("Courier New Größe"));
    s.plan_linie = 1;

    datei_schreiben(QStringLiteral("Drucker.drk"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Drucker.drk"));
    ASSERT_EQ(datei.size(), 816);
    TDrucker_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    for (int i = 0; i < TDrucker_satz::kEintraege; ++i) {
        SCOPED_TRACE(i);
        const auto& e = zurueck.eintraege[i];
        EXPECT_EQ(e.zeichengroesse, i * 10 + 1);
        EXPECT_EQ(e.linienstaerke, -(i * 10 + 2));
        EXPECT_EQ(e.linker_rand, i * 10 + 3);
        EXPECT_EQ(e.anzahl_zeilen, i * 10 + 4);
        EXPECT_EQ(e.zeilenabstand, i * 10 + 5);
    }
    EXPECT_EQ(zurueck.eintraege[0].schrift.get(), QStringLiteral("Schrift 0 ü"));
    EXPECT_EQ(zurueck.eintraege[11].schrift.get(), QStringLiteral("Courier New Größe"));
    EXPECT_EQ(zurueck.plan_linie, 1);

    // An entry takes 52 bytes: five numbers make 20, the font text 31, and one unused byte fills
    // up to a multiple of four. Entry 11 therefore starts at 52 * 11 = 572, and the twelve entries
    // end at 624, where plan_linie follows.
    const Stelle stellen[] = {
        {"entry 0 font size", 0, QByteArray::fromHex("01000000")},
        {"entry 0 font", 20, QByteArray("\x0b" "Schrift 0 \xfc", 12)},
        {"entry 0 unused byte", 51, QByteArray(1, '\0')},
        // entry 2 (general printout) at 104: size, pen, margin, lines, spacing, font
        {"entry 2", 104, QByteArray::fromHex("15000000" "eaffffff" "17000000" "18000000" "19000000")},
        {"entry 2 font", 124, QByteArray("\x0b" "Schrift 2 \xfc", 12)},
        {"entry 11 pen width", 52 * 11 + 4, QByteArray::fromHex("90ffffff")},
        {"entry 11 font", 52 * 11 + 20, QByteArray("\x11" "Courier New Gr\xf6\xdf" "e", 18)},
        {"plan_linie", 624, QByteArray::fromHex("01000000")},
        {"reserved", 628, QByteArray(188, '\0')},
    };
    stellen_pruefen(datei, stellen);
}

TEST(DruckerSatz, PrintJobCodeNamesItsEntry) {
    struct Fall { int code, eintrag; };
    // Codes 4 to 15 in this table map to the code minus 4, so 15 gives entry 11. Code 16 is the
    // exception and shares entry 6 with code 10. Values outside that range, including 0 and
    // negatives, must give -1.
    const Fall faelle[] = {{4, 0}, {6, 2}, {10, 6}, {11, 7}, {15, 11}, {16, 6},
                           {3, -1}, {0, -1}, {17, -1}, {-4, -1}};
    for (const auto& f : faelle) EXPECT_EQ(drucker_eintrag_nr(f.code), f.eintrag) << f.code;
}
