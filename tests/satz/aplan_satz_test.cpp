/*
 * Proves the layout of a weekly plan for one medicine: a head with texts, dates, times and day
 * flags, followed by seven equal day blocks. Tuesday, Saturday and Sunday are filled so that
 * together they touch each flag and each amount of a block, while Monday stays zero to show where
 * the blocks begin. The record is written, read back and copied into a second one, then table rows
 * compare file bytes and, where a reader is given, the value as well.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/aplan_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using AplanSatzTest = ProgrammOrdnerTest;

// Tuesday "Abends", Saturday "Alle 08:00": the other days stay all zero.
TEST_F(AplanSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TAplan_satz>);
    // The offsets in the table assume members in declared order, which standard layout gives.
    static_assert(std::is_standard_layout_v<TAplan_satz>);
    TAplan_satz s{};
    s.medikament.set(QStringLiteral("Metoprolol 47,5"));
    s.patient.set(QStringLiteral("Günter Weiß"));
    s.anwendungsart.set(QStringLiteral("Tablette schlucken"));
    // Eighty characters fill the field exactly: length byte 0x50, then eighty times 0xbd, ending
    // at 323 just before beginnen_am.
    s.dosierung.set(QString(80, u'½'));
    s.beginnen_am.set(QStringLiteral("01.02.2024"));
    s.beenden_am.set(QStringLiteral("29.02.2024"));
    s.zeit_beginn.set(QStringLiteral("08:00"));
    // An empty time mask is ordinary text of five characters; its blanks must come back untrimmed,
    // with length 5 and not 0.
    s.zeit_ende.set(QStringLiteral("  :  "));
    // Days count from Monday as 0, so index 1 is Tuesday and index 5 is Saturday.
    s.wochentag[1] = 1;
    s.wochentag[5] = 1;
    s.alle_vorhanden = 1;
    s.tage[1].abends = 1;
    s.tage[1].menge_abends.set(QStringLiteral("½ Tablette"));
    s.tage[5].alle = 1;
    s.tage[5].alle_stunden.set(QStringLiteral("08:00"));
    s.tage[5].menge_alle.set(QStringLiteral("-1,5"));
    // Sunday's block is filled while wochentag[6] stays 0, and the table expects that zero: the
    // record itself does not tie the day flag to the block.
    s.tage[6].morgens = 1;  // the remaining flags and amounts of the block
    // The flags are signed 4-byte integers, not booleans; -1 must appear as ffffffff and come back
    // as -1.
    s.tage[6].mittags = -1;
    s.tage[6].nachts = 1;
    s.tage[6].menge_morgens.set(QStringLiteral("1"));
    s.tage[6].menge_mittags.set(QStringLiteral("2 Hübe"));
    // Twenty characters are the limit of an amount; with the length byte they take 21 bytes, from
    // 1371 to 1391, next to alle_stunden at 1392.
    s.tage[6].menge_nachts.set(QString(20, u'ä'));

    datei_schreiben(QStringLiteral("Buch.Apl"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.Apl"));
    // A short file must end the test here, before memcpy reads the full record size.
    ASSERT_EQ(datei.size(), 1840);
    TAplan_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // Day blocks start at 400 and are 148 bytes long, so Saturday is at 400 + 5 * 148 = 1140 and
    // Sunday at 1288. A block holds five 4-byte flags (20 bytes) and six texts of 21 bytes (126),
    // which makes 146; two padding bytes bring it to a multiple of 4 for the flags of the next
    // day. Integers are expected with the low byte first.
    const LeseFeld<TAplan_satz> felder[] = {
        {"medikament", 0, ss(15, "Metoprolol 47,5"), SATZ_TEXT(medikament), QStringLiteral("Metoprolol 47,5")},
        {"patient", 81, ss(11, "G\xfcnter Wei\xdf"), SATZ_TEXT(patient), QStringLiteral("Günter Weiß")},
        {"anwendungsart", 162, ss(18, "Tablette schlucken"), SATZ_TEXT(anwendungsart),
         QStringLiteral("Tablette schlucken")},
        {"dosierung, full", 243, QByteArray("\x50") + QByteArray(80, '\xbd'), SATZ_TEXT(dosierung), QString(80, u'½')},
        {"beginnen_am", 324, ss(10, "01.02.2024"), SATZ_TEXT(beginnen_am), QStringLiteral("01.02.2024")},
        {"beenden_am", 335, ss(10, "29.02.2024"), SATZ_TEXT(beenden_am), QStringLiteral("29.02.2024")},
        {"zeit_beginn", 346, ss(5, "08:00"), SATZ_TEXT(zeit_beginn), QStringLiteral("08:00")},
        {"zeit_ende", 357, ss(5, "  :  "), SATZ_TEXT(zeit_ende), QStringLiteral("  :  ")},
        {"wochentag Mo..So", 368, QByteArray::fromHex("00000000" "01000000" "00000000" "00000000"
                                                       "00000000" "01000000" "00000000"),
         SATZ_ZAHL(wochentag[1]), 1},
        {"alle_vorhanden", 396, QByteArray::fromHex("01000000"), SATZ_ZAHL(alle_vorhanden), 1},
        // Monday's block: all zero
        {"Monday block", 400, QByteArray(148, '\0'), nullptr, {}},
        // Tuesday, the block at 548
        {"Tuesday flags", 548, QByteArray::fromHex("00000000" "00000000" "01000000" "00000000" "00000000"),
         SATZ_ZAHL(tage[1].abends), 1},
        {"Tuesday menge_abends", 548 + 62, ss(10, "\xbd Tablette"), SATZ_TEXT(tage[1].menge_abends),
         QStringLiteral("½ Tablette")},
        // Saturday, the block at 1140
        {"Saturday alle", 1140 + 16, QByteArray::fromHex("01000000"), SATZ_ZAHL(tage[5].alle), 1},
        {"Saturday alle_stunden", 1140 + 104, ss(5, "08:00"), SATZ_TEXT(tage[5].alle_stunden), QStringLiteral("08:00")},
        {"Saturday menge_alle", 1140 + 125, ss(4, "-1,5"), SATZ_TEXT(tage[5].menge_alle), QStringLiteral("-1,5")},
        {"Saturday padding", 1140 + 146, QByteArray(2, '\0'), nullptr, {}},
        // Sunday, the block at 1288
        {"Sunday morgens", 1288, QByteArray::fromHex("01000000"), SATZ_ZAHL(tage[6].morgens), 1},
        {"Sunday mittags", 1288 + 4, QByteArray::fromHex("ffffffff"), SATZ_ZAHL(tage[6].mittags), -1},
        {"Sunday nachts", 1288 + 12, QByteArray::fromHex("01000000"), SATZ_ZAHL(tage[6].nachts), 1},
        {"Sunday menge_morgens", 1288 + 20, ss(1, "1"), SATZ_TEXT(tage[6].menge_morgens), QStringLiteral("1")},
        {"Sunday menge_mittags", 1288 + 41, ss(6, "2 H\xfc" "be"), SATZ_TEXT(tage[6].menge_mittags),
         QStringLiteral("2 Hübe")},
        {"Sunday menge_nachts, full", 1288 + 83, QByteArray("\x14") + QByteArray(20, '\xe4'),
         SATZ_TEXT(tage[6].menge_nachts), QString(20, u'ä')},
        {"reserved", 1436, QByteArray(404, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        // Compares only as many bytes as the row expects, so leftovers behind a shorter text in
        // its slot would not show.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
