// Series files, ratings, the date-range scan, changing and removing one reading.

#include <QFile>

#include "tests/vitals/vitals_hilfen.h"
#include "vitals/messreihen.h"

// The eight values go through both functions, so each function is also tried far from its own
// limits. A limit still belongs to the band below it: the upper value changes band after 120 and
// 140, the lower one after 70 and 80. So 80 gives lower band 2 and 81 gives 3, while both stay in
// upper band 1.
TEST_F(VitalsTest, RatingsAtTheirLimits) {
    struct Fall {
        double wert;
        int oben, unten;
    } faelle[] = {{70, 1, 1}, {71, 1, 2}, {80, 1, 2}, {81, 1, 3}, {120, 1, 3},
                  {121, 2, 3}, {140, 2, 3}, {141, 3, 3}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(blutdruck_band_oben(f.wert, stamm_satz), f.oben) << f.wert;
        EXPECT_EQ(blutdruck_band_unten(f.wert, stamm_satz), f.unten) << f.wert;
    }
    // Sugar: up to 100 band 1, 101 to 110 none, above 110 band 3.
    EXPECT_EQ(blutzucker_band(100, stamm_satz), 1);
    EXPECT_EQ(blutzucker_band(105, stamm_satz), 0);
    EXPECT_EQ(blutzucker_band(110, stamm_satz), 0);
    // Half a unit above the limit must count; a value cut to a whole number would be 110 and get
    // 0.
    EXPECT_EQ(blutzucker_band(110.5, stamm_satz), 3);
}

TEST_F(VitalsTest, ABadRecordMidFileIsPassedOverAndALateDateCounts) {
    // Records 2 to 4 are unusable for different reasons: a day that does not exist, a value that
    // is no number, a blank date mask. The good record after them shows that reading goes on to
    // the end.
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"),
                               {bd("01.03.2024", "08:00", "120", "80"), bd("31.02.2024", "08:00", "130", "85"),
                                bd("02.03.2024", "08:00", "abc", "85"), bd("  .  .    ", "08:00", "125", "82"),
                                bd("05.06.2040", "09:00", "118", "75")});
    int anzahl = 0;
    const auto werte = blutdruck_lesen(pfad("Buch.blt"), &anzahl);
    ASSERT_TRUE(werte);
    // The count covers the records in the file, not the two that were usable.
    EXPECT_EQ(anzahl, 5);
    ASSERT_EQ(werte->size(), 2u);
    EXPECT_EQ(werte->at(0).nr, 1);
    // nr is the position in the file, counted from 1 with the dropped records included. Changing
    // and removing address a record by such a position, so an index into the result would hit the
    // wrong one.
    EXPECT_EQ(werte->at(1).nr, 5);
    // The scan hands its result over in global texts; the return value tells whether they were
    // set.
    EXPECT_EQ(datumsbereich_scannen(pfad("Buch.blt"), dateiart::blt), 1);
    EXPECT_EQ(erstes_datum, QStringLiteral("01.03.2024"));
    EXPECT_EQ(letztes_datum, QStringLiteral("05.06.2040"));
    EXPECT_EQ(letztes_jahr, QStringLiteral("2040"));
}

TEST_F(VitalsTest, ScanOfASeriesWithoutDatesFindsNothingAndKeepsTheTexts) {
    // A marker text, so that "left alone" can be told from "emptied".
    erstes_datum = QStringLiteral("vorher");
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {bd("  .  .    ", "08:00", "120", "80")});
    EXPECT_EQ(datumsbereich_scannen(pfad("Buch.blt"), dateiart::blt), 0);
    EXPECT_EQ(erstes_datum, QStringLiteral("vorher"));
    // A missing file gives the same 0 as a file without dates.
    EXPECT_EQ(datumsbereich_scannen(pfad("Fehlt.blt"), dateiart::blt), 0);
}

TEST_F(VitalsTest, AChangeMovesTheRecordInOneRewriteAndAStalePositionTouchesNothing) {
    const std::vector<TBlutdruck_satz> saetze{bd("01.03.2024", "08:00", "120", "80"),
                                              bd("01.03.2024", "12:00", "125", "82"),
                                              bd("01.03.2024", "20:00", "130", "85")};
    schreiben(QStringLiteral("Buch.blt"), saetze);
    // The last reading of the day moved to 07:00: it now stands first.
    const TBlutdruck_satz neu = bd("01.03.2024", "07:00", "131", "86");
    int neue_nr = 0;
    // The call takes the position counted from 1, the record the caller believes to be there, and
    // the new record. The new position comes back through the last pointer.
    EXPECT_EQ(reihen_satz_aendern(dateiart::blt, pfad("Buch.blt"), 3, &saetze[2], &neu, &neue_nr), Aenderung::Erledigt);
    EXPECT_EQ(neue_nr, 1);
    auto jetzt = alle<TBlutdruck_satz>(QStringLiteral("Buch.blt"));
    ASSERT_EQ(jetzt.size(), 3u);
    EXPECT_EQ(jetzt[0].uhrzeit.get(), QStringLiteral("07:00"));
    EXPECT_EQ(jetzt[1].uhrzeit.get(), QStringLiteral("08:00"));
    EXPECT_EQ(jetzt[2].uhrzeit.get(), QStringLiteral("12:00"));

    // The editor still shows the old record at 3: nothing is changed or removed there.
    const QByteArray vorher = datei_lesen(QStringLiteral("Buch.blt"));
    // Position 3 now holds the 12:00 reading, but the caller expects the one of 20:00. The
    // mismatch must stop the removal, or the wrong reading would be lost.
    EXPECT_EQ(reihen_satz_entfernen(dateiart::blt, pfad("Buch.blt"), 3, &saetze[2]), Aenderung::NichtVorhanden);
    EXPECT_EQ(reihen_satz_aendern(dateiart::blt, pfad("Buch.blt"), 3, &saetze[2], &neu, nullptr),
              Aenderung::NichtVorhanden);
    // 0 and 4 lie just outside the three records. No expected record is passed, so the position
    // alone has to lead to the refusal.
    for (int nr : {0, 4})
        EXPECT_EQ(reihen_satz_entfernen(dateiart::blt, pfad("Buch.blt"), nr, nullptr), Aenderung::NichtVorhanden);
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.blt")), vorher);
    // At its new place it is removed.
    EXPECT_EQ(reihen_satz_entfernen(dateiart::blt, pfad("Buch.blt"), 1, &jetzt[0]), Aenderung::Erledigt);
    EXPECT_EQ(alle<TBlutdruck_satz>(QStringLiteral("Buch.blt")).size(), 2u);
}

