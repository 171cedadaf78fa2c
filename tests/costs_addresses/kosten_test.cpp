/*
 * Writes small visit and medication files and checks which records a cost calculation picks and
 * what it adds up. Each test builds its records with the fixture's builders, stores them for the
 * active book, and passes a KostenWahl to kosten_berechnen, which reads the files again. The
 * choice combines a kind of search term with either a span of years or a span of quarters in one
 * year. Records that must not count carry conspicuous amounts such as 100 or 1000, so that a wrong
 * hit shows in the sums.
 */
#include <gtest/gtest.h>

#include "costs_addresses/kosten.h"
#include "tests/costs_addresses/kosten_hilfen.h"

namespace {

class KostenRechnungTest : public KostenTest {
public:
    static KostenWahl jahre(int art, const QString& begriff, int von, int bis) {
        KostenWahl w;
        w.art = art;
        w.begriff = begriff;
        w.bezeichnung = begriff;
        w.such_art = 1;
        w.jahr_von = von;
        w.jahr_bis = bis;
        return w;
    }
    // Starts from a year choice and switches it to quarters. The year goes into jahr_bis while
    // jahr_von stays 0, and it is not a span up to that year: 15.05.2022 is no hit for quarters 2
    // to 3 of 2023.
    static KostenWahl quartale(int art, const QString& begriff, int von, int bis, int jahr) {
        KostenWahl w = jahre(art, begriff, 0, jahr);
        w.such_art = 2;
        w.quartal_von = von;
        w.quartal_bis = bis;
        return w;
    }
    // Gives the row numbers as text, so that one comparison covers which records were hit and in
    // which order.
    static QStringList nummern(const KostenErgebnis& e) {
        QStringList r;
        for (const auto& z : e.zeilen) r << QString::number(z.nr);
        return r;
    }
};

TEST_F(KostenRechnungTest, HitTestOfQuartersYearsAndTheExactTerm) {
    struct Fall {
        const char* datum;
        const char* fach;
        KostenWahl wahl;
        bool treffer;
    };
    using t = KostenRechnungTest;
    // The dates sit on the edges of the spans: 31.03. is the last day of quarter 1 and 01.04. the
    // first of quarter 2, and both ends of a span belong to it. The term must match exactly,
    // including case and blanks.
    const Fall faelle[] = {
        {"31.03.2023", "Innere", t::quartale(1, "Innere", 1, 1, 2023), true},
        {"01.04.2023", "Innere", t::quartale(1, "Innere", 1, 1, 2023), false},
        {"01.04.2023", "Innere", t::quartale(1, "Innere", 2, 3, 2023), true},
        {"30.09.2023", "Innere", t::quartale(1, "Innere", 2, 3, 2023), true},
        {"15.05.2022", "Innere", t::quartale(1, "Innere", 2, 3, 2023), false},  // quarter matches, year not
        {"31.12.2021", "Innere", t::jahre(1, "Innere", 2022, 2023), false},
        {"01.01.2022", "Innere", t::jahre(1, "Innere", 2022, 2023), true},
        {"31.12.2023", "Innere", t::jahre(1, "Innere", 2022, 2023), true},
        {"10.02.2023", "Innere ", t::jahre(1, "Innere", 2023, 2023), false},  // trailing blank
        {"10.02.2023", "innere", t::jahre(1, "Innere", 2023, 2023), false},   // case
        {"10.02.2023", "Innere", t::jahre(2, "Innere", 2023, 2023), false},   // the doctor is compared
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((QString::fromLatin1(f.datum) + u'|' + QString::fromLatin1(f.fach)).toStdString());
        const auto b = besuch(QString::fromLatin1(f.datum), QString::fromLatin1(f.fach), QStringLiteral("Dr. Berg"), 5);
        // The file is rewritten for each case and holds one record, so the result has either one
        // row or none.
        schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"), {b.get()});
        EXPECT_EQ(kosten_berechnen(KostenArt::Arzt, f.wahl).zeilen.size(), f.treffer ? 1u : 0u);
    }
}

TEST_F(KostenRechnungTest, RunningTotalsOfTheDoctorAndTheTotalListSkippingUnreadableDates) {
    const auto a = besuch("10.01.2023", "Innere", "Dr. Berg", 20, 5.5);
    // 31 February does not exist, so the record is skipped, yet it keeps its place in the file:
    // the next visit is still number 3.
    const auto kaputt = besuch("31.02.2023", "Innere", "Dr. Berg", 1000, 1000);
    const auto b = besuch("12.03.2023", "Innere", "Dr. Berg", 0, 3);
    const auto anderer = besuch("13.03.2023", "Haut", "Dr. Berg", 7, 7);
    const auto c = besuch("14.04.2023", "Innere", "Dr. Berg", 2.5, 0);
    schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"), {a.get(), kaputt.get(), b.get(), anderer.get(), c.get()});

    const KostenErgebnis arzt = kosten_berechnen(KostenArt::Arzt, jahre(1, "Innere", 2023, 2023));
    EXPECT_EQ(nummern(arzt), (QStringList{"1", "3", "5"}));
    ASSERT_EQ(arzt.zeilen.size(), 3u);
    EXPECT_DOUBLE_EQ(arzt.zeilen[0].gesamt, 20);
    EXPECT_DOUBLE_EQ(arzt.zeilen[1].preis, 0);  // a visit without costs is listed
    EXPECT_DOUBLE_EQ(arzt.zeilen[1].gesamt, 20);
    EXPECT_DOUBLE_EQ(arzt.summe, 22.5);

    // Kind 2 compares the doctor, so the "Haut" visit counts too. Doctor and medication costs are
    // added per visit: 25.5, then 3 more is 28.5, 14 more is 42.5 and 2.5 more is 45.
    const KostenErgebnis gesamt = kosten_berechnen(KostenArt::Gesamt, jahre(2, "Dr. Berg", 2023, 2023));
    ASSERT_EQ(gesamt.zeilen.size(), 4u);
    EXPECT_DOUBLE_EQ(gesamt.zeilen[0].gesamt, 25.5);
    EXPECT_DOUBLE_EQ(gesamt.zeilen[1].gesamt, 28.5);
    EXPECT_DOUBLE_EQ(gesamt.zeilen[2].gesamt, 42.5);
    EXPECT_DOUBLE_EQ(gesamt.summe, 45);
    // The second argument is a minimum width filled with blanks on the left: "45,00 €" has 7
    // characters and gets one blank, while the 10 characters of "1.234,50 €" are not cut to 8.
    EXPECT_EQ(kosten_geld(gesamt.summe, 8), " 45,00 €");
    EXPECT_EQ(kosten_geld(1234.5, 8), "1.234,50 €");
    EXPECT_EQ(kosten_geld(0, 6), "0,00 €");
}

TEST_F(KostenRechnungTest, MedicationKindFourListsEveryMatchingEntry) {
    const auto zwei = medikament("10.01.2023", {"Aspirin", "Ibu", "Aspirin"}, 4.5);
    const auto frueher = medikament("10.12.2021", {"Aspirin"}, 100);
    const auto gross = medikament("11.01.2023", {"ASPIRIN"}, 100);        // other case: no hit
    const auto kaputt = medikament("xx.01.2023", {"Aspirin"}, 100);       // no date: skipped
    const auto april = medikament("01.04.2023", {"Aspirin"}, 1);
    schreiben<TMedi_satz>(QStringLiteral("Buch.med"),
                          {zwei.get(), frueher.get(), gross.get(), kaputt.get(), april.get()});

    const KostenErgebnis j = kosten_berechnen(KostenArt::Medikamente, jahre(4, "Aspirin", 2022, 2023));
    // The first record names Aspirin in two slots and gives two rows with the same number 1; the
    // second lies before 2022.
    EXPECT_EQ(nummern(j), (QStringList{"1", "1", "5"}));
    ASSERT_EQ(j.zeilen.size(), 3u);
    EXPECT_DOUBLE_EQ(j.zeilen[1].gesamt, 9);  // the price added twice
    // 4.5 twice plus 1 for April.
    EXPECT_DOUBLE_EQ(j.summe, 10);
    EXPECT_EQ(j.medikamente, 3);
    EXPECT_EQ(nummern(kosten_berechnen(KostenArt::Medikamente, quartale(4, "Aspirin", 1, 1, 2023))),
              (QStringList{"1", "1"}));
    EXPECT_TRUE(kosten_berechnen(KostenArt::Medikamente, jahre(4, "Unbekannt", 2022, 2023)).zeilen.empty());
}

TEST_F(KostenRechnungTest, MedicationCostsPerVisitCountTheLinkedEntries) {
    const auto a = besuch("10.01.2023", "Innere", "Dr. Berg", 10, 0, 7);
    const auto b = besuch("12.01.2023", "Innere", "Dr. Berg", 10, 2.25, 8);
    schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"), {a.get(), b.get()});
    // Visit and medication record are linked by the number 7. The empty slot is not counted, so
    // this record adds two entries and the next one a third.
    const auto m1 = medikament("10.01.2023", {"Aspirin", "", "Ibu"}, 0, 7);
    const auto m2 = medikament("10.01.2023", {"Salbe"}, 0, 7);
    const auto m3 = medikament("12.01.2023", {"Tropfen"}, 0, 9);  // another visit
    schreiben<TMedi_satz>(QStringLiteral("Buch.med"), {m1.get(), m2.get(), m3.get()});
    const KostenErgebnis e = kosten_berechnen(KostenArt::Medikamente, jahre(1, "Innere", 2023, 2023));
    ASSERT_EQ(e.zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(e.zeilen[0].preis, 0);  // listed with cost 0, its entries still count
    // The sum comes from the medication costs stored in the visits, 0 and 2.25, not from the
    // medication records.
    EXPECT_DOUBLE_EQ(e.summe, 2.25);
    EXPECT_EQ(e.medikamente, 3);
}

}  // namespace
