/*
 * Fixes the file layout of a wider medication plan whose rows come in two shapes: ten ordinary
 * rows, then two special rows that carry one free time text where the others carry four amounts.
 * One record with the first and last ordinary row and the last special row filled goes to disk and
 * comes back. Comparing those rows and the empty ranges between them proves both strides and the
 * point where the shape changes. The bytes are compared in the file itself, the values in a second
 * record copied from it.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/aplan_n_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using AplanNSatzTest = ProgrammOrdnerTest;

// Rows 1, 10 and 12 used: the row grid runs 542 .. 7889, the count follows at 8636.
TEST_F(AplanNSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    // Both asserts guard the raw copy between record and file: the first allows memcpy, the second
    // keeps members in declared order.
    static_assert(std::is_trivially_copyable_v<TAplan_n_satz>);
    static_assert(std::is_standard_layout_v<TAplan_n_satz>);
    // Starts from zeros, since the table also compares the unfilled rows and reserved gaps.
    TAplan_n_satz s{};
    s.name.set(QStringLiteral("Müller-Lüdenscheidt"));
    s.vorname.set(QStringLiteral("Jörg"));
    s.strasse.set(QStringLiteral("Hauptstraße 1a"));
    s.ort.set(QStringLiteral("12345 Groß Köris"));
    s.beginnen.set(QStringLiteral("01.03.2024"));
    s.beenden.set(QStringLiteral("31.03.2024"));
    // The field takes free text as well as a date; nothing in the record insists on a date form.
    s.geb_am.set(QStringLiteral("unbekannt"));
    // The reference matters: a plain auto would fill a copy and leave the record empty.
    auto& z1 = s.zeilen[0];
    z1.medikament.set(QStringLiteral("Metformin"));
    z1.wirkstoff.set(QStringLiteral("Metformin-HCl"));
    z1.staerke.set(QStringLiteral("500 mg"));
    z1.form.set(QStringLiteral("Tabl."));
    z1.einheit.set(QStringLiteral("Stück"));
    z1.hinweise.set(QStringLiteral("zum Essen"));
    z1.grund.set(QStringLiteral("Diabetes"));
    z1.arzt.set(QStringLiteral("Dr. Jäger"));
    z1.menge_morgens.set(QStringLiteral("1"));
    z1.menge_mittags.set(QStringLiteral("0"));
    // One half is a single character and takes one byte, 0xbd, in the file.
    z1.menge_abends.set(QStringLiteral("½"));
    z1.menge_nachts.set(QStringLiteral("-1,25"));
    // Sixty characters are the full capacity; with the length byte 0x3c they fill the 61-byte slot
    // up to wirkstoff.
    s.zeilen[9].medikament.set(QString(60, u'é'));
    // Ten characters fill the 11-byte amount slot, so the text ends right before the row's zero
    // tail.
    s.zeilen[9].menge_nachts.set(QStringLiteral("0123456789"));
    // Special rows count on from the ordinary ones: index 0 is row 11, index 1 is row 12.
    auto& z12 = s.sonderzeilen[1];
    z12.medikament.set(QStringLiteral("Nitrospray"));
    z12.arzt.set(QStringLiteral("Dr. Weiß"));
    z12.zeitpunkt.set(QStringLiteral("bei Brustschmerz sof."));  // 21 characters: cut to 20
    // The count stands for the filled rows 1, 10 and 12, not for the highest row in use.
    s.anzahl_medikamente = 3;

    datei_schreiben(QStringLiteral("Buch.Apn"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.Apn"));
    // Stops the test on a wrong size, because the copy that follows takes a full record from the
    // buffer.
    ASSERT_EQ(datei.size(), 8680);
    TAplan_n_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // An ordinary row is 604 bytes: eight texts of 61, a reserved 61, four amounts of 11 and a
    // tail of 11. Row 10 is therefore at 542 + 9 * 604 = 5978. A special row is 654 bytes, with a
    // 21-byte time text at +549 and 84 zero bytes behind it, so row 12 is at 6582 + 654 = 7236.
    // Literals such as "St\xfc" "ck" are split because c would count as another hex digit of the
    // escape.
    const LeseFeld<TAplan_n_satz> felder[] = {
        {"reserved 0", 0, QByteArray(243, '\0'), nullptr, {}},
        {"name", 243, ss(19, "M\xfcller-L\xfc" "denscheidt"), SATZ_TEXT(name), QStringLiteral("Müller-Lüdenscheidt")},
        {"vorname", 304, ss(4, "J\xf6rg"), SATZ_TEXT(vorname), QStringLiteral("Jörg")},
        {"strasse", 365, ss(14, "Hauptstra\xdf" "e 1a"), SATZ_TEXT(strasse), QStringLiteral("Hauptstraße 1a")},
        {"ort", 426, ss(16, "12345 Gro\xdf K\xf6ris"), SATZ_TEXT(ort), QStringLiteral("12345 Groß Köris")},
        {"beginnen", 487, ss(10, "01.03.2024"), SATZ_TEXT(beginnen), QStringLiteral("01.03.2024")},
        {"beenden", 498, ss(10, "31.03.2024"), SATZ_TEXT(beenden), QStringLiteral("31.03.2024")},
        {"reserved 509", 509, QByteArray(22, '\0'), nullptr, {}},
        {"geb_am", 531, ss(9, "unbekannt"), SATZ_TEXT(geb_am), QStringLiteral("unbekannt")},
        // row 1 at 542
        {"row 1 medikament", 542, ss(9, "Metformin"), SATZ_TEXT(zeilen[0].medikament), QStringLiteral("Metformin")},
        {"row 1 wirkstoff", 542 + 61, ss(13, "Metformin-HCl"), SATZ_TEXT(zeilen[0].wirkstoff),
         QStringLiteral("Metformin-HCl")},
        {"row 1 staerke", 542 + 122, ss(6, "500 mg"), SATZ_TEXT(zeilen[0].staerke), QStringLiteral("500 mg")},
        {"row 1 form", 542 + 183, ss(5, "Tabl."), SATZ_TEXT(zeilen[0].form), QStringLiteral("Tabl.")},
        {"row 1 einheit", 542 + 244, ss(5, "St\xfc" "ck"), SATZ_TEXT(zeilen[0].einheit), QStringLiteral("Stück")},
        {"row 1 hinweise", 542 + 305, ss(9, "zum Essen"), SATZ_TEXT(zeilen[0].hinweise), QStringLiteral("zum Essen")},
        {"row 1 grund", 542 + 366, ss(8, "Diabetes"), SATZ_TEXT(zeilen[0].grund), QStringLiteral("Diabetes")},
        {"row 1 arzt", 542 + 427, ss(9, "Dr. J\xe4ger"), SATZ_TEXT(zeilen[0].arzt), QStringLiteral("Dr. Jäger")},
        {"row 1 reserved", 542 + 488, QByteArray(61, '\0'), nullptr, {}},
        {"row 1 Mo", 542 + 549, ss(1, "1"), SATZ_TEXT(zeilen[0].menge_morgens), QStringLiteral("1")},
        {"row 1 Mi", 542 + 560, ss(1, "0"), SATZ_TEXT(zeilen[0].menge_mittags), QStringLiteral("0")},
        {"row 1 Ab", 542 + 571, ss(1, "\xbd"), SATZ_TEXT(zeilen[0].menge_abends), QStringLiteral("½")},
        {"row 1 Na", 542 + 582, ss(5, "-1,25"), SATZ_TEXT(zeilen[0].menge_nachts), QStringLiteral("-1,25")},
        {"row 1 tail", 542 + 593, QByteArray(11, '\0'), nullptr, {}},
        // rows 2 to 9 empty, row 10 at 5978
        {"rows 2..9", 1146, QByteArray(8 * 604, '\0'), SATZ_TEXT(zeilen[1].medikament), QString()},
        {"row 10 medikament", 5978, QByteArray("\x3c") + QByteArray(60, '\xe9'), SATZ_TEXT(zeilen[9].medikament),
         QString(60, u'é')},
        {"row 10 Na", 5978 + 582, ss(10, "0123456789"), SATZ_TEXT(zeilen[9].menge_nachts),
         QStringLiteral("0123456789")},
        // row 11 empty at 6582, row 12 at 7236
        {"row 11", 6582, QByteArray(654, '\0'), SATZ_TEXT(sonderzeilen[0].medikament), QString()},
        {"row 12 medikament", 7236, ss(10, "Nitrospray"), SATZ_TEXT(sonderzeilen[1].medikament),
         QStringLiteral("Nitrospray")},
        {"row 12 arzt", 7236 + 427, ss(8, "Dr. Wei\xdf"), SATZ_TEXT(sonderzeilen[1].arzt), QStringLiteral("Dr. Weiß")},
        {"row 12 zeitpunkt", 7236 + 549, ss(20, "bei Brustschmerz sof"), SATZ_TEXT(sonderzeilen[1].zeitpunkt),
         QStringLiteral("bei Brustschmerz sof")},
        {"row 12 tail", 7236 + 570, QByteArray(84, '\0'), nullptr, {}},
        {"reserved 7890", 7890, QByteArray(746, '\0'), nullptr, {}},
        {"anzahl_medikamente", 8636, QByteArray::fromHex("03000000"),
         [](const TAplan_n_satz& r) { return QVariant(r.anzahl_medikamente); }, 3},
        {"reserved 8640", 8640, QByteArray(40, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        // Hex doubles the length but keeps the comparison exact, two digits for each byte.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // Gaps carry a null reader, so only their bytes are compared.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
