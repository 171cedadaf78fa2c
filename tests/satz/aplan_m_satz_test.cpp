/*
 * Checks that a medication plan with twenty rows keeps its byte layout through a write to disk and
 * back. Names and row details lie in two separate arrays, so one row of the plan is spread over
 * two places in the file, and the test fills the first, the last and one middle row to prove both
 * strides. Table entries with a reader are checked as bytes and as a value; those with a null
 * reader cover reserved ranges and are checked as bytes only.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/aplan_m_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using AplanMSatzTest = ProgrammOrdnerTest;

// Rows 1, 11 and 20 used; the rows between stay all zero in place.
TEST_F(AplanMSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TAplan_m_satz>);
    // Standard layout keeps the members in declaration order in memory, which the fixed offsets
    // below build on.
    static_assert(std::is_standard_layout_v<TAplan_m_satz>);
    // The braces zero the record; the reserved and unused ranges are later compared with zero
    // bytes and rely on it.
    TAplan_m_satz s{};
    s.patient.set(QStringLiteral("Lieselotte Müßig"));
    s.beginnen_am.set(QStringLiteral("15.01.2024"));
    s.beenden_am.set(QStringLiteral("14.02.2024"));
    s.alle_vorhanden = 1;
    s.medikament[0].set(QStringLiteral("Ramipril 5 mg"));
    s.zeilen[0].morgens = 1;
    s.zeilen[0].abends = 1;
    s.zeilen[0].menge_morgens.set(QStringLiteral("1"));
    // Amounts are text, so the decimal comma is stored as typed.
    s.zeilen[0].menge_abends.set(QStringLiteral("0,5"));
    // Forty characters fill the field. The table expects the length byte 0x28 and forty times
    // 0xd6, which is 41 bytes from 730 to 770, right up to the name of row 12 at 771.
    s.medikament[10].set(QString(40, u'Ö'));
    s.medikament[19].set(QStringLiteral("Augentropfen"));
    s.zeilen[19].alle = 1;
    s.zeilen[19].alle_stunden.set(QStringLiteral("08:00"));
    s.zeilen[19].menge_alle.set(QStringLiteral("2 Tropfen je Auge"));
    s.anzahl_medikamente = 3;

    datei_schreiben(QStringLiteral("Buch.Apm"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.Apm"));
    ASSERT_EQ(datei.size(), 4728);
    TAplan_m_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // Names start at 320 with a stride of 41, so row 20 is at 320 + 19 * 41 = 1099. Row blocks
    // start at 1140 with a stride of 148, so row 20 is at 1140 + 19 * 148 = 3952. Within a block
    // five 4-byte flags come first, then the 21-byte texts from +20 on.
    const LeseFeld<TAplan_m_satz> felder[] = {
        {"reserved 0", 0, QByteArray(81, '\0'), nullptr, {}},
        {"patient", 81, ss(16, "Lieselotte M\xfc\xdfig"), SATZ_TEXT(patient), QStringLiteral("Lieselotte Müßig")},
        {"reserved 162", 162, QByteArray(81, '\0'), nullptr, {}},
        {"beginnen_am", 243, ss(10, "15.01.2024"), SATZ_TEXT(beginnen_am), QStringLiteral("15.01.2024")},
        {"beenden_am", 254, ss(10, "14.02.2024"), SATZ_TEXT(beenden_am), QStringLiteral("14.02.2024")},
        {"reserved 265", 265, QByteArray(51, '\0'), nullptr, {}},
        {"alle_vorhanden", 316, QByteArray::fromHex("01000000"), SATZ_ZAHL(alle_vorhanden), 1},
        // row 1
        {"medikament 1", 320, ss(13, "Ramipril 5 mg"), SATZ_TEXT(medikament[0]), QStringLiteral("Ramipril 5 mg")},
        {"row 1 flags", 1140, QByteArray::fromHex("01000000" "00000000" "01000000" "00000000" "00000000"),
         SATZ_ZAHL(zeilen[0].abends), 1},
        {"row 1 menge_morgens", 1140 + 20, ss(1, "1"), SATZ_TEXT(zeilen[0].menge_morgens), QStringLiteral("1")},
        {"row 1 menge_abends", 1140 + 62, ss(3, "0,5"), SATZ_TEXT(zeilen[0].menge_abends), QStringLiteral("0,5")},
        // rows 2 to 10 empty
        {"medikament 2..10", 361, QByteArray(9 * 41, '\0'), SATZ_TEXT(medikament[1]), QString()},
        {"rows 2..10 blocks", 1288, QByteArray(9 * 148, '\0'), SATZ_ZAHL(zeilen[1].morgens), 0},
        // row 11, full name
        {"medikament 11", 730, QByteArray("\x28") + QByteArray(40, '\xd6'), SATZ_TEXT(medikament[10]),
         QString(40, u'Ö')},
        {"row 11 block", 2620, QByteArray(148, '\0'), nullptr, {}},
        // row 20
        {"medikament 20", 1099, ss(12, "Augentropfen"), SATZ_TEXT(medikament[19]), QStringLiteral("Augentropfen")},
        {"row 20 alle", 3952 + 16, QByteArray::fromHex("01000000"), SATZ_ZAHL(zeilen[19].alle), 1},
        {"row 20 alle_stunden", 3952 + 104, ss(5, "08:00"), SATZ_TEXT(zeilen[19].alle_stunden),
         QStringLiteral("08:00")},
        {"row 20 menge_alle", 3952 + 125, ss(17, "2 Tropfen je Auge"), SATZ_TEXT(zeilen[19].menge_alle),
         QStringLiteral("2 Tropfen je Auge")},
        {"reserved 4100", 4100, QByteArray(584, '\0'), nullptr, {}},
        {"anzahl_medikamente", 4684, QByteArray::fromHex("03000000"), SATZ_ZAHL(anzahl_medikamente), 3},
        {"reserved 4688", 4688, QByteArray(40, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // Reserved ranges have no getter, and calling the null reader would crash.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
