/*
 * Writes one appointment record to a file, reads it back, and checks each listed field both as
 * bytes in the file and as a value of the copied record. The areas between the fields must be
 * zero, so a field that moves or grows shows up there too.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/termin_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using TerminSatzTest = ProgrammOrdnerTest;

TEST_F(TerminSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    // The memcpy from the file bytes into a record below is defined only for a trivially copyable
    // type.
    static_assert(std::is_trivially_copyable_v<TTermin_satz>);
    TTermin_satz s{};
    s.arzt.set(QStringLiteral("Dr. Müller"));
    s.patient.set(QStringLiteral("Jürgen Weiß"));
    s.hinweis.set(QStringLiteral("Nüchtern erscheinen"));
    s.buch.set(QStringLiteral("Familie Öztürk"));
    s.datum.set(QStringLiteral("24.12.2024"));
    s.uhrzeit.set(QStringLiteral("08:30"));
    s.vorlauf = -3;

    datei_schreiben(QStringLiteral("Termin.trm"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Termin.trm"));
    ASSERT_EQ(datei.size(), 744);
    TTermin_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // The number given to ss counts bytes in Windows-1252, where an umlaut takes one: "Dr. Müller"
    // is 10. The vorlauf of -3 is stored in two's complement, low byte first, as fd ff ff ff.
    const LeseFeld<TTermin_satz> felder[] = {
        {"arzt", 0, ss(10, "Dr. M\xfc" "ller"), [](auto& r) { return QVariant(r.arzt.get()); },
         QStringLiteral("Dr. Müller")},
        {"patient", 81, ss(11, "J\xfc" "rgen Wei\xdf"), [](auto& r) { return QVariant(r.patient.get()); },
         QStringLiteral("Jürgen Weiß")},
        {"hinweis", 162, ss(19, "N\xfc" "chtern erscheinen"),
         [](auto& r) { return QVariant(r.hinweis.get()); }, QStringLiteral("Nüchtern erscheinen")},
        {"buch", 243, ss(14, "Familie \xd6" "zt\xfc" "rk"), [](auto& r) { return QVariant(r.buch.get()); },
         QStringLiteral("Familie Öztürk")},
        {"datum", 648, ss(10, "24.12.2024"), [](auto& r) { return QVariant(r.datum.get()); },
         QStringLiteral("24.12.2024")},
        {"uhrzeit", 659, ss(5, "08:30"), [](auto& r) { return QVariant(r.uhrzeit.get()); },
         QStringLiteral("08:30")},
        {"vorlauf", 704, QByteArray::fromHex("fdffffff"), [](auto& r) { return QVariant(r.vorlauf); },
         QVariant(-3)},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()), f.roh);
        EXPECT_EQ(f.wert(zurueck), f.erwartet);
    }
    // The reserved areas of a new record reach the file as zeros.
    EXPECT_EQ(datei.mid(324, 324), QByteArray(324, '\0'));
    // uhrzeit starts at 659 and this gap at 670; it ends where vorlauf begins, at 704.
    EXPECT_EQ(datei.mid(670, 34), QByteArray(34, '\0'));
    // vorlauf takes four bytes, so the tail runs from 708 to 744.
    EXPECT_EQ(datei.mid(708, 36), QByteArray(36, '\0'));
}
