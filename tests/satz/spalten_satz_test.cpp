/*
 * Checks the 1304-byte TSpalten_satz record, which keeps numbers, headers and sort settings for 13
 * columns in parallel arrays. One index therefore addresses the same column in several places of
 * the file. The test fills the arrays, writes and rereads the file, then compares the decoded
 * fields and the bytes at selected offsets, unused areas included.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <type_traits>

#include "storage/satz/spalten_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;

using SpaltenSatzTest = ProgrammOrdnerTest;

TEST_F(SpaltenSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TSpalten_satz>);
    static_assert(std::is_standard_layout_v<TSpalten_satz>);
    // The array needs one entry for each of the kSpalten columns, as the loops below index it with
    // the same counter. The last header has 30 characters and fills its slot.
    const QString ueberschriften[13] = {
        QStringLiteral("Ärztliche Fachrichtung"), QStringLiteral("Behandelnder Arzt"),
        QStringLiteral("Datum"), QString(), QString(), QString(), QStringLiteral("Diagnoseschlüssel"),
        QString(), QString(), QString(), QString(), QStringLiteral("Kennung"), QString(30, u'ß')};

    TSpalten_satz s{};
    for (int c = 0; c < TSpalten_satz::kSpalten; ++c) {
        // Column numbers are stored as text counting from 1, while the array index counts from 0:
        // index 9 holds "10", at offset 9 * 3 = 27.
        s.spalten_nr[c].set(QString::number(c + 1));
        s.ueberschrift[c].set(ueberschriften[c]);
    }
    // Both values are exact in binary, so they can be compared with EXPECT_EQ without a tolerance.
    s.sortier_marke[2] = 1.0;  // column 3 sorts
    s.sortier_marke[12] = -0.25;
    s.sortier_ueberschrift.set(QStringLiteral("Datum"));
    s.sortier_flag[0].set(QStringLiteral("1"));
    // Index 11 is the last flag: flags are 6 bytes wide, so it lies at 1199 + 11 * 6 = 1265 and
    // the array ends at 1271.
    s.sortier_flag[11].set(QStringLiteral("1"));
    s.sortier_richtung = 2;

    datei_schreiben(QStringLiteral("bearbeiten.ald"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("bearbeiten.ald"));
    ASSERT_EQ(datei.size(), 1304);
    TSpalten_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    for (int c = 0; c < TSpalten_satz::kSpalten; ++c) {
        EXPECT_EQ(zurueck.spalten_nr[c].get(), QString::number(c + 1)) << c;
        EXPECT_EQ(zurueck.ueberschrift[c].get(), ueberschriften[c]) << c;
    }
    EXPECT_EQ(zurueck.sortier_marke[2], 1.0);
    EXPECT_EQ(zurueck.sortier_marke[12], -0.25);
    EXPECT_EQ(zurueck.sortier_ueberschrift.get(), QStringLiteral("Datum"));
    EXPECT_EQ(zurueck.sortier_flag[0].get(), QStringLiteral("1"));
    EXPECT_EQ(zurueck.sortier_flag[1].get(), QString());
    EXPECT_EQ(zurueck.sortier_flag[11].get(), QStringLiteral("1"));
    EXPECT_EQ(zurueck.sortier_richtung, 2);

    // Headers are 31 bytes wide, which puts header 7 at 176 + 6 * 31 = 362 and the end of header
    // 13 at 579. The sort marks are 8-byte doubles stored low byte first, so 1.0 ends in f0 3f and
    // -0.25 in d0 bf. The last row also covers the zeros that follow the direction up to the end
    // of the record at 1304.
    const Stelle stellen[] = {
        {"column numbers 1..13", 0, QByteArray("\x01" "1\0\x01" "2\0", 6)},
        {"column number 10", 27, QByteArray("\x02" "10")},
        {"column number 13", 36, QByteArray("\x02" "13")},
        {"unused 39", 39, QByteArray(9, '\0')},
        {"sort mark 1", 48, QByteArray(8, '\0')},
        {"sort mark 3", 64, QByteArray::fromHex("000000000000f03f")},
        {"sort mark 13", 144, QByteArray::fromHex("000000000000d0bf")},
        {"unused 152", 152, QByteArray(24, '\0')},
        {"header 1", 176, QByteArray("\x16\xc4rztliche Fachrichtung")},
        {"header 3", 238, QByteArray("\x05" "Datum")},
        {"header 4, empty", 269, QByteArray(31, '\0')},
        {"header 7", 362, QByteArray("\x11" "Diagnoseschl\xfc" "ssel")},
        {"header 12", 517, QByteArray("\x07" "Kennung")},
        {"header 13, full", 548, QByteArray("\x1e") + QByteArray(30, '\xdf')},
        {"unused 579", 579, QByteArray(93, '\0')},
        {"sort header", 672, QByteArray("\x05" "Datum")},
        {"unused 703", 703, QByteArray(496, '\0')},
        {"sort flag 1", 1199, QByteArray("\x01" "1\0\0\0\0", 6)},
        {"sort flag 12", 1265, QByteArray("\x01" "1\0\0\0\0", 6)},
        {"unused 1271", 1271, QByteArray(25, '\0')},
        {"direction", 1296, QByteArray::fromHex("0200000000000000")},
    };
    stellen_pruefen(datei, stellen);
}
