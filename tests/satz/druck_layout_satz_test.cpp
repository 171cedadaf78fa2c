/*
 * Checks two print layout records byte for byte, one with 12 rows and one with 15. Each test fills
 * a record, writes it under every file name it lists, reads the bytes back and copies them into a
 * fresh record. The values are then compared through the struct, and selected bytes are compared
 * at fixed offsets by stellen_pruefen. Both views are needed, because a changed field order would
 * still survive a plain write and read.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <type_traits>

#include "storage/satz/druck_layout_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::Stelle;
using satz_test::stellen_pruefen;

using DruckLayoutSatzTest = ProgrammOrdnerTest;

TEST_F(DruckLayoutSatzTest, HealthBookLayoutSitsAtItsOffsetsAndSurvivesTheFile) {
    static_assert(std::is_trivially_copyable_v<TDruck_layout_satz>);
    TDruck_layout_satz s{};
    for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j) {
        s.zeilen_nr[j].set(QString::number(j + 1));
        // The sign alternates and the size grows with the row, so a shifted or swapped entry shows
        // up. Row 1 gets 5, row 2 gets -105 and row 12 gets -(11 * 100 + 5) = -1105.
        s.druck_pos[j] = (j % 2 ? -1 : 1) * (j * 100 + 5);
        s.bezeichnung[j].set(QStringLiteral("Spalte %1 für Überweisung").arg(j + 1));
        s.vorgabe[j].set(QStringLiteral("Vorgabe %1 ß").arg(j + 1));
    }
    s.druckrichtung = 1;
    s.ausdruck_art = 4;

    for (const char* name : {"allgemein_druck.ald", "Arzt_druck.ald", "F_arzt_druck.ald", "K_R_druck.ald"}) {
        SCOPED_TRACE(name);
        datei_schreiben(QString::fromLatin1(name), roh(s));
        const QByteArray datei = datei_lesen(QString::fromLatin1(name));
        // This has to stop the test on a wrong size, because the memcpy below reads a full record
        // from the buffer whatever its length.
        ASSERT_EQ(datei.size(), 908);
        TDruck_layout_satz zurueck{};
        std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

        for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j) {
            SCOPED_TRACE(j + 1);
            EXPECT_EQ(zurueck.zeilen_nr[j].get(), QString::number(j + 1));
            EXPECT_EQ(zurueck.druck_pos[j], (j % 2 ? -1 : 1) * (j * 100 + 5));
            EXPECT_EQ(zurueck.bezeichnung[j].get(), QStringLiteral("Spalte %1 für Überweisung").arg(j + 1));
            EXPECT_EQ(zurueck.vorgabe[j].get(), QStringLiteral("Vorgabe %1 ß").arg(j + 1));
        }
        EXPECT_EQ(zurueck.druckrichtung, 1);
        EXPECT_EQ(zurueck.ausdruck_art, 4);

        // The blocks follow each other without gaps: 12 row numbers of 3 bytes end at 36, 12
        // positions of 4 bytes at 84, and two text blocks of 12 * 31 bytes at 456 and 828. A text
        // is a length byte followed by one byte per character, so "Spalte 1 für Überweisung"
        // starts with 0x18 for 24. Literals such as "\x01" "1" are split because a hex escape
        // would otherwise swallow the digit after it.
        const Stelle stellen[] = {
            {"zeilen_nr 1", 0, QByteArray("\x01" "1\0", 3)},
            {"zeilen_nr 12", 33, QByteArray("\x02" "12", 3)},
            {"druck_pos 1", 36, QByteArray::fromHex("05000000")},
            {"druck_pos 12", 36 + 4 * 11, QByteArray::fromHex("affbffff")},
            {"bezeichnung 1", 84, QByteArray("\x18" "Spalte 1 f\xfc" "r \xdc" "berweisung", 25)},
            {"bezeichnung 12", 84 + 31 * 11, QByteArray("\x19" "Spalte 12 f\xfc" "r \xdc" "berweisung", 26)},
            {"vorgabe 1", 456, QByteArray("\x0b" "Vorgabe 1 \xdf", 12)},
            {"vorgabe 12", 456 + 31 * 11, QByteArray("\x0c" "Vorgabe 12 \xdf", 13)},
            {"reserved", 828, QByteArray(72, '\0')},
            {"druckrichtung", 900, QByteArray::fromHex("01000000")},
            {"ausdruck_art", 904, QByteArray::fromHex("04000000")},
        };
        stellen_pruefen(datei, stellen);
    }
}

TEST_F(DruckLayoutSatzTest, MedicationAndLabLayoutSitsAtItsOffsetsAndSurvivesTheFile) {
    static_assert(std::is_trivially_copyable_v<TDruck_layout_m_satz>);
    TDruck_layout_m_satz s{};
    for (int j = 0; j < TDruck_layout_m_satz::kZeilen; ++j) {
        s.zeilen_nr[j].set(QString::number(j + 1));
        // The added 8 instead of 5 sets these values apart from those of the other layout. Row 15
        // has the even index 14 and so holds +1408, which is 0x580 and is stored as 80 05 00 00.
        s.druck_pos[j] = (j % 2 ? -1 : 1) * (j * 100 + 8);
        s.vorgabe[j].set(QStringLiteral("Maßeinheit %1").arg(j + 1));
        s.bezeichnung[j].set(QStringLiteral("Wirksamkeit %1 äöü").arg(j + 1));
    }
    // A negative value shows that the field is signed; it must appear as four ff bytes.
    s.druckrichtung = -1;

    for (const char* name : {"Medikamenten_druck.Mkd", "Laborwerte_druck.Lbw"}) {
        SCOPED_TRACE(name);
        datei_schreiben(QString::fromLatin1(name), roh(s));
        const QByteArray datei = datei_lesen(QString::fromLatin1(name));
        ASSERT_EQ(datei.size(), 1132);
        TDruck_layout_m_satz zurueck{};
        std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

        for (int j = 0; j < TDruck_layout_m_satz::kZeilen; ++j) {
            SCOPED_TRACE(j + 1);
            EXPECT_EQ(zurueck.zeilen_nr[j].get(), QString::number(j + 1));
            EXPECT_EQ(zurueck.druck_pos[j], (j % 2 ? -1 : 1) * (j * 100 + 8));
            EXPECT_EQ(zurueck.vorgabe[j].get(), QStringLiteral("Maßeinheit %1").arg(j + 1));
            EXPECT_EQ(zurueck.bezeichnung[j].get(), QStringLiteral("Wirksamkeit %1 äöü").arg(j + 1));
        }
        EXPECT_EQ(zurueck.druckrichtung, -1);

        // Fifteen row numbers of 3 bytes end at 45, so three padding bytes bring the positions to
        // the 4-byte boundary at 48. Here vorgabe comes before bezeichnung, the reverse of the
        // 12-row record, with 90 reserved bytes between them. Both blocks have the same width, so
        // exchanging them would leave the file size at 1132 and only the texts at 108 and 663
        // would tell.
        const Stelle stellen[] = {
            {"zeilen_nr 1", 0, QByteArray("\x01" "1\0", 3)},
            {"zeilen_nr 15", 42, QByteArray("\x02" "15", 3)},
            {"padding", 45, QByteArray(3, '\0')},
            {"druck_pos 1", 48, QByteArray::fromHex("08000000")},
            {"druck_pos 15", 48 + 4 * 14, QByteArray::fromHex("80050000")},
            {"vorgabe 1", 108, QByteArray("\x0c" "Ma\xdf" "einheit 1", 13)},
            {"vorgabe 15", 108 + 31 * 14, QByteArray("\x0d" "Ma\xdf" "einheit 15", 14)},
            {"reserved", 573, QByteArray(90, '\0')},
            {"bezeichnung 1", 663, QByteArray("\x11" "Wirksamkeit 1 \xe4\xf6\xfc", 18)},
            {"bezeichnung 15", 663 + 31 * 14, QByteArray("\x12" "Wirksamkeit 15 \xe4\xf6\xfc", 19)},
            {"druckrichtung", 1128, QByteArray::fromHex("ffffffff")},
        };
        stellen_pruefen(datei, stellen);
    }
}
