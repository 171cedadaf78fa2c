/*
 * Checks that ingredient names can be stored as 61-byte records placed one after another without a
 * header or separator. Four names are turned into records, joined and written as one file, whose
 * bytes and decoded names are then compared with the input.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <type_traits>

#include "storage/satz/priscus_satz.h"
#include "tests/support/programmordner.h"

using PriscusSatzTest = ProgrammOrdnerTest;

// The own ingredient list is a file of 61-byte records; record n starts at (n - 1) * 61.
TEST_F(PriscusSatzTest, NamesFollowEachOtherIn61ByteRecords) {
    static_assert(std::is_trivially_copyable_v<TPriscus_satz>);
    // The names cover a leading blank, an empty entry, a full slot of 60 characters and a short
    // name following the full one.
    const QString namen[] = {QStringLiteral(" Amitriptylin"), QString(), QString(60, u'ü'),
                             QStringLiteral("Doxylamin-Säure")};
    QByteArray inhalt;
    for (const auto& name : namen) {
        // A fresh record for each name keeps the characters of a longer predecessor out of the
        // unused bytes.
        TPriscus_satz s{};
        s.wirkstoff.set(name);
        inhalt += roh(s);
    }
    datei_schreiben(QStringLiteral("Priscus_Liste.Psc"), inhalt);
    const QByteArray datei = datei_lesen(QStringLiteral("Priscus_Liste.Psc"));
    ASSERT_EQ(datei.size(), 4 * 61);

    struct Stelle {
        int offset;
        QByteArray bytes;
    };
    const Stelle stellen[] = {
        {0, QByteArray("\x0d" " Amitriptylin")},  // the leading blank is kept
        {61, QByteArray(61, '\0')},
        {122, QByteArray("\x3c") + QByteArray(60, '\xfc')},
        {183, QByteArray("\x0f" "Doxylamin-S\xe4" "ure")},
    };
    for (const auto& st : stellen)
        EXPECT_EQ(datei.mid(st.offset, st.bytes.size()).toHex(), st.bytes.toHex()) << st.offset;

    // Here n counts from zero, so the fourth name is read at 3 * 61 = 183.
    for (int n = 0; n < 4; ++n) {
        TPriscus_satz zurueck{};
        std::memcpy(&zurueck, datei.constData() + n * 61, sizeof zurueck);
        EXPECT_EQ(zurueck.wirkstoff.get(), namen[n]) << n;
    }
}
