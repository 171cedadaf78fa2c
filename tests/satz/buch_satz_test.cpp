/*
 * Pins the largest of these layouts, a record that serves both visits and hospital stays, by
 * writing one filled record, reading it back and comparing it with a table of offsets. The file
 * runs from texts through amounts, dates and integers to a raw remark, then the stay texts and the
 * treatment table. Treatments are stored by column, one array of fifty entries per property, so a
 * single treatment is scattered over six places. Filling the first and last entry of a column
 * shows where it starts and ends.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/buch_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using BuchSatzTest = ProgrammOrdnerTest;

TEST_F(BuchSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TBuch_satz>);
    // Declared order in memory is what makes the single offsets below meaningful.
    static_assert(std::is_standard_layout_v<TBuch_satz>);
    // A remark of the full 5000 bytes: its closing zero is the last byte before the stay area.
    QByteArray bemerkung = QByteArray("Kontrolle in 3 Monaten.\r\nBlutdruck gut eingestellt, \xfc" "ber 5000 Zeichen: ");
    // Fills up with 0xdf to exactly 5000 bytes, whatever the length of the opening text, so an
    // edit to that text needs no new count.
    bemerkung += QByteArray(5000 - bemerkung.size(), '\xdf');

    // Besides the reserved areas, the zero that closes the remark comes from here, as the copy
    // into it stops one byte earlier.
    TBuch_satz s{};
    s.diagnose.set(QStringLiteral("Rückenschmerzen"));
    s.diagnoseschluessel.set(QStringLiteral("M54.5"));
    s.alt_text_1.set(QStringLiteral("alt eins"));
    s.alt_text_6.set(QStringLiteral("alt sechs"));
    s.was_gemacht.set(QStringLiteral("Spritze gegeben, Überweisung"));
    s.fachrichtung.set(QStringLiteral("Orthopädie"));
    s.arzt.set(QStringLiteral("Dr. Weißmüller"));
    s.patient.set(QStringLiteral("Jürgen"));
    s.ueberwiesen_zu.set(QStringLiteral("Physiotherapie"));
    s.sonstiges_1.set(QStringLiteral("Praxisgebühr"));
    // A full field of eighty characters ends at 1214; the byte at 1215 is padding that brings the
    // amounts to 1216, a multiple of 8.
    s.sonstiges_2.set(QString(80, u'ä'));
    s.kosten_arzt = 1234.75;
    s.kosten_medikamente = -12.5;
    // One tenth has no exact binary form. The check still works with equality because the bits are
    // copied and never recalculated.
    s.alt_betrag_1 = 0.1;
    s.alt_betrag_5 = -0.25;
    s.alt_datum_1.set(QStringLiteral("01.01.1999"));
    s.datum.set(QStringLiteral("29.02.2024"));
    // The blank mask must survive with its spaces; it is ten characters long, not empty.
    s.alt_datum_4.set(QStringLiteral("  .  .    "));
    s.alt_zahl_1 = -1;
    s.alt_zahl_2 = 2;
    s.kennung = 17;
    s.alt_zahl_3 = 3;
    s.stationaer = 1;
    // The table expects this constant as the integer 1 in the file, so changing its value would
    // change the format.
    s.satz_art = TBuch_satz::kAufenthalt;
    // Negative numbers are stored in two's complement, low byte first: -4711 is ffffed99 and
    // appears as 99edffff.
    s.alt_zahl_4 = -4711;
    s.alt_zahl_12 = 100000;
    // The remark is a plain byte array without a setter call here, so its bytes are already in the
    // file's encoding, with ü as 0xfc, and the line break is kept as two bytes. Copying 5001 bytes
    // or more of text would leave no closing zero for the reader.
    std::memcpy(s.bemerkung, bemerkung.constData(), 5000);
    s.stationsarzt.set(QStringLiteral("Dr. Groß"));
    s.chefarzt.set(QStringLiteral("Prof. Dr. Öztürk"));
    s.kh_arzt.set(QStringLiteral("Dr. Maaß"));
    s.station.set(QStringLiteral("Innere 3"));
    s.zimmer_nr.set(QStringLiteral("12b"));
    s.klinik.set(QStringLiteral("Reha-Klinik Bad Füssing"));
    s.eingewiesen_von.set(QStringLiteral("Hausärztin"));
    s.weiterbehandlung.set(QStringLiteral("ambulante Reha"));
    s.aufenthalt_vom.set(QStringLiteral("01.03.2024"));
    s.aufenthalt_bis.set(QStringLiteral("21.03.2024"));
    // Index 0 across the six arrays makes up treatment row 1; the second row stays empty to show
    // the stride.
    s.behandlung[0].set(QStringLiteral("Fango"));
    s.behandlung_art[0].set(QStringLiteral("Wärme"));
    s.wirksamkeit[0].set(QStringLiteral("gut"));
    s.behandelt_von[0].set(QStringLiteral("Frau Schröder"));
    s.hilfsmittel[0].set(QStringLiteral("Gehstütze"));
    s.behandlung_bemerkung[0].set(QStringLiteral("täglich 20 min"));
    // Index 49 is the last row. Only three of its columns are filled, as each array keeps its own
    // entry.
    s.behandlung[49].set(QStringLiteral("Abschlussgespräch"));
    // Thirty characters are the limit: the entry starts at 13259 + 31 * 49 = 14778 and ends at
    // 14808, directly before the first treatment remark.
    s.hilfsmittel[49].set(QString(30, u'ß'));
    s.behandlung_bemerkung[49].set(QStringLiteral("Ende"));

    datei_schreiben(QStringLiteral("Buch.Sal"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.Sal"));
    // A wrong size ends the test, since the copy below would otherwise read beyond a shorter
    // buffer.
    ASSERT_EQ(datei.size(), 23512);
    TBuch_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // Five columns have entries of 31 bytes, so each takes 50 * 31 = 1550 and behandlung_art
    // begins at 7059 + 1550 = 8609. The remarks have entries of 81 bytes and take 4050, which
    // leads to the reserve at 18859. Three reserved columns and three padding bytes then end the
    // record at 18859 + 4650 + 3 = 23512, a multiple of 8. The long remark is read up to its first
    // zero, so a lost closing byte would make it run into stationsarzt.
    const LeseFeld<TBuch_satz> felder[] = {
        // visit texts
        {"diagnose", 0, ss(15, "R\xfc" "ckenschmerzen"), SATZ_TEXT(diagnose), QStringLiteral("Rückenschmerzen")},
        {"diagnoseschluessel", 81, ss(5, "M54.5"), SATZ_TEXT(diagnoseschluessel), QStringLiteral("M54.5")},
        {"alt_text_1", 162, ss(8, "alt eins"), SATZ_TEXT(alt_text_1), QStringLiteral("alt eins")},
        {"alt_text_6", 567, ss(9, "alt sechs"), SATZ_TEXT(alt_text_6), QStringLiteral("alt sechs")},
        {"was_gemacht", 648, ss(28, "Spritze gegeben, \xdc" "berweisung"), SATZ_TEXT(was_gemacht),
         QStringLiteral("Spritze gegeben, Überweisung")},
        {"fachrichtung", 729, ss(10, "Orthop\xe4" "die"), SATZ_TEXT(fachrichtung), QStringLiteral("Orthopädie")},
        {"arzt", 810, ss(14, "Dr. Wei\xdfm\xfcller"), SATZ_TEXT(arzt), QStringLiteral("Dr. Weißmüller")},
        {"patient", 891, ss(6, "J\xfcrgen"), SATZ_TEXT(patient), QStringLiteral("Jürgen")},
        {"ueberwiesen_zu", 972, ss(14, "Physiotherapie"), SATZ_TEXT(ueberwiesen_zu), QStringLiteral("Physiotherapie")},
        {"sonstiges_1", 1053, ss(12, "Praxisgeb\xfchr"), SATZ_TEXT(sonstiges_1), QStringLiteral("Praxisgebühr")},
        {"sonstiges_2, full", 1134, QByteArray("\x50") + QByteArray(80, '\xe4'), SATZ_TEXT(sonstiges_2),
         QString(80, u'ä')},
        {"padding 1215", 1215, QByteArray(1, '\0'), nullptr, {}},
        // amounts
        {"kosten_arzt", 1216, QByteArray::fromHex("00000000004b9340"), SATZ_ZAHL(kosten_arzt), 1234.75},
        {"kosten_medikamente", 1224, QByteArray::fromHex("00000000000029c0"), SATZ_ZAHL(kosten_medikamente), -12.5},
        {"alt_betrag_1", 1232, QByteArray::fromHex("9a9999999999b93f"), SATZ_ZAHL(alt_betrag_1), 0.1},
        {"alt_betrag_5", 1264, QByteArray::fromHex("000000000000d0bf"), SATZ_ZAHL(alt_betrag_5), -0.25},
        // dates
        {"alt_datum_1", 1272, ss(10, "01.01.1999"), SATZ_TEXT(alt_datum_1), QStringLiteral("01.01.1999")},
        {"datum", 1283, ss(10, "29.02.2024"), SATZ_TEXT(datum), QStringLiteral("29.02.2024")},
        {"alt_datum_4", 1316, ss(10, "  .  .    "), SATZ_TEXT(alt_datum_4), QStringLiteral("  .  .    ")},
        {"padding 1327", 1327, QByteArray(1, '\0'), nullptr, {}},
        // integers
        {"alt_zahl_1", 1328, QByteArray::fromHex("ffffffff"), SATZ_ZAHL(alt_zahl_1), -1},
        {"alt_zahl_2", 1332, QByteArray::fromHex("02000000"), SATZ_ZAHL(alt_zahl_2), 2},
        {"kennung", 1336, QByteArray::fromHex("11000000"), SATZ_ZAHL(kennung), 17},
        {"alt_zahl_3", 1340, QByteArray::fromHex("03000000"), SATZ_ZAHL(alt_zahl_3), 3},
        {"stationaer", 1344, QByteArray::fromHex("01000000"), SATZ_ZAHL(stationaer), 1},
        {"satz_art", 1348, QByteArray::fromHex("01000000"), SATZ_ZAHL(satz_art), 1},
        {"alt_zahl_4", 1352, QByteArray::fromHex("99edffff"), SATZ_ZAHL(alt_zahl_4), -4711},
        {"alt_zahl_12", 1384, QByteArray::fromHex("a0860100"), SATZ_ZAHL(alt_zahl_12), 100000},
        // remark: 5000 bytes and the closing zero
        {"bemerkung", 1388, bemerkung + QByteArray(1, '\0'),
         [](const TBuch_satz& r) { return QVariant(QByteArray(r.bemerkung)); }, QVariant(bemerkung)},
        // stay texts
        {"stationsarzt", 6389, ss(8, "Dr. Gro\xdf"), SATZ_TEXT(stationsarzt), QStringLiteral("Dr. Groß")},
        {"chefarzt", 6470, ss(16, "Prof. Dr. \xd6zt\xfcrk"), SATZ_TEXT(chefarzt), QStringLiteral("Prof. Dr. Öztürk")},
        {"kh_arzt", 6551, ss(8, "Dr. Maa\xdf"), SATZ_TEXT(kh_arzt), QStringLiteral("Dr. Maaß")},
        {"station", 6632, ss(8, "Innere 3"), SATZ_TEXT(station), QStringLiteral("Innere 3")},
        {"zimmer_nr", 6713, ss(3, "12b"), SATZ_TEXT(zimmer_nr), QStringLiteral("12b")},
        {"klinik", 6794, ss(23, "Reha-Klinik Bad F\xfcssing"), SATZ_TEXT(klinik), QStringLiteral("Reha-Klinik Bad Füssing")},
        {"eingewiesen_von", 6875, ss(10, "Haus\xe4rztin"), SATZ_TEXT(eingewiesen_von), QStringLiteral("Hausärztin")},
        {"weiterbehandlung", 6956, ss(14, "ambulante Reha"), SATZ_TEXT(weiterbehandlung), QStringLiteral("ambulante Reha")},
        {"aufenthalt_vom", 7037, ss(10, "01.03.2024"), SATZ_TEXT(aufenthalt_vom), QStringLiteral("01.03.2024")},
        {"aufenthalt_bis", 7048, ss(10, "21.03.2024"), SATZ_TEXT(aufenthalt_bis), QStringLiteral("21.03.2024")},
        // treatment rows 1, 2 (empty) and 50
        {"behandlung 1", 7059, ss(5, "Fango"), SATZ_TEXT(behandlung[0]), QStringLiteral("Fango")},
        {"behandlung 2, empty", 7090, QByteArray(31, '\0'), SATZ_TEXT(behandlung[1]), QString()},
        {"behandlung_art 1", 8609, ss(5, "W\xe4rme"), SATZ_TEXT(behandlung_art[0]), QStringLiteral("Wärme")},
        {"wirksamkeit 1", 10159, ss(3, "gut"), SATZ_TEXT(wirksamkeit[0]), QStringLiteral("gut")},
        {"behandelt_von 1", 11709, ss(13, "Frau Schr\xf6" "der"), SATZ_TEXT(behandelt_von[0]),
         QStringLiteral("Frau Schröder")},
        {"hilfsmittel 1", 13259, ss(9, "Gehst\xfctze"), SATZ_TEXT(hilfsmittel[0]), QStringLiteral("Gehstütze")},
        {"behandlung_bemerkung 1", 14809, ss(14, "t\xe4glich 20 min"), SATZ_TEXT(behandlung_bemerkung[0]),
         QStringLiteral("täglich 20 min")},
        {"behandlung 50", 7059 + 31 * 49, ss(17, "Abschlussgespr\xe4" "ch"), SATZ_TEXT(behandlung[49]),
         QStringLiteral("Abschlussgespräch")},
        {"hilfsmittel 50, full", 13259 + 31 * 49, QByteArray("\x1e") + QByteArray(30, '\xdf'), SATZ_TEXT(hilfsmittel[49]),
         QString(30, u'ß')},
        {"behandlung_bemerkung 50", 14809 + 81 * 49, ss(4, "Ende"), SATZ_TEXT(behandlung_bemerkung[49]),
         QStringLiteral("Ende")},
        // reserved rows and the padding stay zero
        {"reserve_1..3", 18859, QByteArray(3 * 1550 + 3, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        // Names the table row in a failure message; without it all rows would report the same
        // source line.
        SCOPED_TRACE(f.name);
        // The byte check covers just the range a row names, so a new field needs its own row to be
        // pinned.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // Padding and reserve rows pass a null reader and stop at the bytes.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
