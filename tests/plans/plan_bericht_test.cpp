/*
 * Draws plans from a test file into an in-memory page list and checks row counts, page breaks,
 * coordinates and texts there; the first test also writes a PDF and searches the text taken back
 * out of it. The layout depends on the shared printer settings, which the fixture pins before each
 * test and which a test changes before it draws. A plan is chosen by its one-based position in the
 * file, and drawing again into the same list replaces its pages.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include "tests/support/pdf_text.h"
#include "tests/plans/plan_hilfen.h"
#include "tests/support/pdf_rand.h"
#include "plans/plan_bericht.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "storage/einstellungen.h"

namespace {

class PlanBerichtTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        ASSERT_TRUE(drucker_lesen());
        // Pinned after the settings are read, so the expected coordinates do not depend on stored
        // values. With 37 rows per page, the 14 days of the longest plan here stay on one page.
        eintrag().zeilenabstand = 0;
        eintrag().linker_rand = 0;
        eintrag().anzahl_zeilen = 37;
        drucker_satz.plan_linie = 0;
    }
    static TDrucker_eintrag& eintrag() { return drucker_satz.eintraege[drucker_eintrag_nr(kDruckAnwendungsplan)]; }
    // A plan from `beginn` to `ende` whose day block k carries the amounts "m<k>", "a<k>" and "Alle" every "0<k>:00".
    static TAplan_satz tagesplan(const QString& beginn, const QString& ende) {
        TAplan_satz s = plan(beginn, ende, QStringLiteral("Metoprolol"));
        for (int k = 0; k < 7; ++k) {
            s.tage[k].menge_morgens.set(QStringLiteral("m%1").arg(k));
            s.tage[k].menge_abends.set(QStringLiteral("a%1").arg(k));
            s.tage[k].alle_stunden.set(QStringLiteral("0%1:00").arg(k));
        }
        return s;
    }
    // The date texts of the day rows of page i with their y.
    static std::vector<std::pair<QString, int>> tage(const Seitenliste& l, int i) {
        std::vector<std::pair<QString, int>> r;
        // Day rows are recognised by shape: ten characters with dots at index 2 and 5, as in
        // "02.03.2026". The y limit leaves out date texts higher up on the page. The result keeps
        // the order of the page's elements, which the tests compare as day order.
        for (const SeitenElement* t : l.seite(i).texte())
            if (t->text.size() == 10 && t->text[2] == u'.' && t->text[5] == u'.' && t->y > 180)
                r.push_back({t->text, t->y});
        return r;
    }
    static QStringList texte(const Seitenliste& l, int i) {
        QStringList r;
        for (const SeitenElement* t : l.seite(i).texte()) r << t->text;
        return r;
    }
};

TEST_F(PlanBerichtTest, TwoWeeksGiveARowPerDayWithThatWeekdaysAmounts) {
    // The first plan is a decoy: position 2 must be drawn, and "anderer" must not turn up in the
    // PDF text.
    schreiben({plan("01.01.2020", "02.01.2020", "anderer"), tagesplan("02.03.2026", "15.03.2026")});
    Seitenliste l;
    EXPECT_EQ(anwendungsplan_zeichnen(l, 2), 14);
    ASSERT_EQ(l.anzahl(), 1);
    const auto t = tage(l, 0);
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[0].first, "02.03.2026");
    EXPECT_EQ(t[13].first, "15.03.2026");
    EXPECT_EQ(t[0].second, kSeitenRand + 25 + 4 * text_hoehe);
    // 22 is the row pitch without extra spacing and without row lines.
    for (std::size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t[i].second - t[i - 1].second, 22);
    // A string list finds whole elements, not parts of them, so the padding counts: "Metoprolol"
    // has 10 characters and is filled up with 20 blanks to 30.
    const QStringList x = texte(l, 0);
    EXPECT_TRUE(x.contains("Metoprolol" + QString(20, u' ')));
    EXPECT_TRUE(x.contains("Samstag"));
    EXPECT_FALSE(x.contains("Sonnabend"));
    EXPECT_TRUE(x.contains("m5    "));  // Saturday's block, padded to six
    EXPECT_TRUE(x.contains("06:00 "));  // Sunday's interval
    EXPECT_EQ(x.count("Alle"), 14);

    // A missing tool fails the test instead of skipping the PDF half unnoticed.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    const QString datei = pfad(QStringLiteral("plan.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler, QStringLiteral("Drucken"))) << fehler.toStdString();
    pdf_rand_pruefen(datei, l);
    const QString text = pdf_text(datei);
    for (const char* erwartet : {"Anwendungsplan für", "Patient", "Metoprolol", "Seite", "Datum", "Morgens", "Stunden",
                                 "07.03.2026", "Samstag", "14.03.2026", "Sonntag", "m0", "a6"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("anderer"));
    EXPECT_FALSE(text.contains("Sonnabend"));
}

TEST_F(PlanBerichtTest, ExactlyLDaysFillOnePageAndTheNextDayStartsAPageUnderAFullHeader) {
    eintrag().anzahl_zeilen = 7;
    eintrag().zeilenabstand = 4;
    schreiben({tagesplan("02.03.2026", "08.03.2026"), tagesplan("02.03.2026", "09.03.2026")});
    Seitenliste l;
    EXPECT_EQ(anwendungsplan_zeichnen(l, 1), 7);
    EXPECT_EQ(l.anzahl(), 1);
    // The second plan has one day more than the 7 rows of a page. The list still holds the page of
    // the first call, so 2 pages rather than 3 show that drawing starts over.
    EXPECT_EQ(anwendungsplan_zeichnen(l, 2), 8);
    ASSERT_EQ(l.anzahl(), 2);
    EXPECT_EQ(tage(l, 0).size(), 7u);
    const auto t2 = tage(l, 1);
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_EQ(t2[0].first, "09.03.2026");
    EXPECT_EQ(t2[0].second, tage(l, 0)[0].second + 4);  // Z lower than on page 1
    const QStringList x = texte(l, 1);
    EXPECT_TRUE(x.contains("Anwendungsplan für"));
    EXPECT_TRUE(x.contains("2"));  // the page number
    EXPECT_TRUE(x.contains("Montag"));
}

TEST_F(PlanBerichtTest, RowLinesLieBelowEveryRow) {
    drucker_satz.plan_linie = 1;
    schreiben({tagesplan("02.03.2026", "04.03.2026")});
    Seitenliste l;
    anwendungsplan_zeichnen(l, 1);
    const auto t = tage(l, 0);
    ASSERT_EQ(t.size(), 3u);
    // A ruled row takes 34 instead of 22: the line sits 22 below the row's text position, and the
    // next row follows 12 below the line.
    EXPECT_EQ(t[1].second - t[0].second, 34);
    int linien = 0;
    for (const SeitenElement& e : l.seite(0).elemente)
        if (e.art == SeitenElement::Art::Rechteck && e.x == 0 && e.x2 == kSeitenBreite && e.y2 == e.y + 1) {
            ++linien;
            EXPECT_EQ(e.y, t[static_cast<std::size_t>(linien - 1)].second + 22);
        }
    // Three lines for three rows, so the last row is ruled as well.
    EXPECT_EQ(linien, 3);
}

TEST_F(PlanBerichtTest, APositionOutsideTheFilePrintsAnEmptyHeaderAndNoRows) {
    schreiben({tagesplan("02.03.2026", "04.03.2026")});
    Seitenliste l;
    anwendungsplan_zeichnen(l, 1);  // leaves the plan's texts behind in nothing shared
    // The file holds one plan, so 0 lies before it and 2 behind it. Both still give one page with
    // its heading.
    for (int nr : {0, 2}) {
        EXPECT_EQ(anwendungsplan_zeichnen(l, nr), 0);
        ASSERT_EQ(l.anzahl(), 1);
        EXPECT_TRUE(tage(l, 0).empty());
        const QStringList x = texte(l, 0);
        EXPECT_TRUE(x.contains("Anwendungsplan für"));
        EXPECT_FALSE(x.contains("Metoprolol" + QString(20, u' ')));
        // The medicine field keeps its width of 30 characters and is printed blank.
        EXPECT_TRUE(x.contains(QString(30, u' ')));
    }
}

TEST_F(PlanBerichtTest, ANonGermanLocaleStillPrintsEveryDayWithGermanNames) {
    // A default-constructed QLocale is a copy of the current default, kept here to restore it at
    // the end. The checks in between do not abort the test, so a failed one still reaches the
    // restoring line.
    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    schreiben({tagesplan("05.03.2026", "08.03.2026")});
    Seitenliste l;
    EXPECT_EQ(anwendungsplan_zeichnen(l, 1), 4);
    const QStringList x = texte(l, 0);
    for (const char* tag : {"Donnerstag", "Freitag", "Samstag", "Sonntag"}) EXPECT_TRUE(x.contains(tag)) << tag;
    EXPECT_FALSE(x.contains("Saturday"));
    QLocale::setDefault(alt);
}

}  // namespace
