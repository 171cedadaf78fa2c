/*
 * Checks the vaccination record by filling its text fields, writing the record to a file and
 * copying the bytes back into a second record. A table then drives two comparisons for each field:
 * the stored bytes at a fixed offset and the text that get() returns from the copy. Special cases
 * are a remark of full length and date and time masks left blank.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/impf_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using ImpfSatzTest = ProgrammOrdnerTest;

TEST_F(ImpfSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TImpf_satz>);
    // The first part has 31 characters and the 224 added ones bring it to 255, the highest value a
    // one-byte length can hold. In the file each ß takes a single byte, so the text fits exactly.
    const QString bemerkung = QStringLiteral("Gut vertragen, leichte Rötung. ") + QString(224, u'ß');
    TImpf_satz s{};
    s.sonstiges_1.set(QStringLiteral("Auffrischung nötig"));
    s.sonstiges_2.set(QStringLiteral("Impfpass Nr. 7"));
    s.datum.set(QStringLiteral("15.03.2023"));
    // A blank date mask is real content: its spaces and dots must come back unchanged, with length
    // 10 and no trimming.
    s.impfwiederholung.set(QStringLiteral("  .  .    "));
    s.uhrzeit.set(QStringLiteral("  :  "));
    s.impfstoffname.set(QStringLiteral("Encepur Kinder"));
    s.chargennummer.set(QStringLiteral("AB-12/ä"));
    s.impfort_arzt.set(QStringLiteral("Praxis Dr. Groß"));
    s.impfung_gegen.set(QStringLiteral("Tetanus (Wundstarrkrampf)"));
    s.bemerkung.set(bemerkung);  // 255 characters, the full capacity

    datei_schreiben(QStringLiteral("Buch.ipf"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.ipf"));
    ASSERT_EQ(datei.size(), 1232);
    TImpf_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // Wrapping the results in QVariant lets fields of different capacity share one table. For the
    // remark just the length byte ff and the first 31 characters are listed; the repeated rest is
    // covered by the comparison through get(). It begins at 976, and 1 + 255 bytes take it to
    // 1232, the end of the record.
    const LeseFeld<TImpf_satz> felder[] = {
        {"sonstiges_1", 244, ss(18, "Auffrischung n\xf6" "tig"),
         [](auto& r) { return QVariant(r.sonstiges_1.get()); }, QStringLiteral("Auffrischung nötig")},
        {"sonstiges_2", 305, ss(14, "Impfpass Nr. 7"), [](auto& r) { return QVariant(r.sonstiges_2.get()); },
         QStringLiteral("Impfpass Nr. 7")},
        {"datum", 549, ss(10, "15.03.2023"), [](auto& r) { return QVariant(r.datum.get()); },
         QStringLiteral("15.03.2023")},
        {"impfwiederholung", 560, ss(10, "  .  .    "),
         [](auto& r) { return QVariant(r.impfwiederholung.get()); }, QStringLiteral("  .  .    ")},
        {"uhrzeit", 571, ss(5, "  :  "), [](auto& r) { return QVariant(r.uhrzeit.get()); },
         QStringLiteral("  :  ")},
        {"impfstoffname", 604, ss(14, "Encepur Kinder"),
         [](auto& r) { return QVariant(r.impfstoffname.get()); }, QStringLiteral("Encepur Kinder")},
        {"chargennummer", 665, ss(7, "AB-12/\xe4"), [](auto& r) { return QVariant(r.chargennummer.get()); },
         QStringLiteral("AB-12/ä")},
        {"impfort_arzt", 726, ss(15, "Praxis Dr. Gro\xdf"),
         [](auto& r) { return QVariant(r.impfort_arzt.get()); }, QStringLiteral("Praxis Dr. Groß")},
        {"impfung_gegen", 848, ss(25, "Tetanus (Wundstarrkrampf)"),
         [](auto& r) { return QVariant(r.impfung_gegen.get()); }, QStringLiteral("Tetanus (Wundstarrkrampf)")},
        {"bemerkung", 976, QByteArray("\xff" "Gut vertragen, leichte R\xf6" "tung. ", 32),
         [](auto& r) { return QVariant(r.bemerkung.get()); }, bemerkung},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        // Only as many bytes as the table lists are compared, so whatever follows a shorter text
        // in its slot is not examined here.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()), f.roh);
        EXPECT_EQ(f.wert(zurueck), f.erwartet);
    }
    // The remark of full length ends at the last byte of the record.
    EXPECT_EQ(datei.right(1), QByteArray("\xdf"));
}
