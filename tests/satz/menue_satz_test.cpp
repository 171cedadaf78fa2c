/*
 * Checks that the menu records are plain arrays of 41-byte label slots, one length byte followed
 * by up to 40 characters. A template helper runs the same round trip for three record types that
 * differ in their number of slots, and a further test overfills one slot to show that the excess
 * is cut off.
 */
#include <gtest/gtest.h>


#include "storage/satz/menue_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::rundreise;

// Fills every slot with its own text, round-trips the record and checks each slot's bytes at 41 × n.
template <class T>
void pruefe_beschriftungen(const QString& dateiname, qsizetype groesse) {
    T satz{};
    for (int n = 0; n < T::kSlots; ++n) satz.beschriftung[n].set(QStringLiteral("Übelkeit %1").arg(n));
    QByteArray datei;
    const T gelesen = rundreise(satz, dateiname, datei);

    // ASSERT leaves only this helper, so the calls for the other record types still run. The sizes
    // follow from the slots: 21 * 41 = 861 and 37 * 41 = 1517.
    ASSERT_EQ(datei.size(), groesse);
    for (int n = 0; n < T::kSlots; ++n) {
        EXPECT_EQ(gelesen.beschriftung[n].get(), QStringLiteral("Übelkeit %1").arg(n)) << n;
        QByteArray roh("\xdc" "belkeit ");
        roh.append(QByteArray::number(n));
        // The length is taken before the prepend, so it doesn't count itself: n = 12 gives 9 + 2 =
        // 11 characters and the length byte 0x0b.
        roh.prepend(static_cast<char>(roh.size()));
        EXPECT_EQ(datei.mid(41 * n, roh.size()).toHex(), roh.toHex()) << n;
    }
}

TEST(MenueSatz, LabelSlotsLieAtFortyOneByteSteps) {
    pruefe_beschriftungen<TDaten_menue_satz>(QStringLiteral("Daten_menü.Dme"), 861);
    pruefe_beschriftungen<TKoR_menue_satz>(QStringLiteral("Daten_KoR.Kme"), 861);
    pruefe_beschriftungen<TSchmerz_menue_satz>(QStringLiteral("Schmerz_menü.Sme"), 1517);
}

TEST(MenueSatz, FortyCharacterLabelFillsItsSlotOnly) {
    TSchmerz_menue_satz satz{};
    // 45 characters go in and 40 are kept, hence the length byte 0x28. Index 26 starts at 26 * 41
    // = 1066, and the next slot at 1107.
    satz.beschriftung[26].set(QString(45, QChar('m')));
    QByteArray datei;
    rundreise(satz, QStringLiteral("Schmerz_menü.Sme"), datei);
    ASSERT_EQ(datei.size(), 1517);
    EXPECT_EQ(datei.mid(1066, 41), QByteArray("\x28") + QByteArray(40, 'm'));
    EXPECT_EQ(datei.at(1107), '\0');  // slot 27 untouched
}
