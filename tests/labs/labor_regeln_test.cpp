/*
 * Checks the rules for lab records against a real file: changing and deleting by record number,
 * the scan for the first and last date, the series of one label with its chart, and the label
 * lists. The tests write known records, call the storage functions and compare the file, the
 * return values and the globals these leave behind, such as einfuege_position and erstes_datum. A
 * period is passed through globals too: such_modus and the month or year must be set before
 * labor_treffer() is called with true.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "labs/labor_diagramm.h"
#include "storage/auswahllisten.h"
#include "storage/medlab.h"
#include "tests/labs/labor_hilfen.h"

TEST_F(LaborTest, AChangeIsOneRewriteThatPutsTheRecordAtItsDate) {
    // nr counts records from 1, position is the index from 0 at which the changed record lands.
    struct Fall {
        int sortierung;
        int nr;
        const char* neues_datum;
        QStringList erwartet;
        int position;
    };
    // Second row: record 3 (05.01.) gets 02.01.; the others are 01.01. and 03.01., so it lands
    // between them at index 1. Sorting 0 is expected to give the same result as 1.
    const Fall faelle[] = {
        // The oldest record gets the newest date: it moves to the end, the count stays.
        {1, 1, "09.01.2024", {"03.01.2024", "05.01.2024", "09.01.2024"}, 2},
        {1, 3, "02.01.2024", {"01.01.2024", "02.01.2024", "03.01.2024"}, 1},
        // Descending order: the first record earlier than the new date ends the scan.
        {2, 1, "04.01.2024", {"04.01.2024", "03.01.2024", "01.01.2024"}, 0},
        {0, 1, "09.01.2024", {"03.01.2024", "05.01.2024", "09.01.2024"}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sortierung);
        stamm_satz.sortierung = f.sortierung;
        // The file has to be in the order of the sorting already, because schreiben() does not
        // sort and the scan for the new place relies on that order.
        if (f.sortierung == 2) {
            auto a = lab("05.01.2024"), b = lab("03.01.2024"), c = lab("01.01.2024");
            schreiben({a.get(), b.get(), c.get()});
        } else {
            auto a = lab("01.01.2024"), b = lab("03.01.2024"), c = lab("05.01.2024");
            schreiben({a.get(), b.get(), c.get()});
        }
        auto neu = lab(f.neues_datum);
        const auto gelesen = lab_satz_lesen(f.nr);
        ASSERT_TRUE(gelesen);
        ASSERT_TRUE(lab_aendern(f.nr, *gelesen, *neu).ok);
        QStringList daten;
        for (const auto& s : alle()) daten << s.datum.get();
        // Comparing the whole list also shows a record that was lost or written twice.
        EXPECT_EQ(daten, f.erwartet);
        EXPECT_EQ(einfuege_position, f.position);
    }
}

TEST_F(LaborTest, AFailedChangeOrDeleteLeavesTheFileAndSaysSo) {
    auto a = lab("01.01.2024"), b = lab("03.01.2024");
    schreiben({a.get(), b.get()});
    const QByteArray vorher = datei_lesen("Buch.lab");
    // The file holds records 1 and 2, so 0 and 3 are the numbers just outside on either side.
    for (int nr : {0, 3}) {
        const LabErgebnis e = lab_aendern(nr, *a, *a);
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.fehler.isEmpty());
        EXPECT_FALSE(lab_loeschen(nr, *a).ok);
    }
    EXPECT_EQ(datei_lesen("Buch.lab"), vorher);
    // Deleting the last record only cuts the file.
    ASSERT_TRUE(lab_loeschen(2, *b).ok);
    EXPECT_EQ(datei_lesen("Buch.lab"), vorher.left(sizeof(TLabor_satz)));
    ASSERT_TRUE(QFile::remove(pfad("Buch.lab")));
    // With the file gone a change must fail, and it must not create a new one.
    EXPECT_FALSE(lab_aendern(1, *a, *a).ok);
    EXPECT_FALSE(existiert("Buch.lab"));
}

TEST_F(LaborTest, PreScanStartsWithNoDateAndPassesOverBadDates) {
    // A marker value: if the scan wrote the period texts although it found no date, the marker
    // would be gone.
    erstes_datum = QStringLiteral("vorher");
    auto leer = lab("  .  .    "), falsch = lab("31.02.2024"), a = lab("05.03.2023"), spaet = lab("01.01.2040"),
         b = lab("10.10.2024");
    schreiben({leer.get()});
    DatumsVorlauf v = datum_vorlauf(pfad("Buch.lab"), sizeof(TLabor_satz), offsetof(TLabor_satz, datum), 20);
    EXPECT_EQ(v.anzahl, 0);
    EXPECT_EQ(erstes_datum, "vorher");  // the period texts keep their values

    // Of six records the two blank dates and 31.02. drop out, which leaves three. The earliest
    // date stands fifth and the latest fourth, so the result can't come from taking the first and
    // last valid record.
    schreiben({leer.get(), falsch.get(), b.get(), spaet.get(), a.get(), leer.get()});
    v = datum_vorlauf(pfad("Buch.lab"), sizeof(TLabor_satz), offsetof(TLabor_satz, datum), 20);
    EXPECT_EQ(v.anzahl, 3);
    EXPECT_EQ(erstes_datum, "05.03.2023");
    EXPECT_EQ(letztes_datum, "01.01.2040");  // a date after 21.11.2036 counts like any other
    EXPECT_EQ(erstes_jahr, "2023");
    EXPECT_EQ(letztes_jahr, "2040");

    EXPECT_EQ(datum_vorlauf(pfad("fehlt.lab"), sizeof(TLabor_satz), offsetof(TLabor_satz, datum), 20).anzahl, 0);
}

TEST_F(LaborTest, SeriesListsTheExactLabelAndItsChartTakesOnlyNumbers) {
    auto r1 =
        lab("05.01.2024", {{"HbA1c", "4-6", "5.4", "%"}, {"Chol", "", "200", "mg/dl"}, {"HbA1c", "", "6,1", "%"}});
    // Neither label may match: one differs in case, the other has a trailing space.
    auto r2 = lab("10.02.2024", {{"hba1c", "", "7", "%"}, {"HbA1c ", "", "8", "%"}});
    auto r3 = lab("31.02.2024", {{"HbA1c", "", "< 5", "%"}});
    auto r4 = lab("01.03.2024", {{"HbA1c", "", "", ""}});
    schreiben({r1.get(), r2.get(), r3.get(), r4.get()});

    const std::vector<LaborTreffer> t = labor_treffer(QStringLiteral("HbA1c"));
    // Two hits come from r1 and one each from r3 and r4.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].nr, 1);
    EXPECT_EQ(t[1].nr, 1);  // two entries of one record share its number
    EXPECT_EQ(t[2].nr, 3);  // a bad date does not matter without a period
    EXPECT_EQ(t[0].punkt, 5.4);
    // Stored as "6,1": a decimal comma is read as well as the point in "5.4".
    EXPECT_EQ(t[1].punkt, 6.1);
    EXPECT_FALSE(t[2].punkt.has_value());  // "< 5" is listed without a point
    // An empty value is still listed, also without a point.
    EXPECT_FALSE(t[3].punkt.has_value());

    // The series shows the value as stored, the period fill with a comma.
    EXPECT_EQ(labor_reihen_zellen(t[0], false),
              (QStringList{"1 ", "05.01.2024", QString("HbA1c").leftJustified(25), QString("5.4 %").rightJustified(20),
                           QString("4-6").rightJustified(25), QString("05.01.2024").leftJustified(20),
                           QString().leftJustified(20), QString().leftJustified(20), "     0"}));
    // The period form narrows the value column from 20 to 10 characters and adds the unit to the
    // reference value as well.
    EXPECT_EQ(labor_reihen_zellen(t[0], true)[3], QString("5,4 %").rightJustified(10));
    EXPECT_EQ(labor_reihen_zellen(t[0], true)[4], QString("4-6 %").rightJustified(25));

    // In a period a record whose date does not convert is skipped.
    such_modus = 1;
    // February would fit r2 and r3, but r2 has no matching label and 31.02. is no date, so nothing
    // is left.
    such_monat = QStringLiteral("02");
    EXPECT_TRUE(labor_treffer(QStringLiteral("HbA1c"), true).empty());
    such_modus = 3;
    such_jahr = 2024;
    // The year keeps both entries of r1 and the empty one of r4; r3 drops out again.
    EXPECT_EQ(labor_treffer(QStringLiteral("HbA1c"), true).size(), 3u);

    // Chart: one point per number, labelled with the record's position, kind from the master data.
    TFarb_satz farben{};
    farben.diagramm_positiv_farbe = 0x0000FF;
    struct Fall {
        int typ;
        bool zeitraum;
        size_t reihen;
        DiagrammArt art;
    };
    // Type 7 gives a chart with a title but no series. In the last row the period turns type 2
    // from a line into bars.
    const Fall faelle[] = {{0, false, 1, DiagrammArt::Saeulen},
                           {1, false, 1, DiagrammArt::Balken},
                           {2, false, 1, DiagrammArt::Linie},
                           {7, false, 0, DiagrammArt::Saeulen},
                           {2, true, 1, DiagrammArt::Balken}};
    for (const Fall& f : faelle) {
        const Diagramm d = labor_diagramm(t, QStringLiteral("HbA1c"), f.typ, f.zeitraum, farben);
        EXPECT_EQ(d.titel, "HbA1c.");
        ASSERT_EQ(d.reihen.size(), f.reihen) << f.typ;
        // Without a series the checks below would index an empty list.
        if (f.reihen == 0) continue;
        EXPECT_EQ(d.reihen[0].art, f.art) << f.typ;
        // Four hits give two points, since "< 5" and the empty value have no number.
        ASSERT_EQ(d.reihen[0].punkte.size(), 2u);
        EXPECT_EQ(d.reihen[0].punkte[0].beschriftung, "1");
        // Again "1", not "2": both values belong to record 1, and the label is not a running count
        // of points.
        EXPECT_EQ(d.reihen[0].punkte[1].beschriftung, "1");
        EXPECT_EQ(d.reihen[0].punkte[1].wert, 6.1);
        EXPECT_EQ(d.reihen[0].punkte[0].farbe, 0x0000FFu);
    }
    EXPECT_EQ(diagramm_wert_text(1234.5), "1.234,5");
    EXPECT_EQ(diagramm_wert_text(6.0), "6");
}

TEST_F(LaborTest, LabelListsHoldOnlyTheActiveBooksLabels) {
    // The two labels differ only in case, so the list may keep just one of them.
    auto a = lab("01.01.2024", {{"Cholesterin", "", "200", "mg/dl"}, {"cholesterin", "", "1", ""}});
    schreiben({a.get()});
    lab_lesen();
    // The entry slots are read from 50 down to 1: the form met first stays.
    EXPECT_EQ(auswahl::eintraege("TLabor.ListBox1"), QStringList{"cholesterin"});
    // Counts records, not entries: one record with two entries gives 1.
    EXPECT_EQ(lab_anzahl, 1);
    // No file was written for this book, so reading again must empty the lists that the first book
    // filled.
    aktives_buch = QStringLiteral("Anderes");
    lab_lesen();
    EXPECT_TRUE(auswahl::eintraege("TLabor.ListBox1").isEmpty());
    EXPECT_TRUE(auswahl::eintraege("TLab_erf.ListBox5").isEmpty());
    EXPECT_TRUE(auswahl::eintraege("TLab_aend.ListBox5").isEmpty());
    EXPECT_EQ(labor_pruefen(), 0);
}
