// Chart descriptions of the lists and the chart window.

#include "storage/satz/buch_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/pef_satz.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/vitals_diagramme.h"

// Runs a table of periods through im_diagramm_zeitraum and diagramm_titel. Each row holds the
// period, whether the fixed day lies in it and the title the chart must carry.
TEST_F(VitalsTest, PeriodModesAndTitles) {
    // The last day of March: the row ending on 31.03.2024 shows that the end date belongs to the
    // period, and the row starting on 01.04.2024 misses the day by one.
    const QDate d(2024, 3, 31);
    struct Fall {
        // The first number picks the kind. 1 is a month name and a year, where an empty month
        // means the whole year; 2 is a range of years; 3 is a range of dates.
        DiagrammZeitraum z;
        bool drin;
        const char* titel;
    } faelle[] = {
        {{1, QStringLiteral("März"), QStringLiteral("2024")}, true, "Blutdruckwerte im März 2024."},
        {{1, QStringLiteral("April"), QStringLiteral("2024")}, false, "Blutdruckwerte im April 2024."},
        {{1, QString(), QStringLiteral("2024")}, true, "Blutdruckwerte im Jahr 2024."},
        {{2, QStringLiteral("2023"), QStringLiteral("2024")}, true, "Blutdruckwerte von 2023 bis Jahr 2024."},
        {{2, QStringLiteral("2025"), QStringLiteral("2026")}, false, "Blutdruckwerte von 2025 bis Jahr 2026."},
        {{3, QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024")}, true,
         "Blutdruckwerte von 01.03.2024 bis 31.03.2024."},
        {{3, QStringLiteral("01.04.2024"), QStringLiteral("30.04.2024")}, false,
         "Blutdruckwerte von 01.04.2024 bis 30.04.2024."},
        // A period without its texts: the kind's text and a point.
        {{3, QString(), QString()}, false, "Blutdruckwerte."},
        {{2, QString(), QStringLiteral("2024")}, false, "Blutdruckwerte."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(im_diagramm_zeitraum(d, f.z), f.drin) << f.titel;
        // The expected titles are narrow literals with umlauts, so they have to be read as UTF-8;
        // read as Latin-1, "März" would never match.
        EXPECT_EQ(diagramm_titel(QStringLiteral("Blutdruckwerte"), f.z), QString::fromUtf8(f.titel));
    }
    // The two extra texts replace the default " von " before the start. A year range takes the
    // first of them, which gives " vom Jahr 2023"; the " bis Jahr " part stays.
    EXPECT_EQ(diagramm_titel(QStringLiteral("Behandelnder Arzt"), {2, QStringLiteral("2023"), QStringLiteral("2024")},
                             QStringLiteral(" vom Jahr "), QStringLiteral(" vom ")),
              QStringLiteral("Behandelnder Arzt vom Jahr 2023 bis Jahr 2024."));
}

// Charts one small file under each chart kind and checks that the points stay the same while the
// kind of the series changes. The list charts at the end follow other rules, so the same readings
// are drawn again there.
TEST_F(VitalsTest, PressurePairsInTheChartKindsSeriesAndNoPointsForAnUnknownKind) {
    // The middle reading has an unreadable upper value. It is dropped as a whole, its readable 80
    // included, which leaves 2 hits and 2 * 2 = 4 points.
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {bd("01.03.2024", "08:00", "120", "80"),
                                                           bd("02.03.2024", "08:00", "xx", "80"),
                                                           bd("03.03.2024", "08:00", "135", "88")});
    const DiagrammZeitraum z{3, QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024")};
    for (int typ : {0, 1, 2}) {
        stamm_satz.diagramm_typ = typ;
        const PeriodenDiagramm p = blutdruck_perioden_diagramm(pfad("Buch.blt"), z, stamm_satz, farb_satz);
        EXPECT_EQ(p.treffer, 2);
        ASSERT_EQ(p.diagramm.reihen.size(), 1u);
        // The result is dereferenced, so this line may run only for kinds that diagramm_art_von
        // knows.
        EXPECT_EQ(p.diagramm.reihen[0].art, *diagramm_art_von(typ));
        const auto& pk = p.diagramm.reihen[0].punkte;
        // Stops the test before pk[0] and pk[1] are read from a series that is too short.
        ASSERT_EQ(pk.size(), 4u);
        EXPECT_EQ(p.diagramm.punkt_texte(), (QStringList{"01.03.2024=120", "01.03.2024=80", "03.03.2024=135",
                                                          "03.03.2024=88"}));
        // Within a reading the upper value comes first and takes the positive colour; the lower
        // one follows in the negative colour.
        EXPECT_EQ(pk[0].farbe, static_cast<std::uint32_t>(farb_satz.diagramm_positiv_farbe));
        EXPECT_EQ(pk[1].farbe, static_cast<std::uint32_t>(farb_satz.diagramm_negativ_farbe));
        EXPECT_EQ(p.diagramm.titel, QStringLiteral("Blutdruckwerte von 01.03.2024 bis 31.03.2024."));
        EXPECT_EQ(p.diagramm.achse_werte_titel, QStringLiteral("Blutdruckwerte in mm/Hg"));
        EXPECT_EQ(p.diagramm.fuss, QStringLiteral("mm/Hg"));
    }
    stamm_satz.diagramm_typ = 3;
    const PeriodenDiagramm leer = blutdruck_perioden_diagramm(pfad("Buch.blt"), z, stamm_satz, farb_satz);
    // Counted over the whole chart and not through reihen[0], so the check holds whether or not an
    // empty series exists.
    EXPECT_EQ(leer.diagramm.punkt_anzahl(), 0);
    // The list search draws both values as bars whatever the chart kind, labelled by position;
    // the sugar list's search too.
    const auto werte = *blutdruck_lesen(pfad("Buch.blt"));
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"), {bz("01.03.2024", "08:00", "110")});
    const auto zucker = *blutzucker_lesen(pfad("Buch.blz"));
    for (int typ : {0, 1, 2, 3}) {
        SCOPED_TRACE(typ);
        stamm_satz.diagramm_typ = typ;
        const Diagramm s = blutdruck_listen_diagramm(werte, stamm_satz, farb_satz, true);
        ASSERT_EQ(s.reihen.size(), 1u);
        EXPECT_EQ(s.reihen[0].art, DiagrammArt::Balken);
        // The labels are positions in the file. The unreadable second reading leaves a gap, so the
        // third keeps the label 3 and does not move up to 2.
        EXPECT_EQ(s.punkt_texte(), (QStringList{"1=120", "1=80", "3=135", "3=88"}));
        const Diagramm z = blutzucker_listen_diagramm(zucker, stamm_satz, farb_satz, true);
        ASSERT_EQ(z.reihen.size(), 1u);
        EXPECT_EQ(z.reihen[0].art, DiagrammArt::Balken);
    }
}

// The axis title names one unit although records may differ. The test fixes which record decides,
// and that the book's unit steps in when no charted record has one.
TEST_F(VitalsTest, SugarAxisTakesTheUnitOfTheLastChartedRecordWithOne) {
    stamm_satz.blutzucker_einheit.set(QStringLiteral("mg/dL"));
    const DiagrammZeitraum z{1, QString(), QStringLiteral("2024")};
    // The third record has no unit, so the second decides with mmol/L, against both the first
    // record and the book. The 2023 record stands last with mg/dL and would win if records outside
    // the period counted.
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"),
                                {bz("01.03.2024", "08:00", "110", "mg/dL", "Nüchtern"),
                                 bz("02.03.2024", "08:00", "6,125", "mmol/L", "Nachts"),
                                 bz("03.03.2024", "08:00", "98", "", "Nüchtern"),
                                 bz("04.03.2023", "08:00", "99", "mg/dL")});
    const PeriodenDiagramm p = blutzucker_perioden_diagramm(pfad("Buch.blz"), z, stamm_satz, farb_satz);
    EXPECT_EQ(p.treffer, 3);
    EXPECT_EQ(p.diagramm.achse_werte_titel, QStringLiteral("Blutzuckerwerte in mmol/L"));
    EXPECT_EQ(p.diagramm.fuss, QStringLiteral("Blutzuckerwerte in mmol/L"));
    // The point texts keep the stored digits: "6,125" is neither rounded nor given a decimal
    // point.
    EXPECT_EQ(p.diagramm.punkt_texte(), (QStringList{"01.03.2024=110", "02.03.2024=6,125", "03.03.2024=98"}));
    // No record with a unit: the book's unit.
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"), {bz("01.03.2024", "08:00", "110")});
    EXPECT_EQ(blutzucker_perioden_diagramm(pfad("Buch.blz"), z, stamm_satz, farb_satz).diagramm.achse_werte_titel,
              QStringLiteral("Blutzuckerwerte in mg/dL"));
    EXPECT_EQ(blutzucker_perioden_diagramm(pfad("Buch.blz"), z, stamm_satz, farb_satz).diagramm.titel,
              QStringLiteral("Blutzuckerwerte im Jahr 2024."));
}

// Peak flow values are coloured by their share of the reference value, and each record adds one
// point for pef_vor and one for pef_nach.
TEST_F(VitalsTest, PeakFlowBandsAddEachValueOnce) {
    auto pef = [](const char* datum, int vor, int nach, int ref_vor, int ref_nach) {
        TPef_satz s{};
        s.datum.set(QString::fromLatin1(datum));
        s.pef_vor = vor;
        s.pef_nach = nach;
        s.referenz_vor = ref_vor;
        s.referenz_nach = ref_nach;
        return s;
    };
    // The second record has 0 both as its later value and as that value's reference, a case in
    // which no share can be formed.
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"),
                         {pef("01.03.2024", 400, 250, 500, 500), pef("02.03.2024", 300, 0, 500, 0)});
    const PeriodenDiagramm p = pef_perioden_diagramm(
        pfad("Buch.pef"), {3, QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024")}, stamm_satz, farb_satz);
    ASSERT_EQ(p.diagramm.reihen.size(), 1u);
    const auto& pk = p.diagramm.reihen[0].punkte;
    ASSERT_EQ(pk.size(), 4u);  // a reference of 0 with a value of 0 adds its point once
    const auto f = [&](int i) { return static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[i]); };
    EXPECT_EQ(pk[0].farbe, f(0));  // 400 of 500: 80 %
    EXPECT_EQ(pk[1].farbe, f(2));  // 250: 50 %
    // 300 of 500 is 60 %, so the shares 80, 60 and 50 % reach the three colours 0, 1 and 2.
    EXPECT_EQ(pk[2].farbe, f(1));  // 300
    // The point with value 0 and reference 0 takes colour 0.
    EXPECT_EQ(pk[3].farbe, f(0));
    // The prefix tells a record's two points apart: "vM" marks pef_vor and "nM" marks pef_nach.
    EXPECT_EQ(pk[0].beschriftung, QStringLiteral("vM 01.03.2024"));
    EXPECT_EQ(pk[1].beschriftung, QStringLiteral("nM 01.03.2024"));
    EXPECT_EQ(p.diagramm.titel, QStringLiteral("PEF-Werte von 01.03.2024 bis 31.03.2024."));
}

// Doctors are grouped by their exact text in the order they first appear, while medicines are
// matched against a given list without regard to case.
TEST_F(VitalsTest, DoctorsKeepTheirOrderAndExactNamesMedicationsCountIgnoringCase) {
    auto besuch = [](const char* datum, const char* arzt, const char* fach) {
        TBuch_satz s{};
        s.datum.set(QString::fromLatin1(datum));
        s.arzt.set(QString::fromUtf8(arzt));
        s.fachrichtung.set(QString::fromUtf8(fach));
        return s;
    };
    // One name carries a trailing blank, one visit lies in April and one has an unreadable date;
    // each of the three must stay out of the March count for "Dr. Weiß".
    schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"),
                          {besuch("03.03.2024", "Dr. Weiß", "Innere"), besuch("05.03.2024", "Dr. Abel", "Haut"),
                           besuch("07.03.2024", "Dr. Weiß ", "Innere"), besuch("09.03.2024", "Dr. Weiß", "Innere"),
                           besuch("10.04.2024", "Dr. Weiß", "Innere"), besuch("xx", "Dr. Zorn", "Innere")});
    const DiagrammZeitraum maerz{1, QStringLiteral("März"), QStringLiteral("2024")};
    const PeriodenDiagramm a =
        arzt_diagramm(pfad("Buch.Sal"), false, QStringLiteral("Behandelnder Arzt"), maerz, stamm_satz, farb_satz);
    // "Dr. Weiß" counts 03.03. and 09.03.; the name with the trailing blank is a doctor of its
    // own. The order is that of the first visit, not of the alphabet.
    EXPECT_EQ(a.diagramm.punkt_texte(), (QStringList{"Dr. Weiß=2", "Dr. Abel=1", "Dr. Weiß =1"}));
    EXPECT_EQ(a.diagramm.titel, QStringLiteral("Behandelnder Arzt im März 2024."));
    EXPECT_EQ(a.diagramm.fuss, QStringLiteral("Anzahl"));
    // With true the chart groups by speciality. The April visit now counts, so "Innere" has 4, and
    // the visit dated "xx" is still left out. The empty title gives way to "Facharztbesuche".
    const PeriodenDiagramm jahr = arzt_diagramm(pfad("Buch.Sal"), true, QString(), {1, QString(), QStringLiteral("2024")},
                                                stamm_satz, farb_satz);
    EXPECT_EQ(jahr.diagramm.punkt_texte(), (QStringList{"Innere=4", "Haut=1"}));
    EXPECT_EQ(jahr.diagramm.titel, QStringLiteral("Facharztbesuche im Jahr 2024."));

    auto med = [](const char* datum, std::vector<std::pair<int, const char*>> plaetze) {
        auto s = std::make_unique<TMedi_satz>();
        s->datum.set(QString::fromLatin1(datum));
        for (auto [i, name] : plaetze) s->medikament[i].set(QString::fromUtf8(name));
        return s;
    };
    // The same medicine stands in places 0 and 29 of one record, in two spellings, so this record
    // alone has to count twice.
    const auto m1 = med("01.03.2024", {{0, "Aspirin"}, {29, "aspirin"}});
    const auto m2 = med("02.03.2024", {{3, "Ibuprofen"}});
    const auto m3 = med("02.05.2023", {{0, "Aspirin"}});
    SatzDatei d(pfad("Buch.med"), static_cast<int>(sizeof(TMedi_satz)));
    ASSERT_TRUE(d.leer_anlegen());
    // The file gets plain pointers; m1, m2 and m3 keep the ownership and live until the test ends.
    for (const TMedi_satz* s : {m1.get(), m2.get(), m3.get()}) ASSERT_TRUE(d.anhaengen(s));
    const PeriodenDiagramm m = medikamenten_diagramm(
        pfad("Buch.med"), {QStringLiteral("Aspirin"), QStringLiteral("Ibuprofen"), QStringLiteral("Zink")},
        {3, QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024")}, stamm_satz, farb_satz);
    // Both Aspirin hits come from the first record, as the third lies in 2023. "Zink" has no hit
    // and gets no point, not even one of 0.
    EXPECT_EQ(m.diagramm.punkt_texte(), (QStringList{"Aspirin=2", "Ibuprofen=1"}));
    // The hits count records, here two, and not the three places that matched.
    EXPECT_EQ(m.treffer, 2);
}