TEST_F(VitalsTest, ChangingTheOnlyRecordKeepsOneRecord) {
    const std::vector<TBlutdruck_satz> saetze{bd("01.03.2024", "08:00", "120", "80")};
    schreiben(QStringLiteral("Buch.blt"), saetze);
    const TBlutdruck_satz neu = bd("02.03.2024", "09:00", "119", "79");
    // Taking the old record out leaves nothing to sort the new one into; the result must be
    // neither an empty file nor two records.
    EXPECT_EQ(reihen_satz_aendern(dateiart::blt, pfad("Buch.blt"), 1, &saetze[0], &neu, nullptr), Aenderung::Erledigt);
    const auto jetzt = alle<TBlutdruck_satz>(QStringLiteral("Buch.blt"));
    ASSERT_EQ(jetzt.size(), 1u);
    EXPECT_EQ(jetzt[0].oberer_wert.get(), QStringLiteral("119"));
}

TEST_F(VitalsTest, ASeriesBelongsToTheLongestBookNameItBeginsWith) {
    // The .Sal files make Max and Maxine known as books. Empty files will do, since the names
    // decide.
    for (const char* n : {"Max.Sal", "Maxine.Sal", "Max.blt", "Max2024.blt", "Maxine.blt", "Maxine2023.blt", "Anna.blt"})
        datei_schreiben(QString::fromLatin1(n), {});
    aktives_buch = QStringLiteral("Max");
    QStringList max = buch_reihen(QStringLiteral("*.Blt"));
    max.sort();
    // "Maxine.blt" begins with "Max" too, but the longer book name "Maxine" also fits and wins.
    // The files are found although the pattern is written with a capital B.
    EXPECT_EQ(max, (QStringList{QStringLiteral("Max.blt"), QStringLiteral("Max2024.blt")}));
    aktives_buch = QStringLiteral("Maxine");
    QStringList maxine = buch_reihen(QStringLiteral("*.Blt"));
    maxine.sort();
    EXPECT_EQ(maxine, (QStringList{QStringLiteral("Maxine.blt"), QStringLiteral("Maxine2023.blt")}));
}

TEST_F(VitalsTest, SugarComparisonTexts) {
    // The number is set right-aligned in three places, hence the double space before 15 and the
    // single one before -10.
    EXPECT_EQ(blutzucker_ergebnis(15, QStringLiteral("mg/dL")), QStringLiteral("Der letzte Wert hat um  15 mg/dL zugenommen."));
    EXPECT_EQ(blutzucker_ergebnis(-10, QStringLiteral("mg/dL")),
              QStringLiteral("Der letzte Wert hat um -10 mg/dL abgenommen."));
    // mmol/L: -0,6 is shown as -1, +0,2 as 0 but still "zugenommen".
    EXPECT_EQ(blutzucker_ergebnis(5.5 - 6.1, QStringLiteral("mmol/L")),
              QStringLiteral("Der letzte Wert hat um  -1 mmol/L abgenommen."));
    // The wording follows the difference before rounding; judged by the shown 0 it would read as
    // unchanged.
    EXPECT_EQ(blutzucker_ergebnis(6.3 - 6.1, QStringLiteral("mmol/L")),
              QStringLiteral("Der letzte Wert hat um   0 mmol/L zugenommen."));
    EXPECT_EQ(blutzucker_ergebnis(0, QString()), QStringLiteral("Der Wert ist gleichgeblieben."));
    EXPECT_EQ(blutzucker_tendenz(3, false), QStringLiteral("Der Wert hat sich erhöht."));
    // The flag for the first value outweighs the difference, which is 3 here as well.
    EXPECT_EQ(blutzucker_tendenz(3, true), QStringLiteral("Der erste Wert."));
    EXPECT_EQ(dezimal_text(6.125), QStringLiteral("6,125"));
    EXPECT_EQ(dezimal_lesen(QStringLiteral("5,5")), 5.5);
    // A point is taken neither as decimal sign nor as group mark, unlike in pef_ganzzahl().
    EXPECT_FALSE(dezimal_lesen(QStringLiteral("1.200")));
}
