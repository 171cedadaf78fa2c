/*
 * Checks the co-payment calculations from single limits up to the finished PDF pages. A test
 * writes its rows into the book's file, reads them back with belastung_saetze and passes them with
 * a BelastungWahl or a span of years to the selection, the yearly overview, a chart or a report.
 * Reports draw into a Seitenliste, whose texts are compared page by page, and the last test also
 * writes them to PDF and reads the text back. Income and percentage come partly from arguments and
 * partly from the shared stamm_satz, so the settings must be made before a report is drawn.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "appearance/farben.h"
#include "tests/costs_addresses/belastung_hilfen.h"
#include "tests/support/pdf_rand.h"
#include "costs_addresses/belastung.h"
#include "costs_addresses/belastung_berichte.h"
#include "costs_addresses/belastung_diagramme.h"
#include "costs_addresses/belastung_texte.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "storage/einstellungen.h"

namespace {

// Both years count, so 2022 to 2023 gives jahr_anzahl 2. The bounds, their texts and the count are
// separate fields, so a change to one has to be made to the others.
BelastungWahl jahre_wahl(int von, int bis) {
    BelastungWahl w;
    w.such_art = 1;
    w.jahr_von = von;
    w.jahr_bis = bis;
    w.jahr_von_text = QString::number(von);
    w.jahr_bis_text = QString::number(bis);
    w.jahr_anzahl = bis - von + 1;
    return w;
}

// A quarter period lies within one year, which goes into jahr_bis alone; jahr_von keeps its
// default. Both quarters count: 2 to 3 gives quartal_anzahl 2.
BelastungWahl quartal_wahl(int von, int bis, int jahr) {
    BelastungWahl w;
    w.such_art = 2;
    w.quartal_von = von;
    w.quartal_bis = bis;
    w.quartal_von_text = QString::number(von);
    w.quartal_bis_text = QString::number(bis);
    w.jahr_bis = jahr;
    w.jahr_bis_text = QString::number(jahr);
    w.quartal_anzahl = bis - von + 1;
    return w;
}

// Each text is trimmed and stays an entry of its own, so contains and count on the result match a
// whole text: "2021" does not match "2020 bis 2021".
QStringList seiten_texte(const Seitenliste& s, int seite) {
    QStringList r;
    for (const SeitenElement* e : s.seite(seite).texte()) r << e->text.trimmed();
    return r;
}

// The final "-" sends the text to standard output, and -layout keeps columns side by side. The
// call blocks for at most 30 seconds; if the program can't start, the result is empty.
QString pdf_text(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The worked examples: limits, rests, their texts and colours, and the labels of both reports.
TEST_F(BelastungTest, WorkedExamplesOfLimitsRestsAndTheirTexts) {
    // summe is what was paid and grenze the limit expected for the period; text and farbe belong
    // to the difference of the two.
    struct Fall {
        const char* name;
        double einkommen;
        int prozent;
        BelastungWahl wahl;
        double summe, grenze;
        const char* text;
        std::uint32_t farbe;
    };
    // A yearly limit is 15000 / 100 × 2 = 300, so two years give 600. A quarter takes a fourth of
    // the income, 15000 / 4 / 100 × 2 = 75, so two quarters give 150. A negative income gives the
    // limit 0, not a negative one.
    const Fall faelle[] = {
        {"years 2022-2023", 15000, 2, jahre_wahl(2022, 2023), 450, 600, "Noch belastbar mit", 255u},
        {"quarters 1-2 equal", 15000, 2, quartal_wahl(1, 2, 2023), 150, 150, "Ausgeglichen", 0u},
        {"quarters 1-2 above", 15000, 2, quartal_wahl(1, 2, 2023), 160, 150, "Guthaben", 16711680u},
        {"income 0", 0, 2, jahre_wahl(2023, 2023), 5, 0, "Guthaben", 16711680u},
        {"negative income", -12000, 2, jahre_wahl(2023, 2023), 0, 0, "Ausgeglichen", 0u},
        {"report quarters 2-3", 30000, 2, quartal_wahl(2, 3, 2023), 250, 300, "Noch belastbar mit", 255u},
        {"report years", 30000, 2, jahre_wahl(2022, 2023), 0, 1200, "Noch belastbar mit", 255u},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double g = zeitraum_grenze(f.einkommen, f.prozent, f.wahl);
        EXPECT_DOUBLE_EQ(g, f.grenze);
        // The rest is paid minus limit: 450 - 600 = -150 can still be charged, 0 is balanced, and
        // 160 - 150 = 10 is a credit.
        const RestAnzeige r = rest_anzeige(f.summe - g);
        EXPECT_EQ(r.text, QString::fromUtf8(f.text));
        EXPECT_EQ(r.farbe, f.farbe);
    }
    EXPECT_EQ(belastung_zahl(-150.0), QStringLiteral("-150,00"));
    // A value that rounds to zero must lose its minus sign, otherwise "-0,00" would be shown.
    EXPECT_EQ(belastung_zahl(-0.001), QStringLiteral("0,00"));
    EXPECT_EQ(belastung_geld(1234.5), QStringLiteral("1.234,50 €"));
    EXPECT_DOUBLE_EQ(jahres_grenze(30000, 2), 600.0);
    // A selection of neither years nor quarters has no period, so its limit is 0 in spite of the
    // income.
    BelastungWahl ohne;
    ohne.such_art = 0;
    EXPECT_DOUBLE_EQ(zeitraum_grenze(30000, 2, ohne), 0.0);
}

TEST_F(BelastungTest, YearlyOverviewQuartersPercentagesAndEdges) {
    // Most dates lie on the edges of quarters and years. In 2023 the third quarter gets 100 + 20 =
    // 120 from its first and last day, and 01.10. already counts for the fourth.
    zuza_schreiben({{"15.02.2023", 45}, {"31.03.2023", 0}, {"01.07.2023", 100}, {"30.09.2023", 20},
                    {"01.10.2023", 30}, {"31.12.2022", 12.5}, {"01.01.2025", 7}});
    const auto saetze = belastung_saetze();
    const BelastungJahre j = belastung_jahre(saetze);
    EXPECT_EQ(j.von, 2022);
    EXPECT_EQ(j.bis, 2025);
    auto z = jahres_uebersicht(saetze, j.von, j.bis, 24000, 1);
    ASSERT_EQ(z.size(), 4u);  // 2024 without records still has its row
    EXPECT_EQ(z[0].jahr, 2022);
    EXPECT_DOUBLE_EQ(z[0].quartal[3], 12.5);  // 31.12.2022 only in 2022, quarter 4
    EXPECT_DOUBLE_EQ(z[1].quartal[0], 45);
    EXPECT_DOUBLE_EQ(z[1].quartal[1], 0);
    EXPECT_DOUBLE_EQ(z[1].quartal[2], 120);
    EXPECT_DOUBLE_EQ(z[1].quartal[3], 30);
    // The share is measured against a quarter of the yearly income: 45 of 24000 / 4 = 6000 is 0.75
    // percent.
    EXPECT_EQ(belastung_prozent(z[1].prozent[0]), QStringLiteral("0,75 %"));
    EXPECT_DOUBLE_EQ(z[1].zumutbar, 240);
    // 45 + 0 + 120 + 30 = 195 was paid against a limit of 240, which leaves -45; a year without
    // payments is short by the full 240.
    EXPECT_DOUBLE_EQ(z[1].gesamt, 195);
    EXPECT_DOUBLE_EQ(z[1].differenz, -45);
    EXPECT_DOUBLE_EQ(z[2].gesamt, 0);
    EXPECT_DOUBLE_EQ(z[2].differenz, -240);
    // Income 0: no percentage, no limit, the difference is the total.
    z = jahres_uebersicht(saetze, 2023, 2023, 0, 1);
    ASSERT_EQ(z.size(), 1u);
    for (double p : z[0].prozent) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(z[0].zumutbar, 0.0);
    EXPECT_EQ(z[0].differenz, z[0].gesamt);
}

// Selection: exact terms, quarter edges, and the records without a readable date skipped while
// the pass goes on.
TEST_F(BelastungTest, SelectionMatchesExactlyAndSkipsUndatedRecords) {
    // The amounts of 99 mark the records without a valid date, among them 31.02., which no
    // calendar has. They still take up a place in the file, so the positions checked below,
    // counted from 1, have gaps.
    zuza_schreiben({{"31.03.2023", 10, "Innere"},
                    {"", 99, "Innere"},
                    {"01.04.2023", 20, "Innere"},
                    {"31.02.2023", 99, "Innere"},
                    {"  .  .    ", 99, "Innere"},
                    {"15.05.2023", 40, "innere"},
                    {"16.05.2023", 80, "Innere "},
                    {"01.06.2024", 5, "Innere"}});
    const auto saetze = belastung_saetze();
    const BelastungJahre j = belastung_jahre(saetze);
    EXPECT_EQ(j.von, 2023);
    EXPECT_EQ(j.bis, 2024);
    // 31.03. is the last day of quarter 1 and 01.04. the first of quarter 2, so two neighbouring
    // selections must split records 1 and 3 between them.
    BelastungWahl w = quartal_wahl(1, 1, 2023);
    w.art = 1;
    w.begriff = QStringLiteral("Innere");
    auto a = belastung_auswahl(saetze, w);
    EXPECT_EQ(a.positionen, (std::vector<int>{1}));
    w = quartal_wahl(2, 2, 2023);
    w.art = 1;
    w.begriff = QStringLiteral("Innere");
    a = belastung_auswahl(saetze, w);
    EXPECT_EQ(a.positionen, (std::vector<int>{3}));  // not "innere", not "Innere "
    w = jahre_wahl(2023, 2024);
    // Kind 6 is used without a term and takes each dated record: 10 + 20 + 40 + 80 + 5 = 155.
    w.art = 6;
    a = belastung_auswahl(saetze, w);
    EXPECT_EQ(a.positionen, (std::vector<int>{1, 3, 6, 7, 8}));
    EXPECT_DOUBLE_EQ(a.summe, 155);
    // An empty term of a field matches every record; an unknown kind none.
    w.art = 3;
    w.begriff.clear();
    EXPECT_EQ(belastung_auswahl(saetze, w).positionen.size(), 5u);
    w.art = 7;
    EXPECT_TRUE(belastung_auswahl(saetze, w).positionen.empty());
    // Yearly rows and every chart leave the undated records out as well.
    const auto z = jahres_uebersicht(saetze, 2023, 2023, 15000, 2);
    // 155 less the 5 of 2024.
    EXPECT_DOUBLE_EQ(z[0].gesamt, 150);
    TFarb_satz f{};
    farben_grundwerte(f);
    const Diagramm m = zuza_diagramm(saetze, kMonate, QStringLiteral("2023"), QString(), stamm_satz, f);
    EXPECT_TRUE(m.punkt_texte().contains(QStringLiteral("Ges=150")));
}

TEST_F(BelastungTest, ChartDescriptionsOfTheFourKinds) {
    // The undated 50 is larger than the other amounts together, 22.5, so it would show in
    // whichever chart let it in.
    zuza_schreiben({{"15.02.2022", 10, "Innere", "Anna"},
                    {"03.03.2023", 5, "Zahnarzt", "anna"},
                    {"31.03.2023", 2.5, "Innere", ""},
                    {"01.04.2023", 4, "Innere", " "},
                    {"", 50, "Innere", "Anna"},
                    {"20.12.2023", 1, "Apotheke", "Anna"}});
    const auto saetze = belastung_saetze();
    TFarb_satz f{};
    farben_grundwerte(f);
    stamm_satz.diagramm_stil = 0;

    Diagramm d = zuza_diagramm(saetze, kQuartale, QStringLiteral("2022"), QStringLiteral("2022"), stamm_satz, f);
    EXPECT_EQ(d.titel, QStringLiteral("Summen je Quartal & Gesamtjahr"));
    EXPECT_EQ(d.fuss, QStringLiteral("Zeitraum von 2022 bis 2022"));
    EXPECT_TRUE(d.drei_d);
    d = zuza_diagramm(saetze, kQuartale, QStringLiteral("2022"), QStringLiteral("2023"), stamm_satz, f);
    // The quarters are added up over the years: quarter 1 is 10 of 2022 plus 5 and 2.5 of 2023.
    EXPECT_EQ(d.punkt_texte(), (QStringList{"Quartal1=17,5", "Quartal2=4", "Quartal3=0", "Quartal4=1", "Gesamt=22,5"}));
    ASSERT_EQ(d.reihen.size(), 1u);
    EXPECT_EQ(d.reihen[0].art, DiagrammArt::Saeulen);
    EXPECT_EQ(d.reihen[0].einheit, QStringLiteral("€"));
    EXPECT_EQ(d.reihen[0].punkte[0].farbe, static_cast<std::uint32_t>(f.diagramm_positiv_farbe));

    stamm_satz.diagramm_stil = 1;
    d = zuza_diagramm(saetze, kMonate, QStringLiteral("2023"), QString(), stamm_satz, f);
    EXPECT_FALSE(d.drei_d);
    EXPECT_EQ(d.fuss, QStringLiteral("Zeitraum Jahr 2023"));
    const QStringList monate = d.punkt_texte();
    // Twelve months and the total make 13 points; index 2 is March with 5 + 2.5.
    ASSERT_EQ(monate.size(), 13);
    EXPECT_EQ(monate[2], QStringLiteral("März=7,5"));
    EXPECT_EQ(monate[3], QStringLiteral("April=4"));
    EXPECT_EQ(monate[12], QStringLiteral("Ges=12,5"));

    // Family members: two spellings give two bars; an empty or single-blank patient no bar and
    // no share of "Gesamt", which is the sum of the bars drawn.
    d = zuza_diagramm(saetze, kFamilie, QStringLiteral("2023"), QString(), stamm_satz, f);
    EXPECT_EQ(d.titel, QStringLiteral("Auflistung nach Familienangehörigen und Gesamtjahr"));
    EXPECT_EQ(d.punkt_texte(), (QStringList{"anna=5", "Anna=1", "Gesamt=6"}));

    d = zuza_diagramm(saetze, kRubriken, QStringLiteral("2023"), QString(), stamm_satz, f);
    // The bars follow the first appearance within the chosen year: Innere comes first in the file,
    // but in 2022, so Zahnarzt leads. Payments without a patient do count here, giving Innere 2.5
    // + 4 = 6.5.
    EXPECT_EQ(d.punkt_texte(), (QStringList{"Zahnarzt=5", "Innere=6,5", "Apotheke=1", "Gesamt=12,5"}));
    EXPECT_EQ(d.reihen[0].art, DiagrammArt::Balken);
    EXPECT_TRUE(d.reihen[0].einheit.isEmpty());  // "#,##0.## ": no currency in the marks

    // A year in which no record has a patient: only "Gesamt" with 0.
    d = zuza_diagramm(saetze, kFamilie, QStringLiteral("2019"), QString(), stamm_satz, f);
    EXPECT_EQ(d.punkt_texte(), (QStringList{"Gesamt=0"}));
}

// The selection report: 40 rows a page; when the last row fills the page the calculation
// block stands on the next one; its labels and the empty selection.
TEST_F(BelastungTest, SelectionReportPagesAndCalculationBlock) {
    ASSERT_TRUE(drucker_lesen());
    // The page counts below rest on 40 rows a page, so a different printer entry stops the test
    // here.
    ASSERT_EQ(drucker_eintrag_fuer(kDruckZuzahlung).anzahl_zeilen, 40);
    std::vector<Zuza> z;
    for (int i = 0; i < 40; ++i) z.push_back({"10.05.2023", 1.0});
    zuza_schreiben(z);
    // The report takes the income from stamm_satz, not from an argument, so it has to be set
    // before drawing.
    stamm_satz.bruttoverdienst = 30000;
    BelastungWahl w = quartal_wahl(2, 3, 2023);
    w.art = 1;
    Seitenliste s;
    EXPECT_EQ(zuza_auswahl_zeichnen(s, belastung_saetze(), w), 40);
    ASSERT_EQ(s.anzahl(), 2);
    EXPECT_EQ(seiten_texte(s, 0).count(QStringLiteral("10.05.2023")), 40);
    const QStringList zweite = seiten_texte(s, 1);
    EXPECT_TRUE(zweite.contains(QStringLiteral("Ausgewählte Zuzahlungsdaten drucken")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("Quart. 2 bis Quart. 3  Jahr: 2023")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("300,00 €")));     // ((30000 / 4) / 100) × 2 × 2
    // 40 rows of 1.00 against the limit of 300 leave -260.
    EXPECT_TRUE(zweite.contains(QStringLiteral("-260,00 €")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("Noch zahlbar")));

    // A total equal to the limit is "Noch zahlbar" too; criteria off: no block.
    z.clear();
    for (int i = 0; i < 3; ++i) z.push_back({"10.05.2023", 100.0});
    zuza_schreiben(z);
    // Drawing into the same page list again leaves one page, so a new report replaces the earlier
    // pages instead of adding to them.
    EXPECT_EQ(zuza_auswahl_zeichnen(s, belastung_saetze(), w), 3);
    ASSERT_EQ(s.anzahl(), 1);
    EXPECT_TRUE(seiten_texte(s, 0).contains(QStringLiteral("Noch zahlbar")));
    stamm_satz.zuzahlung_kriterien = 0;
    EXPECT_EQ(zuza_auswahl_zeichnen(s, belastung_saetze(), w), 3);
    EXPECT_FALSE(seiten_texte(s, 0).contains(QStringLiteral("Berechnungsgrundlage:")));
    stamm_satz.zuzahlung_kriterien = 1;

    // Nothing listed: the message once; the page keeps header, rule and block.
    w = quartal_wahl(4, 4, 2023);
    w.art = 1;
    EXPECT_EQ(zuza_auswahl_zeichnen(s, belastung_saetze(), w), 0);
    // Comparing the whole message list also proves that the earlier reports of this test raised no
    // message.
    EXPECT_EQ(meldungen.texte(), QStringList{belastung_text::kKeineDatenZeitraum});
    ASSERT_EQ(s.anzahl(), 1);
    EXPECT_TRUE(seiten_texte(s, 0).contains(QStringLiteral("Berechnungsgrundlage:")));
}

TEST_F(BelastungTest, WholeBookReportRowsPagesAndLabels) {
    ASSERT_TRUE(drucker_lesen());
    stamm_satz.bruttoverdienst = 30000;  // yearly limit 600
    // 1980 falls short of the limit by 300, 1981 meets it and 1982 exceeds it by 100, so each
    // outcome has a year of its own.
    zuza_schreiben({{"10.05.1980", 300}, {"10.05.1981", 600}, {"10.05.1982", 700}, {"10.05.2021", 1}});
    // The last selection does not reach the header: "Alles" and no period text.
    auswahl_begriff = QStringLiteral("Innere");
    jahr_anzahl = 2;
    jahr_von_text = QStringLiteral("2020");
    jahr_bis_text = QStringLiteral("2021");
    Seitenliste s;
    // 1980 to 2021: 42 years, 41 rows on the first page and the rest on the second.
    EXPECT_EQ(zuza_gesamt_zeichnen(s, belastung_saetze(), {1980, 2021}), 42);
    ASSERT_EQ(s.anzahl(), 2);
    const QStringList erste = seiten_texte(s, 0);
    EXPECT_TRUE(erste.contains(QStringLiteral("1980")));
    EXPECT_TRUE(erste.contains(QStringLiteral("2020")));
    EXPECT_FALSE(erste.contains(QStringLiteral("2021")));
    EXPECT_TRUE(seiten_texte(s, 1).contains(QStringLiteral("2021")));
    EXPECT_TRUE(seiten_texte(s, 1).contains(QStringLiteral("Berechnungsgrundlage:")));
    // Below the limit "Noch zu Zahlen", above "Guthaben", at the limit no label.
    EXPECT_EQ(erste.count(QStringLiteral("Guthaben")), 1);
    // The 39 are 1980 and the 38 years without payments from 1983 to 2020; 2021 stands on the
    // second page.
    EXPECT_EQ(erste.count(QStringLiteral("Noch zu Zahlen")), 39);
    EXPECT_TRUE(erste.contains(QStringLiteral("Alles")));
    EXPECT_FALSE(erste.contains(QStringLiteral("Innere")));
    EXPECT_FALSE(erste.contains(QStringLiteral("2020 bis 2021")));
}

TEST_F(BelastungTest, PdfTextOfBothReports) {
    // The external program is required: without it the test fails instead of passing over the PDF
    // checks.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    ASSERT_TRUE(drucker_lesen());
    zuza_schreiben({{"10.05.2023", 12.5, "Innere", "Anna", "Dr. Berg", "Praxisgebühr"},
                    {"11.11.2023", 7.25, "Zahnarzt", "Ben", "Dr. Zahn", "Füllung"}});
    BelastungWahl w = jahre_wahl(2023, 2023);
    w.art = 1;
    w.begriff = QStringLiteral("Innere");
    Seitenliste s;
    ASSERT_EQ(zuza_auswahl_zeichnen(s, belastung_saetze(), w), 1);
    const QString datei = pfad(QStringLiteral("auswahl.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, s, &fehler, QStringLiteral("Zuzahlung"))) << fehler.toStdString();
    pdf_rand_pruefen(datei, s);
    QString text = pdf_text(datei);
    // The limit of one year is 300, so the single Innere payment of 12.50 leaves -287.50.
    for (const char* erwartet : {"Ausgewählte Zuzahlungsdaten drucken", "Erstellt am", "Zuzahlungsdaten von", "Anna Muster",
                                 "Auswahl zum Berechnen", "Innere", "2023 bis 2023", "10.05.2023", "Dr. Berg",
                                 "Praxisgebühr", "12,50 €", "Berechnungsgrundlage:", "Anrechenbar für gewählten Zeitraum",
                                 "300,00 €", "-287,50 €", "Noch zahlbar"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Dr. Zahn")));

    // Without a selection both payments count: 12.50 in quarter 2 and 7.25 in quarter 4 make
    // 19.75, which leaves -280.25. 2022 gets its row although nothing was paid in it.
    ASSERT_EQ(zuza_gesamt_zeichnen(s, belastung_saetze(), {2022, 2023}), 2);
    const QString gesamt = pfad(QStringLiteral("gesamt.pdf"));
    ASSERT_TRUE(pdf_schreiben(gesamt, s, &fehler, QStringLiteral("Zuzahlung"))) << fehler.toStdString();
    pdf_rand_pruefen(gesamt, s);
    text = pdf_text(gesamt);
    for (const char* erwartet : {"Zuzahlungsbuch Gesamt berechnen", "Alles", "Seite", "1.Quartal", "4.Quartal", "2022", "12,50 €", "7,25 €", "19,75 €", "300,00 €", "-280,25 €",
                                 "Noch zu Zahlen", "15.000,00 €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
}
