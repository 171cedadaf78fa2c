/*
 * Runs the co-payment windows the way a user reaches them, from the menu command through the
 * choice window to the result, print preview or chart. The fixture supplies a small book with
 * three usable and two unusable records, registers the commands and replaces the file dialogs with
 * a script. Choice windows put the period and the search kind into shared variables, which the
 * result windows then work from, so the tests check both. The last tests cover the bar drawing and
 * the income calculator, which hands its result back through a callback and stores it in the
 * master record.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "costs_addresses/berechnung_dialog.h"
#include "costs_addresses/zuzahlung_diagramm_wahl.h"
#include "costs_addresses/zuzahlung_jahre.h"
#include "costs_addresses/berechnung_ergebnis.h"
#include "costs_addresses/einkommen_rechner.h"
#include "settings/teinstell.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_belastung.h"
#include "mainwindow/befehle_costs_addresses.h"
#include "platform/befehl_namen.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/modal.h"
#include "reports/druckfenster.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/costs_addresses/belastung_hilfen.h"
#include "tests/costs_addresses/fenster_bild.h"
#include "tests/costs_addresses/wahl_treiber.h"
#include "tests/support/fenster_hilfen.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/diagramm_fenster.h"

namespace {

// Finds the first visible top-level window of the given type. Hidden windows that still wait for
// deletion are passed over, and null is a regular result that tests use to show that nothing
// opened.
template <class T>
T* offen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

class BelastungFensterTest : public BelastungTest {
protected:
    void SetUp() override {
        BelastungTest::SetUp();
        farben_grundwerte(farb_satz);
        // Returns the script that was active before, which TearDown puts back.
        dialog_alt = dialog_skript_setzen(&dialoge);
        stilmanager_einrichten();
        befehle_costs_addresses_einrichten();
        befehle_belastung_einrichten();
        // The last two records have no date and an impossible one. Their amounts of 99 would show
        // up in the totals if they were counted: the usable sums are 200 for 2022 and 250 + 30 =
        // 280 for 2023.
        zuza_schreiben({{"10.05.2022", 200, "Innere", "Anna", "Dr. Berg"},
                        {"11.06.2023", 250, "Innere", "Ben", "Dr. Kurz"},
                        {"12.07.2023", 30, "Zahnarzt", "Anna", "Dr. Zahn"},
                        {"", 99, "Innere"},
                        {"31.02.2023", 99, "Innere"}});
    }
    void TearDown() override {
        // Windows left open by a test are only marked for deletion here, so the list being walked
        // is not changed on the way.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFenster*>(w)) w->deleteLater();
        // Carries out the pending deletions at once, since no event loop runs at this point. The
        // windows must go while the commands and hooks they may use are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Drivers and hooks set by a test may refer to its local variables, which no longer exist
        // by now. They have to be dropped before anything can call them.
        modal_treiber_setzen({});
        // The current script is a member of this fixture and would be left dangling once the
        // fixture is destroyed.
        dialog_skript_setzen(dialog_alt);
        zuzahlung_browser_setzen({});
        befehle_leeren();
        BelastungTest::TearDown();
    }
    // Runs the calculation command with `waehlen` working the choice.
    void rechnen(const std::function<void(TForm12*)>& waehlen) {
        wahl_bedienen<TForm12>(befehl_name::kZuzahlungberechnen, waehlen);
    }
    // Reports a click on the entry by sending the list's signal, without moving a mouse. The text
    // must match exactly one entry.
    static void nehmen(QListWidget* liste, const QString& text) {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        // Guards the access to the first hit below. On failure only this helper returns, not the
        // test.
        ASSERT_EQ(treffer.size(), 1);
        liste->itemClicked(treffer[0]);
    }
    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

TEST_F(BelastungFensterTest, CalculationShowsTheSelectionAgainstTheBurdenAndStartsAgain) {
    rechnen([&](TForm12* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Berechnung"));
        EXPECT_TRUE(w->CheckBox1->isChecked());
        // The range of years comes from the usable dates in the book, 2022 to 2023.
        EXPECT_EQ(w->RxSpinEdit[1]->value(), 2022);
        EXPECT_EQ(w->RxSpinEdit[2]->value(), 2023);
        EXPECT_FALSE(w->RxSpinEdit[3]->isEnabled());
        // Three dated records have two different specialties, and each is offered once.
        EXPECT_EQ(w->ListBox[1]->count(), 2);
        EXPECT_TRUE(w->ListBox[1]->isVisible());
        EXPECT_FALSE(w->ListBox[2]->isVisible());
        bild(w, QStringLiteral("tform12"));
        nehmen(w->ListBox[1], QStringLiteral("Innere"));
        w->Button1->click();
    });
    EXPECT_EQ(berechnungs_art, 1);
    // Both ends of the period count: 2022 to 2023 is two years.
    EXPECT_EQ(jahr_anzahl, 2);
    TForm6* e = offen<TForm6>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Label[4]->text(), QStringLiteral("Innere"));
    EXPECT_EQ(e->Label[5]->text(), QStringLiteral("2"));
    EXPECT_EQ(e->Label[9]->text(), QStringLiteral("Zeitraum"));
    // Only the two "Innere" records are added, 200 + 250; the dentist's 30 stays out.
    EXPECT_EQ(e->Label[11]->text(), QStringLiteral("450,00"));
    EXPECT_EQ(e->Label[15]->text(), QStringLiteral("600,00"));
    EXPECT_EQ(e->Label[14]->text(), QStringLiteral("Noch belastbar mit"));
    // 450 paid against a burden of 600 over two years, or 300 a year, leaves -150. A negative
    // figure means that the limit has not been reached.
    EXPECT_EQ(e->Label[17]->text(), QStringLiteral("-150,00"));
    EXPECT_EQ(e->Label[17]->property("farbe").toUInt(), 255u);
    EXPECT_EQ(e->Label[13]->property("farbe").toUInt(), 255u);
    // Newest first, the quarter with its year.
    EXPECT_EQ(e->FilterGrid1->zelle(1, 1), QStringLiteral("11.06.2023"));
    // June lies in the second quarter.
    EXPECT_EQ(e->FilterGrid1->zelle(2, 1), QStringLiteral("2/2023"));
    EXPECT_EQ(e->FilterGrid1->zelle(3, 1), QStringLiteral("250,00 €"));
    bild(e, QStringLiteral("tform6"));

    // Export: columns 1 to 9 without the running number; a failed write is reported.
    dialoge.dateien.push_back(pfad(QStringLiteral("ergebnis")));
    e->Button4->click();
    QFile datei(pfad(QStringLiteral("ergebnis.csv")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readLine().startsWith("Datum#Quartal#Betrag#"));
    // The folder "fehlt" does not exist, so the file cannot be created. The last message must then
    // differ from the one that reports success.
    dialoge.dateien.push_back(pfad(QStringLiteral("fehlt/ergebnis")));
    e->Button4->click();
    EXPECT_NE(meldungen.letzter(), kExportiert);

    // "Neue Auswahl": the choice again; an empty term over quarter 2 of 2023 is "Alles".
    modal_treiber_setzen([&](QDialog* d) {
        auto* w = qobject_cast<TForm12*>(d);
        EXPECT_NE(w, nullptr);
        // ASSERT cannot be used in a lambda that returns a value, so a wrong window is reported
        // above and left here.
        if (!w) return 0;
        w->show();
        w->CheckBox2->click();
        EXPECT_EQ(such_art, 2);
        EXPECT_FALSE(w->RxSpinEdit[1]->isEnabled());
        w->RxSpinEdit[4]->setValue(2);
        // The last quarter is put before the first on purpose. setValue does not send
        // editingFinished, so the signal is sent by hand to trigger the correction from 1 to 2.
        w->RxSpinEdit[5]->setValue(1);
        emit w->RxSpinEdit[5]->editingFinished();  // the last quarter never lies before the first
        EXPECT_EQ(w->RxSpinEdit[5]->value(), 2);
        w->Button1->click();
        return 0;
    });
    e->Button1->click();
    modal_treiber_setzen({});
    // Clears away windows that wait for deletion. The pointer e is then looked up again, because
    // the earlier result window must not be used after the new choice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    e = offen<TForm6>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(berechnungs_art, 6);
    // From quarter 2 to quarter 2 is one quarter, and the count of years is set to 0 so that the
    // two kinds of period never mix.
    EXPECT_EQ(quartal_anzahl, 1);
    EXPECT_EQ(jahr_anzahl, 0);
    EXPECT_EQ(e->Label[4]->text(), QStringLiteral("Alles"));
    EXPECT_EQ(e->Label[9]->text(), QStringLiteral("Quartal"));
    EXPECT_EQ(e->Label[8]->text(), QStringLiteral("2023"));
    // A quarter of the yearly 300. Only the 250 from June falls into this quarter, which is 175
    // above the limit, so the label now speaks of a credit and the colour changes.
    EXPECT_EQ(e->Label[15]->text(), QStringLiteral("75,00"));
    EXPECT_EQ(e->Label[14]->text(), QStringLiteral("Guthaben"));
    EXPECT_EQ(e->Label[17]->property("farbe").toUInt(), 16711680u);
    // The title-bar close is "Beenden".
    fenster_offen = 1;
    // The counter was set to 1 just above, so the 0 afterwards comes from closing the window.
    e->close();
    EXPECT_EQ(fenster_offen, 0);

    // A selection without a match: the message, no window.
    meldungen.gezeigt.clear();
    rechnen([&](TForm12* w) {
        // Differs from the stored "Innere" in its first letter only, so the typed term is matched
        // with regard to case.
        w->Edit[1]->setText(QStringLiteral("innere"));
        w->Button1->click();
    });
    EXPECT_EQ(meldungen.texte(), QStringList{belastung_text::kKeineVerwendbarenDaten});
    EXPECT_EQ(offen<TForm6>(), nullptr);
}

TEST_F(BelastungFensterTest, BookWithoutDatedRecordsGetsTheNoticesAndOpensNothing) {
    // The book is not empty, but neither record has a usable date, and so it counts as having no
    // data.
    zuza_schreiben({{"", 10}, {"31.02.2023", 20}});
    // Any modal window that opens makes the test fail through this driver; returning 0 lets the
    // command finish.
    modal_treiber_setzen([](QDialog*) {
        ADD_FAILURE() << "no window opens";
        return 0;
    });
    struct Fall {
        QLatin1StringView befehl;
        QString text;
    };
    // The command that prints a selection has a notice of its own; the other four share one.
    for (const Fall& f : {Fall{befehl_name::kZuzahlungberechnen, belastung_text::kKeineZuzahlungsdaten},
                          Fall{befehl_name::kZuzahlunggesamtberechnen, belastung_text::kKeineZuzahlungsdaten},
                          Fall{befehl_name::kDiagrammZuzahlungsbuch, belastung_text::kKeineZuzahlungsdaten},
                          Fall{befehl_name::kZuzahlungsbuchGesamtberechnendrucken, belastung_text::kKeineZuzahlungsdaten},
                          Fall{befehl_name::kZuzahlungsbuchberechnendrucken, belastung_text::kKeineDaten}}) {
        meldungen.gezeigt.clear();
        EXPECT_TRUE(befehl_ausfuehren(f.befehl));
        EXPECT_EQ(meldungen.texte(), QStringList{f.text}) << QString(f.befehl).toStdString();
        EXPECT_EQ(fenster_offen, 0);
    }
    EXPECT_EQ(offen<TForm5>(), nullptr);
    EXPECT_EQ(offen<TForm18>(), nullptr);
    EXPECT_EQ(offen<TForm14>(), nullptr);
}

TEST_F(BelastungFensterTest, PrintOpeningStartsWithoutPeriodAndPrintsTheSelection) {
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungsbuchberechnendrucken));
    TForm12* w = offen<TForm12>();
    ASSERT_NE(w, nullptr);
    // The print job number tells the later windows what to do: 9 prints a selection, and 10 in the
    // next test prints the whole book.
    EXPECT_EQ(druck_auftrag, 9);
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_FALSE(w->CheckBox2->isChecked());
    // Without a period there is nothing to work out, so the start button stays closed until one of
    // the two boxes is ticked.
    EXPECT_FALSE(w->Button1->isEnabled());
    for (TSpinEdit* s : w->RxSpinEdit) EXPECT_FALSE(s->isEnabled());
    EXPECT_EQ(w->RxSpinEdit[5]->value(), 4);
    w->CheckBox1->click();
    EXPECT_TRUE(w->Button1->isEnabled());
    // Years clamp to the book's range when editing finishes, not on each keystroke.
    w->RxSpinEdit[1]->setValue(2030);
    // The year outside the book is left standing while the user may still be typing, and is pulled
    // back to 2023 only once editing ends.
    EXPECT_EQ(w->RxSpinEdit[1]->value(), 2030);
    emit w->RxSpinEdit[1]->editingFinished();
    EXPECT_EQ(w->RxSpinEdit[1]->value(), 2023);
    EXPECT_EQ(w->RxSpinEdit[2]->value(), 2023);
    // Back to 2022, so that the selection covers both years and both of Anna's records.
    w->RxSpinEdit[1]->setValue(2022);
    emit w->RxSpinEdit[1]->editingFinished();
    // The choice of search kind also renames the group and decides which list is in use, here the
    // third with the patients.
    w->RadioButton[3]->setChecked(true);
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Patient"));
    nehmen(w->ListBox[3], QStringLiteral("Anna"));
    w->Button1->click();
    TForm14* druck = offen<TForm14>();
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck->windowTitle(), belastung_text::kAuswahlDruckTitel);
    EXPECT_EQ(druck->Label2->text(), belastung_text::kAuswahlDruckMarke);
    EXPECT_FALSE(druck->Button6->isVisible());
    QStringList texte;
    // Collects the texts of the first page without their padding, so that whole entries can be
    // compared.
    for (const SeitenElement* t : druck->seiten().seite(0).texte()) texte << t->text.trimmed();
    EXPECT_TRUE(texte.contains(QStringLiteral("Dr. Zahn")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Dr. Berg")));
    // Dr. Kurz belongs to Ben's record of 2023, which lies in the period but not in the selection.
    EXPECT_FALSE(texte.contains(QStringLiteral("Dr. Kurz")));
    EXPECT_TRUE(texte.contains(QStringLiteral("2022 bis 2023")));
    bild(druck, QStringLiteral("auswahl_vorschau"));
    druck->Button3->click();
}

TEST_F(BelastungFensterTest, YearlyOverviewAndWholeBookPrint) {
    // These two values fix the yearly limit: 1 percent of 24000 is 240.
    stamm_satz.bruttoverdienst = 24000;
    stamm_satz.max_zuzahlung_prozent = 1;
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlunggesamtberechnen));
    TForm5* f = offen<TForm5>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gesamtzuzahlung berechnen"));
    TFilterGrid* g = f->FilterGrid1;
    EXPECT_EQ(g->zelle(0, 1), QStringLiteral("2022"));
    EXPECT_EQ(g->zelle(3, 1), QStringLiteral("200,00 €"));
    EXPECT_EQ(g->zelle(4, 1), QStringLiteral("3,33 %"));
    // Row 2 is the year 2023: 250 + 30 = 280 paid, 240 as the limit, and the difference of 40 in
    // the last column checked.
    EXPECT_EQ(g->zelle(9, 2), QStringLiteral("280,00 €"));
    EXPECT_EQ(g->zelle(10, 2), QStringLiteral("240,00 €"));
    EXPECT_EQ(g->zelle(11, 2), QStringLiteral("40,00 €"));
    bild(f, QStringLiteral("tform5"));
    fenster_offen = 1;
    f->close();
    EXPECT_EQ(fenster_offen, 0);

    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungsbuchGesamtberechnendrucken));
    TForm14* druck = offen<TForm14>();
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck_auftrag, 10);
    EXPECT_EQ(druck->windowTitle(), belastung_text::kGesamtDruckTitel);
    EXPECT_EQ(druck->Label2->text(), belastung_text::kGesamtDruckMarke);
    bild(druck, QStringLiteral("gesamt_vorschau"));
    druck->Button3->click();
}

TEST_F(BelastungFensterTest, ChartChoiceDrawsItsOwnYearWhileTheSelectionHoldsAnother) {
    // A selection for 2022 left over from a calculation. The chart must use the year from its own
    // window, which is checked through von_text.
    jahr_von_text = QStringLiteral("2022");
    jahr_bis_text = QStringLiteral("2022");
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kDiagrammZuzahlungsbuch));
    EXPECT_EQ(diagramm_herkunft, 2);
    TForm18* w = offen<TForm18>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->RadioButton[1]->isChecked());
    EXPECT_TRUE(w->RxSpinEdit2->isEnabled());
    bild(w, QStringLiteral("tform18"));
    w->RadioButton[2]->setChecked(true);
    // The monthly chart covers a single year, so the field for the second year is closed.
    EXPECT_FALSE(w->RxSpinEdit2->isEnabled());
    EXPECT_EQ(diagramm_art, 2);
    w->RxSpinEdit1->setValue(2023);
    // Called directly instead of through a click, because it returns the chart window that the
    // test goes on to examine.
    TForm17* d = w->Button1Click();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(von_text, QStringLiteral("2023"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Monatliche Ausgaben"));
    EXPECT_EQ(d->diagramm().fuss, QStringLiteral("Zeitraum Jahr 2023"));
    // Both records of 2023 together, 250 + 30. The 200 from 2022 would make it 480.
    EXPECT_TRUE(d->diagramm().punkt_texte().contains(QStringLiteral("Ges=280")));
    EXPECT_EQ(d->diagramm().werte_einheit, QStringLiteral("€"));
    bild(d, QStringLiteral("diagramm_monate"));
    d->Button3->click();

    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kDiagrammZuzahlungsbuch));
    w = offen<TForm18>();
    ASSERT_NE(w, nullptr);
    w->RadioButton[4]->setChecked(true);
    d = w->Button1Click();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Berechnung nach Rubriken"));
    // No year is set in this second window, and the figures are those of 2022 alone, with its
    // single record of 200.
    EXPECT_EQ(d->diagramm().punkt_texte(), (QStringList{"Innere=200", "Gesamt=200"}));
    bild(d, QStringLiteral("diagramm_rubriken"));
    d->Button3->click();
}

// In 3-D the bars stand on their categories with the depth behind them (a second bar series
// had put each bar beside its category).
TEST_F(BelastungFensterTest, ThreeDimensionalBarsStayCentredOnTheirCategories) {
    // The same check runs for upright columns and for horizontal bars, which swap the roles of the
    // two axes.
    for (bool waagerecht : {false, true}) {
        SCOPED_TRACE(waagerecht);
        Diagramm d;
        d.drei_d = true;
        DiagrammReihe r;
        r.art = waagerecht ? DiagrammArt::Balken : DiagrammArt::Saeulen;
        r.werte_zeigen = false;
        // The colour value has red in its lowest byte, so 0x0000FF must appear as QColor(255, 0,
        // 0).
        r.punkte = {{50, QStringLiteral("a"), 0x0000FFu}, {100, QStringLiteral("b"), 0x0000FFu}};
        d.reihen.push_back(r);
        TDiagramm c;
        c.resize(800, 600);
        c.zeichnen(d);
        c.show();
        QCoreApplication::processEvents();
        const QImage bild = c.grab().toImage();
        const QRectF f = c.zeichenflaeche();
        for (int i = 0; i < 2; ++i) {
            // The middle of each category as a share of the axis: 0.25 and 0.75 for two
            // categories. On an axis 600 pixels long that is 150 and 450.
            const double mitte = (i + 0.5) / 2.0;
            // The probe lies 10 pixels inside the base line, where the shorter bar is hit as well.
            // Horizontal bars are counted from the bottom upwards, hence the subtraction from
            // bottom.
            const QPoint p = waagerecht ? QPoint(int(f.left() + 10), int(f.bottom() - mitte * f.height()))
                                        : QPoint(int(f.left() + mitte * f.width()), int(f.bottom() - 10));
            EXPECT_EQ(bild.pixelColor(p), QColor(255, 0, 0)) << i;
        }
    }
}

TEST_F(BelastungFensterTest, IncomeCalculatorWorksOutAndHandsBackTheResult) {
    ASSERT_TRUE(stamm_speichern());
    // Set in memory after the record was saved, for the calculator to use as the spouse's
    // allowance.
    stamm_satz.freibetrag_ehepartner = 6000;
    QDialog einstellungen;
    QString uebergeben;
    EinkommenVorgabe v;
    v.waehrung = QStringLiteral("€");
    v.kinder = 2;
    v.kinder_text = TEinstell::kinder_text(2);
    v.kinder_freibetrag = 16000;
    v.fenster = &einstellungen;
    // Receives the result as text. It refers to a local variable, so the calculator must not call
    // it after this test has ended.
    v.ergebnis = [&](const QString& t) { uebergeben = t; };
    // The settings window reaches the calculator only through this hook. Calling an empty one
    // would throw, so it is checked first.
    ASSERT_TRUE(einstell_haken().einkommen_berechnen);
    einstell_haken().einkommen_berechnen(v);
    auto* f = einstellungen.findChild<TForm7*>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Label[6]->text(), QStringLiteral("2 Kinder"));
    EXPECT_EQ(f->CurrencyEdit[4]->value(), 16000.0);
    EXPECT_FALSE(f->CurrencyEdit[3]->isEnabled());
    // Without an income the result is 0 and not -16000, the allowance alone.
    EXPECT_EQ(f->CurrencyEdit[2]->text(), QStringLiteral("0"));
    // Only digits reach the income.
    tippen(f->CurrencyEdit[1], QStringLiteral("3-0,a00x0"));
    EXPECT_EQ(f->CurrencyEdit[1]->value(), 30000.0);
    // 30000 less the children's 16000. Ticking the box below takes off another 6000 and gives
    // 8000.
    EXPECT_EQ(f->CurrencyEdit[2]->value(), 14000.0);
    f->CheckBox1->setChecked(true);
    EXPECT_EQ(f->CurrencyEdit[3]->value(), 6000.0);
    EXPECT_EQ(f->CurrencyEdit[2]->value(), 8000.0);
    bild(f, QStringLiteral("tform7"));
    f->CurrencyEdit[1]->setText(QStringLiteral("10000"));
    // 10000 - 16000 - 6000. The result may fall below zero and is not cut off there.
    EXPECT_EQ(f->CurrencyEdit[2]->value(), -12000.0);
    // Both earn: the spouse box cleared and disabled, its allowance 0.
    f->RadioButton2->setChecked(true);
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->CheckBox1->isEnabled());
    EXPECT_EQ(f->CurrencyEdit[3]->value(), 0.0);
    // With the spouse's allowance gone, 10000 - 16000 remains.
    EXPECT_EQ(f->CurrencyEdit[2]->value(), -6000.0);
    f->CurrencyEdit[1]->setText(QString());
    EXPECT_EQ(f->CurrencyEdit[2]->text(), QStringLiteral("0"));
    // The result takes typing and is stored as it stands.
    f->CurrencyEdit[2]->setText(QStringLiteral("-12000"));
    f->Button1->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(uebergeben, QStringLiteral("-12000"));
    EXPECT_EQ(stamm_satz.bruttoverdienst, -12000.0);
    const QByteArray sti = datei_lesen(QStringLiteral("Buch.sti"));
    double gespeichert = 0;
    // Reads the figure straight from the file at byte 512, independently of the code that loads
    // records. Copying avoids reading a double from an address that may not be aligned for it.
    std::memcpy(&gespeichert, sti.constData() + 512, sizeof gespeichert);
    EXPECT_EQ(gespeichert, -12000.0);
    // A result beyond what a money field takes is refused: nothing stored, the window stays.
    einstell_haken().einkommen_berechnen(v);
    // Twenty-five nines are accepted by the field as digits but are too large as an amount. The
    // calculator window is the same object as before, shown again by the hook.
    tippen(f->CurrencyEdit[1], QString(25, u'9'));
    uebergeben.clear();
    f->Button1->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(meldungen.letzter(), zuz_text::kFalscherBetrag);
    EXPECT_TRUE(uebergeben.isEmpty());
    EXPECT_EQ(stamm_satz.bruttoverdienst, -12000.0);
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.sti")), sti);

    // "Internet" opens http and https addresses only; the address is a setting.
    QList<QUrl> geoeffnet;
    // Catches the address instead of starting a browser, so the test can count how often one would
    // have opened.
    zuzahlung_browser_setzen([&](const QUrl& u) { geoeffnet << u; });
    einstell_haken().einkommen_berechnen(v);
    EXPECT_EQ(f->Label[12]->text(), belastung_text::kWebseiteVorgabe);
    f->Button3->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    {
        // The inner block matters: QSettings writes its changes to the file when it is destroyed,
        // which must happen before the calculator is opened again.
        QSettings s(pfad(kInstallationsDatei), QSettings::IniFormat);
        s.setValue(QStringLiteral("zuzahlung/webseite"), QStringLiteral("file:///etc/passwd"));
    }
    einstell_haken().einkommen_berechnen(v);
    f->Button3->click();
    // The count stays at 1 from the first press, so the file address was refused with a message
    // and never passed on.
    EXPECT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(meldungen.letzter(), belastung_text::kNurWebadressen);
    f->Button2->click();
}

}  // namespace
