/*
 * Checks the laboratory record, which combines header texts, a number, a zero-terminated remark
 * and four parallel arrays of result columns. The record is written to a file and copied back, and
 * a table compares both the raw bytes and the values read from the copy. For the arrays the first
 * and the fiftieth entry are used, so that a wrong element width becomes visible at the far end.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/labor_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using LaborSatzTest = ProgrammOrdnerTest;

TEST_F(LaborSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TLabor_satz>);
    TLabor_satz s{};
    s.diagnose.set(QStringLiteral("Schilddrüsenunterfunktion"));
    s.fachrichtung.set(QStringLiteral("Ärztin für Innere"));
    s.arzt.set(QStringLiteral("Dr. Weiß"));
    s.patient.set(QStringLiteral("Jörg"));
    // The negative number tests sign and byte order together: -4711 is 0xffffed99 and is stored as
    // 99 ed ff ff.
    s.kennung = -4711;
    s.datum.set(QStringLiteral("03.01.2024"));
    // This field is a plain char array without a length byte, so the text is given directly in its
    // one-byte encoding, with the line break as \r\n. sizeof counts the closing zero as well, so
    // it is copied too; the later QByteArray(r.bemerkung) needs it to find the end.
    const char bemerkung[] = "N\xfc" "chtern\r\nGro\xdf" "es Blutbild";
    std::memcpy(s.bemerkung, bemerkung, sizeof bemerkung);
    s.laborbezeichnung[0].set(QStringLiteral("TSH"));
    // The dash is an en dash, which Windows-1252 stores as the single byte 0x96. The text
    // therefore has length 9; a hyphen would give 0x2d instead.
    s.referenzwert[0].set(QStringLiteral("0,4 – 4,0"));
    s.laborwert[0].set(QStringLiteral("2,35"));
    s.masseinheit[0].set(QStringLiteral("µU/ml"));
    s.laborbezeichnung[49].set(QStringLiteral("Glukose"));
    s.referenzwert[49].set(QStringLiteral("70–100"));
    s.laborwert[49].set(QStringLiteral("-0.5"));
    s.masseinheit[49].set(QStringLiteral("mg/dl"));

    datei_schreiben(QStringLiteral("Buch.lab"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.lab"));
    ASSERT_EQ(datei.size(), 9408);
    TLabor_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // The results are stored column by column, not row by row. Fifty names of 21 bytes run from
    // 5705 to 6755, the reference values to 7805, the measured values with only 11 bytes each to
    // 8355, and the units to 9405. Entry 50 has index 49, so its name lies at 5705 + 21 * 49 =
    // 6734.
    const LeseFeld<TLabor_satz> felder[] = {
        // header
        {"diagnose", 0, ss(25, "Schilddr\xfc" "senunterfunktion"),
         [](auto& r) { return QVariant(r.diagnose.get()); }, QStringLiteral("Schilddrüsenunterfunktion")},
        {"fachrichtung", 81, ss(17, "\xc4rztin f\xfc" "r Innere"),
         [](auto& r) { return QVariant(r.fachrichtung.get()); }, QStringLiteral("Ärztin für Innere")},
        {"arzt", 162, ss(8, "Dr. Wei\xdf"), [](auto& r) { return QVariant(r.arzt.get()); },
         QStringLiteral("Dr. Weiß")},
        {"patient", 243, ss(4, "J\xf6rg"), [](auto& r) { return QVariant(r.patient.get()); },
         QStringLiteral("Jörg")},
        {"kennung", 324, QByteArray::fromHex("99edffff"), [](auto& r) { return QVariant(r.kennung); },
         QVariant(-4711)},
        {"datum", 352, ss(10, "03.01.2024"), [](auto& r) { return QVariant(r.datum.get()); },
         QStringLiteral("03.01.2024")},
        // remark: zero-terminated text
        {"bemerkung", 704, QByteArray(bemerkung, sizeof bemerkung),
         [](auto& r) { return QVariant(QByteArray(r.bemerkung)); }, QVariant(QByteArray(bemerkung))},
        // entry 1 and entry 50
        {"laborbezeichnung 1", 5705, ss(3, "TSH"),
         [](auto& r) { return QVariant(r.laborbezeichnung[0].get()); }, QStringLiteral("TSH")},
        {"referenzwert 1", 6755, ss(9, "0,4 \x96 4,0"),
         [](auto& r) { return QVariant(r.referenzwert[0].get()); }, QStringLiteral("0,4 – 4,0")},
        {"laborwert 1", 7805, ss(4, "2,35"), [](auto& r) { return QVariant(r.laborwert[0].get()); },
         QStringLiteral("2,35")},
        {"masseinheit 1", 8355, ss(5, "\xb5U/ml"), [](auto& r) { return QVariant(r.masseinheit[0].get()); },
         QStringLiteral("µU/ml")},
        {"laborbezeichnung 50", 5705 + 21 * 49, ss(7, "Glukose"),
         [](auto& r) { return QVariant(r.laborbezeichnung[49].get()); }, QStringLiteral("Glukose")},
        {"referenzwert 50", 6755 + 21 * 49, ss(6, "70\x96" "100"),
         [](auto& r) { return QVariant(r.referenzwert[49].get()); }, QStringLiteral("70–100")},
        {"laborwert 50", 7805 + 11 * 49, ss(4, "-0.5"), [](auto& r) { return QVariant(r.laborwert[49].get()); },
         QStringLiteral("-0.5")},
        {"masseinheit 50", 8355 + 21 * 49, ss(5, "mg/dl"),
         [](auto& r) { return QVariant(r.masseinheit[49].get()); }, QStringLiteral("mg/dl")},
    };
    // The trace names the field in a failure message, since both expectations look the same for
    // every row.
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()), f.roh);
        EXPECT_EQ(f.wert(zurueck), f.erwartet);
    }
}
