/*
 * Tests the blood pressure record, in which even the measured values are texts, by sending one
 * record through a file and comparing bytes and getters. The chosen values cover an ordinary text,
 * a minus sign, an empty field and a remark at full length.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/blutdruck_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using BlutdruckSatzTest = ProgrammOrdnerTest;

TEST_F(BlutdruckSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TBlutdruck_satz>);
    static_assert(std::is_standard_layout_v<TBlutdruck_satz>);
    const QString bemerkung = QStringLiteral("Nach dem Treppensteigen gemessen, leichte Übelkeit. ") + QString(48, u'ß');
    TBlutdruck_satz s{};
    s.oberer_wert.set(QStringLiteral("120"));
    s.unterer_wert.set(QStringLiteral("-80"));
    // An empty value must leave its 21 bytes zero, length byte included.
    s.puls.set(QString());
    s.datum.set(QStringLiteral("29.02.2024"));
    s.uhrzeit.set(QStringLiteral("07:45"));
    // The remark is 52 + 48 characters. With the length byte 0x64 at 106, the sentence ends at 158
    // and the fill runs from 159 to 206, which is why the table checks it in two rows.
    s.bemerkung.set(bemerkung);  // 100 characters, the full capacity

    datei_schreiben(QStringLiteral("Buch.blt"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.blt"));
    // Must hold before the copy, which reads the whole record from the buffer.
    ASSERT_EQ(datei.size(), 232);
    TBlutdruck_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    const LeseFeld<TBlutdruck_satz> felder[] = {
        {"oberer_wert", 0, ss(3, "120"), SATZ_TEXT(oberer_wert), QStringLiteral("120")},
        {"unterer_wert", 21, ss(3, "-80"), SATZ_TEXT(unterer_wert), QStringLiteral("-80")},
        {"puls, empty", 42, QByteArray(21, '\0'), SATZ_TEXT(puls), QString()},
        {"unused 63", 63, QByteArray(21, '\0'), nullptr, {}},
        {"datum", 84, ss(10, "29.02.2024"), SATZ_TEXT(datum), QStringLiteral("29.02.2024")},
        {"uhrzeit", 95, ss(5, "07:45"), SATZ_TEXT(uhrzeit), QStringLiteral("07:45")},
        {"bemerkung", 106, QByteArray("\x64" "Nach dem Treppensteigen gemessen, leichte \xdc" "belkeit. "),
         SATZ_TEXT(bemerkung), bemerkung},
        {"bemerkung end", 159, QByteArray(48, '\xdf'), nullptr, {}},
        {"unused 207", 207, QByteArray(25, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // The unused ranges and the second half of the remark are compared as bytes only.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
