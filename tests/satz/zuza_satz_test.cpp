/*
 * Checks the co-payment record in two ways. The first test writes a filled record to a file and
 * compares bytes at fixed offsets as well as the values of a record copied from those bytes. The
 * second test needs no file: it sets only the date text and checks the quarter and year that the
 * zuza_ functions derive from it.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/zuza_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using ZuzaSatzTest = ProgrammOrdnerTest;

TEST_F(ZuzaSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    // Copying file bytes over a record with memcpy, as done below, requires a trivially copyable
    // type.
    static_assert(std::is_trivially_copyable_v<TZuza_satz>);
    TZuza_satz s{};
    s.arzt_apotheke.set(QStringLiteral("Löwen-Apotheke"));
    s.fachrichtung.set(QStringLiteral("Hausärztin"));
    s.anlass.set(QStringLiteral("Grippe"));
    s.kosten_fuer.set(QStringLiteral("Zuzahlung Medikamente"));
    // The en dash is not in Latin-1; Windows-1252 stores it as the single byte 0x96, which keeps
    // the text at 40 bytes.
    s.bemerkung.set(QStringLiteral("Quittung im Ordner \"Gesundheit\" – Fach 3"));
    s.betrag = -12.5;
    s.datum.set(QStringLiteral("29.02.2024"));
    s.reserviert_324 = -1;
    s.reserviert_328 = 250;
    s.patient.set(QStringLiteral("Anneliese Groß"));

    datei_schreiben(QStringLiteral("Buch.zuz"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.zuz"));
    ASSERT_EQ(datei.size(), 544);
    TZuza_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // -12.5 is the double 0xc029000000000000, so the file holds its bytes reversed. The last two
    // rows are texts that the test never sets: they stay empty from the zero initialisation, which
    // gives a length byte of 0.
    const LeseFeld<TZuza_satz> felder[] = {
        {"arzt_apotheke", 0, ss(14, "L\xf6" "wen-Apotheke"),
         [](auto& r) { return QVariant(r.arzt_apotheke.get()); }, QStringLiteral("Löwen-Apotheke")},
        {"fachrichtung", 31, ss(10, "Haus\xe4rztin"), [](auto& r) { return QVariant(r.fachrichtung.get()); },
         QStringLiteral("Hausärztin")},
        {"anlass", 62, ss(6, "Grippe"), [](auto& r) { return QVariant(r.anlass.get()); },
         QStringLiteral("Grippe")},
        {"kosten_fuer", 93, ss(21, "Zuzahlung Medikamente"),
         [](auto& r) { return QVariant(r.kosten_fuer.get()); }, QStringLiteral("Zuzahlung Medikamente")},
        {"bemerkung", 248, ss(40, "Quittung im Ordner \"Gesundheit\" \x96 Fach 3"),
         [](auto& r) { return QVariant(r.bemerkung.get()); },
         QStringLiteral("Quittung im Ordner \"Gesundheit\" – Fach 3")},
        {"betrag", 296, QByteArray::fromHex("00000000000029c0"), [](auto& r) { return QVariant(r.betrag); },
         QVariant(-12.5)},
        {"datum", 304, ss(10, "29.02.2024"), [](auto& r) { return QVariant(r.datum.get()); },
         QStringLiteral("29.02.2024")},
        {"reserviert_324", 324, QByteArray::fromHex("ffffffff"),
         [](auto& r) { return QVariant(r.reserviert_324); }, QVariant(-1)},
        {"reserviert_328", 328, QByteArray::fromHex("fa000000"),
         [](auto& r) { return QVariant(r.reserviert_328); }, QVariant(250)},
        {"patient", 498, ss(14, "Anneliese Gro\xdf"), [](auto& r) { return QVariant(r.patient.get()); },
         QStringLiteral("Anneliese Groß")},
        // the three reserved texts that every store writes empty
        {"reserviert_155", 155, ss(0, ""), [](auto& r) { return QVariant(r.reserviert_155.get()); },
         QString()},
        {"reserviert_217", 217, ss(0, ""), [](auto& r) { return QVariant(r.reserviert_217.get()); },
         QString()},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()), f.roh);
        EXPECT_EQ(f.wert(zurueck), f.erwartet);
    }
}

TEST(ZuzaSatz, QuarterAndYearComeFromTheDate) {
    struct Fall { const char* datum; int quartal; QString jahr; QString quartal_text; };
    // The dates sit at the edges: 01.04. is the first day of quarter 2 and 30.09. the last of
    // quarter 3. 31.02.2024 has the right form but is no calendar day, so it gives quarter 0 and
    // empty texts, just like the blank date mask and the empty text.
    const Fall faelle[] = {
        {"01.01.2024", 1, QStringLiteral("2024"), QStringLiteral("1/2024")},
        {"29.02.2024", 1, QStringLiteral("2024"), QStringLiteral("1/2024")},
        {"01.04.2023", 2, QStringLiteral("2023"), QStringLiteral("2/2023")},
        {"30.09.2023", 3, QStringLiteral("2023"), QStringLiteral("3/2023")},
        {"31.12.1999", 4, QStringLiteral("1999"), QStringLiteral("4/1999")},
        {"  .  .    ", 0, QString(), QString()},
        {"31.02.2024", 0, QString(), QString()},
        {"", 0, QString(), QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        TZuza_satz s{};
        s.datum.set(QString::fromLatin1(f.datum));
        EXPECT_EQ(zuza_quartal(s), f.quartal);
        // QString treats null and empty as equal, so the rows without a date accept either.
        EXPECT_EQ(zuza_jahr_text(s), f.jahr);
        EXPECT_EQ(zuza_quartal_text(s), f.quartal_text);
    }
}
