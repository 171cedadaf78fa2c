/*
 * Exercises the medication plan from medication lookup and entry through change and deletion to
 * the printed report. Input is gathered in a MedplanEingabe, which aplan_n_bauen turns into the
 * fixed-size record kept in Buch.Apn; medication details come from Buch.med. Windows are opened by
 * command and fetched through instanz(), after which the tests call their click handlers directly
 * and read the fields back. Messages collect in meldungen, and an answer is queued there before
 * the click that needs it. Window methods count rows from 1, the arrays in input and record from
 * 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>

#include "tests/support/pdf_text.h"
#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_plans.h"
#include "tests/plans/plan_fenster_hilfen.h"
#include "tests/support/pdf_rand.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/plan_bericht.h"
#include "plans/tanw_anz.h"
#include "plans/tanwendung_n.h"
#include "plans/tanwendung_n_aen.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include "storage/auswahl_namen.h"
#include "storage/satz/medi_satz.h"

namespace {

// Adds writers for the two data files. Both begin with an empty file, so record numbers follow the
// order of writing.
class MedikationsplanTest : public PlanFensterBasis {
protected:
    // Medication records: each a list of (slot from 1, medication, ingredient, content).
    struct Platz {
        int nr;
        const char *medikament, *wirkstoff, *inhalt;
    };
    // The plan as typed, the only record of the book's plan file.
    void plan_schreiben(const MedplanEingabe& e) {
        const TAplan_n_satz s = aplan_n_bauen(e);
        // With a fixed record size the file is a plain run of records, and the single plan becomes
        // number 1, the position the report tests draw.
        SatzDatei d(pfad("Buch.Apn"), sizeof(TAplan_n_satz));
        ASSERT_TRUE(d.leer_anlegen());
        ASSERT_TRUE(d.anhaengen(&s));
    }
    // Writes one record per inner list, in the given order, which decides whose match comes last
    // in the lookup. ASSERT_TRUE returns from this helper alone: after a failed write the test
    // counts as failed, but its body runs on.
    void med_schreiben(const std::vector<std::vector<Platz>>& saetze) {
        SatzDatei d(pfad("Buch.med"), sizeof(TMedi_satz));
        ASSERT_TRUE(d.leer_anlegen());
        for (const auto& plaetze : saetze) {
            auto s = std::make_unique<TMedi_satz>();
            // Slots that the list does not name stay zero and so read as empty.
            std::memset(s.get(), 0, sizeof(TMedi_satz));
            // The entry test works for Anna Muster and still gets its values from these records,
            // so the lookup does not depend on the patient.
            s->patient.set(QStringLiteral("Bert"));
            for (const Platz& p : plaetze) {
                // Slot 1 is index 0; a number below 1 would write in front of the array.
                s->medikament[p.nr - 1].set(QString::fromUtf8(p.medikament));
                s->wirkstoff[p.nr - 1].set(QString::fromUtf8(p.wirkstoff));
                s->inhalt[p.nr - 1].set(QString::fromUtf8(p.inhalt));
            }
            ASSERT_TRUE(d.anhaengen(s.get()));
        }
    }
};

TEST_F(MedikationsplanTest, LookupScansSlotsDownwardsLastMatchWinsAndEmptyFieldsKeep) {
    // Record 1: slot 50 then slot 1 (scanned later); record 2 scanned last with an empty ingredient.
    med_schreiben({{{50, "Ibu", "früh", "20 St."}, {1, "Ibu", "Ibuprofen", ""}, {2, "ibu", "falsch", "x"}},
                   {{7, "Ibu", "", "50 St."}}});
    MedplanZeile z;
    // The old unit has to be replaced by the lookup, while the strength has to survive it, since
    // the records written here carry none.
    z.einheit = QStringLiteral("alt");
    z.staerke = QStringLiteral("400");
    medikament_lesen(QStringLiteral("Ibu"), 3, z);
    EXPECT_EQ(z.medikament, "Ibu");
    // Slot 50 gives "früh" first, slot 1 comes later in the downward scan and replaces it, and the
    // empty ingredient in record 2 leaves "Ibuprofen" standing.
    EXPECT_EQ(z.wirkstoff, "Ibuprofen");
    // Slot 50 gives "20 St.", slot 1 has no content and keeps it, then slot 7 of record 2 replaces
    // it with "50 St.".
    EXPECT_EQ(z.einheit, "50 St.");
    EXPECT_EQ(z.staerke, "400");
    MedplanZeile sonder;
    medikament_lesen(QStringLiteral("Ibu"), 11, sonder);  // rows 11 and 12 take nothing
    EXPECT_TRUE(sonder.wirkstoff.isEmpty());
}

TEST_F(MedikationsplanTest, EntryPicksIntoTheClickedRowChecksAndStoresTheNamedRows) {
    med_schreiben({{{1, "Ibu", "Ibuprofen", "20 St."}}});
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungN, 1), QStringLiteral("Ibu"));
    // Set before the command runs, because the window already shows the place in Edit3 when it
    // opens.
    stamm_satz.plz_ort.set(QStringLiteral("12345 Ort"));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplanerfassen));
    TAnwendung_n* e = TAnwendung_n::instanz();
    EXPECT_EQ(e->Edit111->text(), "Muster");
    EXPECT_EQ(e->Edit1->text(), "Anna");
    EXPECT_EQ(e->Edit3->text(), "12345 Ort");
    EXPECT_EQ(e->gezeigte_liste(), 1);
    // A column click sets two things: which list is shown and which row the next pick fills. The
    // unit column brings up list 4.
    e->spalte_geklickt(TAnwendung_n::Einheit, 8);
    EXPECT_EQ(e->gezeigte_liste(), 4);
    EXPECT_EQ(e->GroupBox2->title(), "Inhalt");
    e->Edit111Click();  // Name changes neither the list nor a row selector
    EXPECT_EQ(e->gezeigte_liste(), 4);
    // Row 12 is one of the two special rows, so the pick writes the name but looks up no
    // ingredient.
    e->spalte_geklickt(TAnwendung_n::Medikament, 12);
    e->ListBoxClick(1, e->ListBox[1]->item(0));
    EXPECT_EQ(e->feld(TAnwendung_n::Medikament, 12)->text(), "Ibu");
    EXPECT_TRUE(e->feld(TAnwendung_n::Wirkstoff, 12)->text().isEmpty());
    EXPECT_EQ(e->Edit1->text(), "Anna");  // Vorname is left alone
    // The same pick in an ordinary row also fetches ingredient and unit from Buch.med.
    e->spalte_geklickt(TAnwendung_n::Medikament, 2);
    e->ListBoxClick(1, e->ListBox[1]->item(0));
    EXPECT_EQ(e->feld(TAnwendung_n::Wirkstoff, 2)->text(), "Ibuprofen");
    EXPECT_EQ(e->feld(TAnwendung_n::Einheit, 2)->text(), "20 St.");
    e->zeitpunkt(12)->setText(QStringLiteral("bei Bedarf"));
    e->menge(2, 1)->setText(QStringLiteral("1"));
    // Row 5 gets a doctor but no medication; a row without a name must not reach the record, as
    // checked below.
    e->feld(TAnwendung_n::Arzt, 5)->setText(QStringLiteral("ohne Medikament"));

    // The end date has not been filled in yet, so one click reports both dates, the beginning
    // first, and no file is created.
    e->DateEdit1->leeren();
    e->Button1Click();
    EXPECT_EQ(meldungen.texte(), (QStringList{plan_text::kBeginnFalsch, plan_text::kEndeFalsch}));
    EXPECT_FALSE(QFile::exists(pfad("Buch.Apn")));
    e->DateEdit1->setText(QStringLiteral("01.03.2026"));
    e->DateEdit2->setText(QStringLiteral("31.03.2026"));
    e->Button1Click();
    EXPECT_FALSE(e->isVisible());
    const auto s = aplan_n_lesen(1);
    ASSERT_TRUE(s);
    // One record takes 8680 bytes and the file holds nothing besides, so its size also proves that
    // one plan was stored.
    EXPECT_EQ(datei_lesen("Buch.Apn").size(), 8680);
    // Rows 2 and 12 are named and count; row 5 does not.
    EXPECT_EQ(s->anzahl_medikamente, 2);
    EXPECT_EQ(s->zeilen[1].wirkstoff.get(), "Ibuprofen");
    EXPECT_EQ(s->zeilen[1].menge_morgens.get(), "1");
    // The record keeps the special rows apart from the ordinary ones: row 12 is sonderzeilen[1],
    // whereas row 2 is zeilen[1].
    EXPECT_EQ(s->sonderzeilen[1].zeitpunkt.get(), "bei Bedarf");
    EXPECT_TRUE(s->zeilen[4].arzt.get().isEmpty());
    EXPECT_EQ(s->ort.get(), "12345 Ort");
}

// A medication plan beginning on `beginn` with the given Medikament names in rows 1 … 12.
TAplan_n_satz medplan(const QString& beginn, const QStringList& namen) {
    MedplanEingabe e;
    e.name = QStringLiteral("Muster");
    e.vorname = QStringLiteral("Anna");
    e.beginnen = beginn;
    e.beenden = QStringLiteral("31.12.2026");
    // Name r lands in row r + 1, and an empty name leaves that row unnamed. The index is not
    // checked, so the list must not be longer than the plan has rows.
    for (int r = 0; r < namen.size(); ++r) e.zeilen[static_cast<std::size_t>(r)].medikament = namen[r];
    return aplan_n_bauen(e);
}

TEST_F(MedikationsplanTest, ChangeWindowKeepsItsOwnRowSelectorsChangesAndDeletesTheLastPlan) {
    // The entry and the change window read separate lists, so the same ingredient goes into both.
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungN, 2), QStringLiteral("Wirk"));
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungNAen, 2), QStringLiteral("Wirk"));
    // 31 February does not exist, yet the record can be built: the date check belongs to the store
    // button of the window, not to aplan_n_bauen.
    TAplan_n_satz kaputt = medplan("31.02.2026", {"", "Rest"});
    SatzDatei d(pfad("Buch.Apn"), sizeof(TAplan_n_satz));
    ASSERT_TRUE(d.leer_anlegen());
    // Appending directly fixes the order, A as plan 1 and the invalid plan as 2, without sorting
    // by date.
    for (const TAplan_n_satz& s : {medplan("01.01.2026", {"A"}), kaputt}) ASSERT_TRUE(d.anhaengen(&s));

    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplanerfassen));
    TAnwendung_n* e = TAnwendung_n::instanz();
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplananzeigen));
    TAnw_anz_n* l = TAnw_anz_n::instanz();
    // Choosing the row in code is followed by the grid's click handler, and the button that opens
    // the change window has to be enabled after it.
    l->FilterGrid1->zeile_waehlen(2);
    l->FilterGrid1Click();
    ASSERT_TRUE(l->Button1->isEnabled());
    l->Button1Click();
    TAnwendung_n_aen* a = TAnwendung_n_aen::instanz();
    EXPECT_EQ(a->Label18->text(), "2");
    EXPECT_EQ(a->Label22->text(), "2");
    // The rows of a plan with an invalid date are shown all the same.
    EXPECT_EQ(a->feld(TAnwendung_n::Medikament, 2)->text(), "Rest");

    // A click in one window never moves the row that a pick in the other fills.
    e->spalte_geklickt(TAnwendung_n::Wirkstoff, 4);
    a->spalte_geklickt(TAnwendung_n::Wirkstoff, 2);
    // With a shared row selector, the later click on row 2 of the change window would send this
    // pick to row 2 instead of row 4.
    e->ListBoxClick(2, e->ListBox[2]->item(0));
    EXPECT_EQ(e->feld(TAnwendung_n::Wirkstoff, 4)->text(), "Wirk");
    EXPECT_TRUE(a->feld(TAnwendung_n::Wirkstoff, 2)->text().isEmpty());
    a->ListBoxClick(2, a->ListBox[2]->item(0));
    EXPECT_EQ(a->feld(TAnwendung_n::Wirkstoff, 2)->text(), "Wirk");
    EXPECT_TRUE(e->feld(TAnwendung_n::Wirkstoff, 2)->text().isEmpty());

    a->Button1Click();  // the invalid date is refused
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kBeginnFalsch});
    meldungen.gezeigt.clear();
    // 2025 lies before the beginning of plan A, so the changed plan moves from position 2 to 1 and
    // A becomes 2.
    a->DateEdit1->setText(QStringLiteral("01.01.2025"));
    a->Button1Click();
    EXPECT_FALSE(a->isVisible());
    ASSERT_TRUE(aplan_n_lesen(1));
    EXPECT_EQ(aplan_n_lesen(1)->zeilen[1].wirkstoff.get(), "Wirk");
    EXPECT_EQ(aplan_n_lesen(2)->zeilen[0].medikament.get(), "A");

    // Another store moves the last plan: the change window refuses to delete what it shows.
    a->oeffnen(2);
    // The window shows A as plan 2. The new plan of 2024 sorts to the front, which makes A number
    // 3 and puts "Rest" at 2, so deleting by position would hit the wrong plan.
    ASSERT_TRUE(aplan_n_sortieren(medplan("01.01.2024", {"früh"})).ok);
    const QByteArray vorher = datei_lesen("Buch.Apn");
    // The queued answer is yes, so an unchanged file comes from the refusal and not from a
    // declined question.
    meldungen.antworten.push_back(Antwort::Ja);
    a->Button5Click();
    EXPECT_EQ(datei_lesen("Buch.Apn"), vorher);
    // Opened at its new position, A can be deleted; "früh" and "Rest" remain.
    a->oeffnen(3);
    meldungen.antworten.push_back(Antwort::Ja);
    a->Button5Click();
    EXPECT_EQ(datei_lesen("Buch.Apn").size(), 2 * 8680);
    EXPECT_EQ(aplan_n_lesen(2)->zeilen[1].medikament.get(), "Rest");

    // Its print window's "Druckeinstellung" opens the medication plan's job.
    a->oeffnen(1);
    a->Button2Click();
    TForm14* druck = nullptr;
    // The print window is found among the top-level widgets by its type; if several were open, the
    // last one found would be taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) druck = f;
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck->eigene_drucker_art(), kDruckMedikationsplan);
}

TEST_F(MedikationsplanTest, ReportPrintsTheNamedRowsLandscapeOnOnePage) {
    // Loaded before the changes below, which alter drucker_satz in memory through a reference to
    // one of its entries.
    ASSERT_TRUE(drucker_lesen());
    TDrucker_eintrag& en = drucker_satz.eintraege[drucker_eintrag_nr(kDruckMedikationsplan)];
    en.zeilenabstand = 2;
    en.linker_rand = 0;
    en.anzahl_zeilen = 1;  // would have begun a page of only the header
    drucker_satz.plan_linie = 0;
    // aplan_n_eingabe turns the record back into an input, so further fields can be set before
    // plan_schreiben builds the record again.
    MedplanEingabe e = aplan_n_eingabe(medplan("31.02.2026", {"Eins", "Zwei"}));
    e.zeilen[10].medikament = QStringLiteral("Elf");
    e.zeilen[10].zeitpunkt = QStringLiteral("bei Bedarf");
    e.zeilen[0].mengen = {QStringLiteral("1"), {}, {}, {}};
    plan_schreiben(e);
    Seitenliste l;
    // The result is the number of rows printed: "Eins", "Zwei" and "Elf".
    EXPECT_EQ(anwendungsplan_n_zeichnen(l, 1), 3);
    ASSERT_EQ(l.anzahl(), 1);
    EXPECT_EQ(l.ausrichtung(), QPageLayout::Landscape);
    // Maps each text to its height on the page. A text drawn twice keeps the later value, and
    // asking for a missing one yields 0.
    std::map<QString, int> y;
    for (const SeitenElement* t : l.seite(0).texte()) y[t->text] = t->y;
    EXPECT_EQ(y["Eins"], kSeitenRand + 70 + 2 * text_hoehe);
    EXPECT_EQ(y["Zwei"] - y["Eins"], 22);
    // Row 11 follows row 2 at the normal pitch of 22: the unnamed rows between them take up no
    // space.
    EXPECT_EQ(y["Elf"] - y["Zwei"], 22);
    EXPECT_EQ(y["bei Bedarf"], y["Elf"]);
    EXPECT_EQ(anwendungsplan_n_zeichnen(l, 5), 0);  // beyond the file: an empty header

    // Drawn again because the call before left the empty header in the list, and the PDF needs
    // plan 1.
    EXPECT_EQ(anwendungsplan_n_zeichnen(l, 1), 3);
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    const QString datei = pfad(QStringLiteral("medplan.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler, QStringLiteral("Drucken"))) << fehler.toStdString();
    pdf_rand_pruefen(datei, l);
    const QString text = pdf_text(datei);
    for (const char* erwartet : {"Medikationssplan für", "Patient :", "Anna Muster", "Eins", "Elf", "bei Bedarf",
                                 "Wirkstoff", "31.02.2026", "Seite"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {datei});
    info.waitForFinished(30000);
    const QString daten = QString::fromUtf8(info.readAllStandardOutput());
    // Captures width and height as pdfinfo prints them; an A4 sheet lying on its side gives about
    // 842 x 595 points.
    const QRegularExpression groesse(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const auto t = groesse.match(daten);
    ASSERT_TRUE(t.hasMatch()) << daten.toStdString();
    EXPECT_GT(t.captured(1).toDouble(), t.captured(2).toDouble());  // a landscape sheet
    // The next report that sets no orientation prints portrait.
    Seitenliste neu;
    EXPECT_EQ(neu.ausrichtung(), QPageLayout::Portrait);
}

// Texts longer than their columns end before the next column, cut with "…"; the dose columns
// hold only their doses; the PDF is titled by the plan.
TEST_F(MedikationsplanTest, ReportCutsLongTextsBeforeTheNextColumn) {
    TDrucker_eintrag& en = drucker_satz.eintraege[drucker_eintrag_nr(kDruckMedikationsplan)];
    en.zeilenabstand = 2;
    en.linker_rand = 0;
    drucker_satz.plan_linie = 0;
    MedplanEingabe e = aplan_n_eingabe(medplan("01.03.2026", {"Diazepam ratiopharm 10 mg", "Pflaster"}));
    MedplanZeile& z = e.zeilen[0];
    z.wirkstoff = QStringLiteral("Diazepam und Hilfsstoffe");
    z.staerke = QStringLiteral("10 mg/Stück");
    z.form = QStringLiteral("Tabletten");
    // Four short doses stand right after the form column, so a form text running over would show
    // up among them.
    z.mengen = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("½")};
    z.einheit = QStringLiteral("Stück Tablette");
    z.hinweise = QStringLiteral("Unzerkaut mit reichlich Wasser");
    z.grund = QStringLiteral("Angst- und Spannungszustände");
    z.arzt = QStringLiteral("Dr. Pfeffer-Schäfer, Innere Medizin");
    e.zeilen[1].wirkstoff = QStringLiteral("Zinkoxid");
    e.zeilen[1].form = QStringLiteral("Pflaster Efflorescens");
    plan_schreiben(e);
    Seitenliste l;
    ASSERT_EQ(anwendungsplan_n_zeichnen(l, 1), 2);
    EXPECT_EQ(l.titel(), QStringLiteral("Medikationssplan für Anna Muster"));
    const QString datei = pfad(QStringLiteral("medplan_lang.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler, l.titel())) << fehler.toStdString();
    pdf_rand_pruefen(datei, l,
                     {z.wirkstoff, z.staerke, z.form, z.einheit, z.hinweise, z.grund, z.arzt, e.zeilen[1].form,
                      QStringLiteral("Diazepam ratiopharm 10 mg")});

    // The row's words in reading order: the form cut ("Table…" in the fonts here: the column
    // holds no more with 1 mm before the doses), then the four doses alone.
    const std::vector<PdfWort> w = pdf_woerter(datei);
    // The unit in this row also contains a word beginning with "Tab", so the search relies on the
    // form coming first in the word list.
    const auto form = std::find_if(w.begin(), w.end(), [](const PdfWort& x) { return x.text.startsWith(u"Tab"); });
    ASSERT_NE(form, w.end()) << pdf_text(datei).toStdString();
    // chopped(1) removes the ellipsis, a single character, and the rest must be a beginning of the
    // full word: "Table…" leaves "Table".
    EXPECT_TRUE(form->text.endsWith(u'…') && QStringLiteral("Tabletten").startsWith(form->text.chopped(1)))
        << form->text.toStdString();
    std::vector<PdfWort> zeile;
    // Words of the same line have nearly the same top edge, hence the tolerance of 1; of these,
    // the ones to the right of the form are kept.
    for (const PdfWort& x : w)
        if (std::abs(x.y_min - form->y_min) < 1 && x.x_min > form->x_max) zeile.push_back(x);
    // The order of words in the PDF need not be their order on the page, so they are sorted from
    // left to right.
    std::sort(zeile.begin(), zeile.end(), [](const PdfWort& a, const PdfWort& b) { return a.x_min < b.x_min; });
    QStringList danach;
    // Four words cover the dose columns; what follows belongs to later columns. Fewer words simply
    // give a shorter list, which fails the comparison.
    for (std::size_t i = 0; i < zeile.size() && i < 4; ++i) danach << zeile[i].text;
    EXPECT_EQ(danach, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("½")}));
    // In the extracted text, form and ingredient of row 2 must not run together into one word.
    EXPECT_FALSE(pdf_text(datei).contains(QStringLiteral("EfflorescZinkoxid")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {datei});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Medikationssplan für Anna Muster")));
}

// Makes pictures of the entry window, the change window and the print preview for viewing by eye.
// It is skipped unless the environment variable is set.
TEST_F(MedikationsplanTest, EntryLooksFinished) {
    if (qEnvironmentVariable("SALVORANTES_BILDER").isEmpty()) GTEST_SKIP() << "no picture folder";
    for (const char* m : {"Metoprolol 47,5", "Ibuprofen 400", "Ramipril 5"})
        auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungN, 1), QString::fromUtf8(m));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplanerfassen));
    TAnwendung_n* e = TAnwendung_n::instanz();
    e->DateEdit1->setText(QStringLiteral("01.01.2027"));
    e->DateEdit2->setText(QStringLiteral("31.03.2027"));
    for (int r = 1; r <= 3; ++r) {
        e->spalte_geklickt(TAnwendung_n::Medikament, r);
        // Names were added in the order of the rows, so item r - 1 belongs to row r.
        e->ListBoxClick(1, e->ListBox[1]->item(r - 1));
    }
    e->menge(1, 1)->setText(QStringLiteral("1"));
    e->menge(1, 3)->setText(QStringLiteral("1"));
    e->feld(TAnwendung_n::Form, 1)->setText(QStringLiteral("Tabl."));
    e->zeitpunkt(11)->setText(QStringLiteral("bei Schmerzen"));
    e->feld(TAnwendung_n::Medikament, 11)->setText(QStringLiteral("Paracetamol 500"));
    e->resize(1300, 720);
    bild(e, QStringLiteral("medikationsplan_erfassen"));
    // Stores the plan, which the list window needs so that there is something to open for the
    // change picture.
    e->Button1Click();
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplananzeigen));
    TAnw_anz_n::instanz()->Button1Click();
    TAnwendung_n_aen* a = TAnwendung_n_aen::instanz();
    a->resize(1340, 760);
    bild(a, QStringLiteral("medikationsplan_aendern"));
    a->Button2Click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) {
            f->resize(1100, 800);
            bild(f, QStringLiteral("medikationsplan_vorschau"));
        }
}

}  // namespace
