/*
 * Drives the plan windows the way a user would and checks what they show, report and store. A test
 * opens the entry, list or change window through its command, fills the widgets directly, calls
 * the click handlers, and then compares the collected messages, the widgets and the contents of
 * Buch.Apl. The windows come from instanz() and are opened again within one test, so pointers
 * taken earlier keep serving after a reopening. The globals fenster_offen, aplan_anzahl and
 * datensatz_nr are part of the checked state. Records must be written before a list is opened,
 * because a list without data reports that and does not stay visible.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "tests/support/fenster_hilfen.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_plans.h"
#include "tests/plans/plan_fenster_hilfen.h"
#include "platform/befehl_namen.h"
#include "storage/auswahl_namen.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/tanw_anz.h"
#include "plans/tanwendung.h"
#include "plans/tanwendung_aendern.h"
#include "plans/twochenplan.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tzeitedit.h"
#include "reports/druckfenster.h"

namespace {

// Adds the two ways into the windows that the tests share: the entry directly by its command, the
// change window by way of the plan-1 list. Both go through befehl_ausfuehren or the list helper,
// not through a constructor, so the commands are exercised as well.
class PlanFensterTest : public PlanFensterBasis {
protected:
    // Five plans P1 … P5 beginning on the 1st … 5th of January 2024.
    void fuenf_plaene() {
        std::vector<TAplan_satz> v;
        // The zero before %1 is literal, so the dates are well formed for one-digit i: i = 2 gives
        // "02.01.2024" and "P2", while 10 would give "010.01.2024".
        for (int i = 1; i <= 5; ++i)
            v.push_back(
                plan(QStringLiteral("0%1.01.2024").arg(i), QStringLiteral("31.01.2024"), QStringLiteral("P%1").arg(i)));
        // The begin dates rise with i, so the file already stands in the order by begin date that
        // the change tests expect.
        schreiben(v);
    }
    // The plan-1 list opened by its command and the change window opened on grid row `zeile`.
    TAnwendung_aendern* aendern_oeffnen(int zeile) {
        // Rows count from 1: after fuenf_plaene, row 2 opens P2, which is element 1 of alle().
        return aendern_ueber_liste<TAnw_anz, TAnwendung_aendern>(befehl_name::kAnwendungsplan1anzeigen, zeile);
    }
    TAnwendung* erfassen_oeffnen() {
        // EXPECT and not ASSERT, because a function with a return value cannot use the ASSERT
        // macros. A failed command is reported and the test goes on with the instance.
        EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplanerfassen));
        return TAnwendung::instanz();
    }
};

TEST_F(PlanFensterTest, EntryShowsItsMessagesInOrderAndStoresNothing) {
    TAnwendung* e = erfassen_oeffnen();
    EXPECT_EQ(e->windowTitle(), "Anwendungsdaten erfassen für Anna Muster");
    // The name comes from stamm_satz, which the fixture fills with Anna Muster, and not from an
    // earlier input.
    EXPECT_EQ(e->Edit111->text(), "Anna");
    e->Edit111->clear();
    e->Button1Click();
    // One click runs both checks; the missing name does not end the validation before the end date
    // is looked at. No message about the begin appears although the test has set none, so the
    // entry opens with a begin date that passes.
    EXPECT_EQ(meldungen.texte(), (QStringList{plan_text::kPflichtfelder, plan_text::kEndeFalsch}));
    // The focus goes to the field of the last message, not back to the emptied name.
    EXPECT_EQ(e->focusWidget(), e->DateEdit2);
    // The messages pile up across clicks, so the list is emptied to let the next comparison see
    // those of the second click alone.
    meldungen.gezeigt.clear();
    e->Edit111->setText(QStringLiteral("Anna"));
    e->Edit222->setText(QStringLiteral("Ibuprofen"));
    // A well-formed text for a day that does not exist: February 2024 ends on the 29th. The end is
    // still empty, so two date messages are due.
    e->DateEdit1->setText(QStringLiteral("31.02.2024"));
    e->Button1Click();
    EXPECT_EQ(meldungen.texte(), (QStringList{plan_text::kBeginnFalsch, plan_text::kEndeFalsch}));
    // A refused entry must not even create the file, since an empty one would already change what
    // a list finds.
    EXPECT_FALSE(existiert("Buch.Apl"));
    EXPECT_EQ(e->Edit222->text(), "Ibuprofen");
}

TEST_F(PlanFensterTest, EntryStoresAPlanResetsItsRowsAndLeavesUntickedDaysZero) {
    TAnwendung* e = erfassen_oeffnen();
    TWochenplan* p = e->plan;
    e->Edit222->setText(QStringLiteral("Ibuprofen"));
    e->DateEdit1->setText(QStringLiteral("01.01.2024"));
    e->DateEdit2->setText(QStringLiteral("07.01.2024"));
    // In the week table days count from 1 for Monday to 7 for Sunday, and the times of a day from
    // 1 to 4: 1 is stored as morgens, 3 as abends, 4 as nachts. The arrays of the record count
    // from 0, so tag_box(1) ends up in wochentag[0] and tage[0].
    p->tag_box(1)->setChecked(true);
    p->zeit_box(1, 1)->setChecked(true);
    p->menge(1, 1)->setText(QStringLiteral("1"));
    e->Button1Click();
    EXPECT_TRUE(meldungen.texte().isEmpty());
    // The caption carries the success notice; a successful store adds nothing to the messages.
    EXPECT_EQ(e->windowTitle(), plan_text::kGespeichert);
    EXPECT_TRUE(e->DateEdit1->leer());
    EXPECT_TRUE(e->DateEdit2->leer());
    EXPECT_FALSE(p->tag_box(1)->isChecked());
    EXPECT_FALSE(p->zeit_box(1, 1)->isChecked());
    EXPECT_TRUE(p->menge(1, 1)->text().isEmpty());
    // The medicine survives the reset, so the next period of the same medicine needs just new
    // dates and rows. That is how the second store below works without setting Edit222 again.
    EXPECT_EQ(e->Edit222->text(), "Ibuprofen");
    // Storing also adds the medicine to the selection list beside the field.
    EXPECT_EQ(e->ListBox[1]->count(), 1);
    EXPECT_EQ(e->ListBox[1]->item(0)->text(), "Ibuprofen");

    e->DateEdit1->setText(QStringLiteral("08.01.2024"));
    e->DateEdit2->setText(QStringLiteral("14.01.2024"));
    // A different day and time than before, so a Monday value in the second record could have come
    // from nowhere but the first store.
    p->tag_box(2)->setChecked(true);
    p->zeit_box(2, 3)->setChecked(true);
    p->menge(2, 3)->setText(QStringLiteral("2"));
    e->Button1Click();
    const auto v = alle();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].wochentag[0], 1);
    EXPECT_EQ(v[0].tage[0].menge_morgens.get(), "1");
    EXPECT_EQ(v[1].wochentag[0], 0);
    // Compares raw bytes and not single fields, so a flag or a text left over from the first plan
    // shows up wherever it lies in Monday's record.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&v[1].tage[0]), 148), QByteArray(148, '\0'));
    EXPECT_EQ(v[1].tage[1].abends, 1);
    EXPECT_EQ(v[1].tage[1].menge_abends.get(), "2");
}

TEST_F(PlanFensterTest, AFailedStoreSaysSoKeepsTheCaptionAndTheInput) {
    // The inner folder keeps the outer one from being empty, so Buch.Apl can neither be opened as
    // a file for writing nor be replaced by a renamed one. The store therefore fails at the file,
    // after the input has passed its checks.
    QDir().mkpath(pfad("Buch.Apl") + QStringLiteral("/kein_ordner"));  // a folder where the file belongs
    TAnwendung* e = erfassen_oeffnen();
    // A caption of the test's own makes a change visible: success would put kGespeichert here, and
    // a failure has to leave the text alone.
    e->setWindowTitle(QStringLiteral("vorher"));
    e->Edit222->setText(QStringLiteral("Ibuprofen"));
    e->DateEdit2->setText(QStringLiteral("07.01.2024"));
    e->plan->tag_box(3)->setChecked(true);
    e->Button1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{kSpeicherFehler});
    EXPECT_EQ(e->windowTitle(), "vorher");
    EXPECT_TRUE(e->plan->tag_box(3)->isChecked());
    EXPECT_EQ(e->DateEdit2->text(), "07.01.2024");
}

TEST_F(PlanFensterTest, RowRulesOfTheTwoWindowsDifferOnlyWhereTheyShould) {
    TAnwendung* e = erfassen_oeffnen();
    TWochenplan* p = e->plan;
    // Sunday: unticking the day unticks its time; ticked again, all five boxes are unticked.
    p->tag_box(7)->setChecked(true);
    // Time 1 is ticked so that unticking the day has something to clear; the box must then be both
    // unticked and disabled.
    p->zeit_box(7, 1)->setChecked(true);
    p->tag_box(7)->setChecked(false);
    EXPECT_FALSE(p->zeit_box(7, 1)->isChecked());
    EXPECT_FALSE(p->zeit_box(7, 1)->isEnabled());
    p->tag_box(7)->setChecked(true);
    // The four times are looped over and the fifth box, "Alle", is asked on its own, because it
    // has a separate accessor.
    for (int z = 1; z <= 4; ++z) EXPECT_FALSE(p->zeit_box(7, z)->isChecked());
    EXPECT_FALSE(p->alle_box(7)->isChecked());
    // A fixed time makes "Alle" unavailable; unticking it makes it available again.
    p->zeit_box(7, 2)->setChecked(true);
    // The lock works in both directions: a fixed time disables "Alle" here, and "Alle" disables
    // the fixed times on Friday below.
    EXPECT_FALSE(p->alle_box(7)->isEnabled());
    p->zeit_box(7, 2)->setChecked(false);
    EXPECT_TRUE(p->alle_box(7)->isEnabled());
    // Friday "Alle" enables the two times; unticked, they are disabled and keep their text.
    p->tag_box(5)->setChecked(true);
    p->alle_box(5)->setChecked(true);
    EXPECT_TRUE(e->MaskEdit33->isEnabled());
    EXPECT_FALSE(p->zeit_box(5, 1)->isEnabled());
    // The texts are set while "Alle" is ticked, so that unticking it shows whether the window
    // clears them or merely locks them.
    e->MaskEdit33->setText(QStringLiteral("08:00"));
    p->stunden(5)->setText(QStringLiteral("06:00"));
    p->alle_box(5)->setChecked(false);
    EXPECT_FALSE(e->MaskEdit33->isEnabled());
    EXPECT_EQ(e->MaskEdit33->text(), "08:00");
    EXPECT_EQ(p->stunden(5)->text(), "06:00");  // the entry only disables it
    // Opening the entry again empties the two times.
    erfassen_oeffnen();
    // The same window was shown again, so e and p are still valid; the opening itself did the
    // clearing, since unticking "Alle" had left "08:00" in place.
    EXPECT_TRUE(e->MaskEdit33->leer());
    EXPECT_FALSE(p->tag_box(5)->isChecked());
    // Monday's "Alle" in the entry also empties its amounts.
    p->tag_box(1)->setChecked(true);
    p->menge(1, 2)->setText(QStringLiteral("3"));
    p->alle_box(1)->setChecked(true);
    EXPECT_TRUE(p->menge(1, 2)->text().isEmpty());

    // The change window empties the interval and, with no "Alle" left, the two times.
    fuenf_plaene();
    // Both windows hold a week table, but unticking the last "Alle" ends differently: the entry
    // keeps "06:00" and "08:00" in the disabled fields, the change window empties them. Sharing
    // one handler between them would break one of the two halves of this test.
    TAnwendung_aendern* a = aendern_oeffnen(1);
    TWochenplan* q = a->plan;
    q->tag_box(5)->setChecked(true);
    q->alle_box(5)->setChecked(true);
    a->MaskEdit33->setText(QStringLiteral("08:00"));
    q->stunden(5)->setText(QStringLiteral("06:00"));
    q->menge(5, 2)->setText(QStringLiteral("x"));
    q->alle_box(5)->setChecked(false);
    EXPECT_TRUE(q->stunden(5)->leer());
    EXPECT_TRUE(a->MaskEdit33->leer());
    EXPECT_FALSE(a->MaskEdit33->isEnabled());
}

TEST_F(PlanFensterTest, MTicksTheWeekdaysOfThePeriodUnderAnyLocale) {
    // A default-constructed QLocale takes the current default, so it has to be created before
    // setDefault to be able to restore it at the end. Otherwise later tests in the same process
    // would run under the English one.
    const QLocale alt;
    // With an English default, a lookup of the day boxes by a weekday name of the system language
    // would find nothing; "Sonnabend" is also not what Qt calls that day in German.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TAnwendung* e = erfassen_oeffnen();
    TWochenplan* p = e->plan;
    // Writes the seven day boxes as one text from Monday to Sunday, so a row of the table reads as
    // a picture of the week.
    const auto angekreuzt = [&] {
        QString r;
        for (int t = 1; t <= 7; ++t) r += p->tag_box(t)->isChecked() ? u'x' : u'-';
        return r;
    };
    // The 5th of January 2024 is a Friday, so a period to the 8th covers days 5, 6, 7 and 1 and
    // gives "x---xxx". An end before the begin ticks the weekday of the begin alone, here
    // Wednesday.
    const struct {
        const char* von;
        const char* bis;
        const char* tage;
    } faelle[] = {
        {"05.01.2024", "08.01.2024", "x---xxx"},  // Friday to Monday, "Sonnabend" among them
        {"30.01.2024", "02.02.2024", "-xxxx--"},  // across a month
        {"01.01.2024", "03.01.2024", "xxx----"},
        {"03.01.2024", "01.01.2024", "--x----"},  // end before begin
    };
    for (const auto& f : faelle) {
        e->DateEdit1->setText(QString::fromLatin1(f.von));
        e->DateEdit2->setText(QString::fromLatin1(f.bis));
        // The window is not reset between the rows, so each click must also untick: after
        // "-xxxx--" the third row expects Thursday and Friday to be free again.
        e->MClick();
        EXPECT_EQ(angekreuzt(), QString::fromLatin1(f.tage)) << f.von;
    }
    EXPECT_EQ(p->tag_box(6)->text(), "Sonnabend");
    e->DateEdit1->leeren();
    e->MClick();
    // Without a readable begin the old ticks go as well; Wednesday was still ticked from the last
    // row.
    EXPECT_EQ(angekreuzt(), "-------");
    // This is the one message of the whole test, so the period with its end before its begin was
    // accepted silently.
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kMBeginnFalsch});
    QLocale::setDefault(alt);
}

TEST_F(PlanFensterTest, TypingLimitRefusesThe31stCharacterButReplacesASelection) {
    TAnwendung* e = erfassen_oeffnen();
    // setText fills the field to exactly the limit without typing; the cursor then goes to the end
    // with no selection, so the next key would add a 31st character.
    e->Edit222->setText(QString(30, u'a'));
    e->Edit222->setFocus();
    e->Edit222->end(false);
    tippen(e->Edit222, QStringLiteral("b"));
    EXPECT_EQ(e->Edit222->text(), QString(30, u'a'));
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("\n  Es sind nur 30 Zeichen möglich.  \n")});
    // With all 30 characters selected, the typed one replaces them and the result has length 1. A
    // limit that looked at the old length alone would refuse it.
    e->Edit222->selectAll();
    tippen(e->Edit222, QStringLiteral("c"));
    EXPECT_EQ(e->Edit222->text(), "c");
}

TEST_F(PlanFensterTest, AListWithoutFileSaysSoAndGivesTheMainWindowBack) {
    // A count that does not fit the missing file: the list has to set it to 0 itself and not leave
    // the old number for later readers.
    aplan_anzahl = 4;  // left by another reading
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan1anzeigen));
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kKeineDaten});
    EXPECT_FALSE(TAnw_anz::instanz()->isVisible());
    // The list did not stay open, so it must not count as an open window, and the plan commands
    // below must be there to be called.
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_EQ(aplan_anzahl, 0);
    EXPECT_TRUE(befehl_vorhanden(befehl_name::kAnwendungsplan1drucken));
    EXPECT_TRUE(befehl_vorhanden(befehl_name::kAnwendungsplan2erfassen));
    EXPECT_TRUE(befehl_vorhanden(befehl_name::kAnwendungsplan2drucken));
    EXPECT_TRUE(befehl_vorhanden(befehl_name::kMedikationsplanerfassen));
    EXPECT_TRUE(befehl_vorhanden(befehl_name::kMedikationsplandrucken));
}

TEST_F(PlanFensterTest, TheRowNumberSurvivesASortAndNoClickOpensTheFirstRow) {
    // The patients are deliberately not in alphabetical order: sorted by name the records come as
    // 2, 3, 1, so a grid row and a record number can be told apart.
    schreiben({plan("01.01.2024", "31.01.2024", "M1", "Carla"), plan("02.01.2024", "31.01.2024", "M2", "Anna"),
               plan("03.01.2024", "31.01.2024", "M3", "Berta")});
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan1anzeigen));
    TAnw_anz* l = TAnw_anz::instanz();
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->windowTitle(), plan_text::kListenTitel);
    EXPECT_EQ(l->FilterGrid1->zelle(0, 1), "1 ");
    // An empty text fills its cell with 30 blanks; comparing with an empty string would fail.
    EXPECT_EQ(l->FilterGrid1->zelle(3, 1), QStringLiteral("").leftJustified(30));
    EXPECT_TRUE(l->Button1->isEnabled());
    bild(l, QStringLiteral("liste"));
    // No row has been clicked since the list opened, and the button falls back to the first one.
    l->Button1Click();
    EXPECT_EQ(TAnwendung_aendern::instanz()->Edit222->text(), "M1");
    TAnwendung_aendern::instanz()->Button3Click();

    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan1anzeigen));
    l->FilterGrid1->sortier_spalten_setzen(QStringList{QStringLiteral("Patient")});
    l->FilterGrid1->sortieren();
    // After the sort by patient, row 2 is Berta, who is record 3 of the file. datensatz_nr must
    // hold that 3 and not the row, or the change window would open Anna's plan.
    l->FilterGrid1->zeile_waehlen(2);
    l->FilterGrid1Click();
    EXPECT_EQ(datensatz_nr, 3);
    l->FilterGrid1DblClick();
    TAnwendung_aendern* a = TAnwendung_aendern::instanz();
    EXPECT_EQ(a->Edit111->text(), "Berta");
    EXPECT_EQ(a->Label10->text(), "3");
    EXPECT_EQ(a->Label12->text(), "3");
    // Button8 pages forward and Button7 back, both in file order: record 3 is the last one, so
    // forward is off although Carla still follows in the sorted grid.
    EXPECT_FALSE(a->Button8->isEnabled());
    EXPECT_TRUE(a->Button7->isEnabled());
    EXPECT_EQ(fenster_offen, 1);
}

TEST_F(PlanFensterTest, AChangeMovesPlanTwoOfFiveAndTheWindowFollowsIt) {
    fuenf_plaene();
    TAnwendung_aendern* a = aendern_oeffnen(2);
    ASSERT_EQ(a->Edit222->text(), "P2");
    // The new begin lies after the 5th of January, the latest of the others, so storing moves the
    // plan from position 2 to 5.
    a->DateEdit1->setText(QStringLiteral("01.02.2024"));
    a->DateEdit2->setText(QStringLiteral("28.02.2024"));
    a->plan->tag_box(4)->setChecked(true);
    a->plan->alle_box(4)->setChecked(true);
    a->plan->stunden(4)->setText(QStringLiteral("08:00"));
    a->Button1Click();
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_EQ(medikamente(), (QStringList{"P1", "P3", "P4", "P5", "P2"}));
    // Index 4 is position 5, and tage[3] is the Thursday ticked above as day 4.
    EXPECT_EQ(alle()[4].tage[3].alle_stunden.get(), "08:00");
    EXPECT_EQ(a->windowTitle(), plan_text::kGespeichert);
    // The position has to move along with the record; staying at 2 would leave the window pointing
    // at P3.
    EXPECT_EQ(a->position(), 5);
    EXPECT_EQ(a->Label10->text(), "5");
    EXPECT_EQ(a->Label12->text(), "5");
    EXPECT_FALSE(a->plan->tag_box(4)->isChecked());
    EXPECT_TRUE(a->DateEdit2->leer());
    // The begin date stays while the rows and the end date are emptied, which is why the next
    // store needs just a new end.
    EXPECT_EQ(a->DateEdit1->text(), "01.02.2024");
    // The window now holds plan 5: a further store changes that plan, not the one now at 2.
    a->DateEdit2->setText(QStringLiteral("29.02.2024"));
    // Had the window kept position 2, this click would have written over P3; the unchanged order
    // and the new end at index 4 rule that out.
    a->Button1Click();
    EXPECT_EQ(medikamente(), (QStringList{"P1", "P3", "P4", "P5", "P2"}));
    EXPECT_EQ(alle()[4].beenden_am.get(), "29.02.2024");
}

TEST_F(PlanFensterTest, AChangeIsRefusedWhenTheEntryHasMovedThePlan) {
    fuenf_plaene();
    TAnwendung_aendern* a = aendern_oeffnen(2);
    TAnwendung* e = erfassen_oeffnen();
    e->Edit222->setText(QStringLiteral("früh"));
    // Earlier as a date, yet later than "01.01.2024" if compared as text, so "früh" comes first
    // only when the order goes by the calendar. It pushes the other plans back by one place.
    e->DateEdit1->setText(QStringLiteral("01.12.2023"));
    e->DateEdit2->setText(QStringLiteral("31.12.2023"));
    e->Button1Click();
    ASSERT_EQ(medikamente(), (QStringList{"früh", "P1", "P2", "P3", "P4", "P5"}));
    const QByteArray vorher = datei_lesen("Buch.Apl");
    a->Edit36->setText(QStringLiteral("neu"));
    // The window still holds position 2, where P1 now stands. Storing by position alone would
    // replace P1 with the changed P2, so the window has to notice that the record there is no
    // longer its own.
    a->Button1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kPlanVerschoben});
    EXPECT_EQ(datei_lesen("Buch.Apl"), vorher);
    // The refusal keeps the input, so what was typed is not lost.
    EXPECT_EQ(a->Edit36->text(), "neu");
    EXPECT_EQ(a->DateEdit2->text(), "31.01.2024");
    a->Button5Click();  // delete: the question is asked, then refused as well
    // With no answer queued, the first question counted as No. The queued Yes lets the second
    // click get as far as the deletion, where the moved plan must stop it.
    meldungen.antworten.push_back(Antwort::Ja);
    a->Button5Click();
    EXPECT_EQ(datei_lesen("Buch.Apl"), vorher);
}

// The boxes of a plan opened again already stand as loaded; their locks hold all the same, and a
// record holding both fixed times and "Alle" on one day shows and saves its times only.
TEST_F(PlanFensterTest, APlanOpenedAgainKeepsEveryDaysLocks) {
    // Index 5 is Saturday and index 6 Sunday, so the first plan has one day with "Alle" and one
    // with a fixed time. The second puts both kinds on Sunday, a state the boxes themselves do not
    // allow.
    TAplan_satz s = plan("01.01.2024", "31.01.2024", "Ibuprofen");
    s.wochentag[5] = 1;  // Sonnabend: "Alle"
    s.tage[5].alle = 1;
    s.tage[5].alle_stunden.set(QStringLiteral("08:00"));
    s.tage[5].menge_alle.set(QStringLiteral("1"));
    s.wochentag[6] = 1;  // Sonntag: "Nachts"
    s.tage[6].nachts = 1;
    s.tage[6].menge_nachts.set(QStringLiteral("2"));
    s.alle_vorhanden = 1;
    s.zeit_beginn.set(QStringLiteral("07:00"));
    s.zeit_ende.set(QStringLiteral("21:00"));
    TAplan_satz beides = plan("02.01.2024", "31.01.2024", "beides");
    beides.wochentag[6] = 1;
    beides.tage[6].nachts = 1;
    beides.tage[6].menge_nachts.set(QStringLiteral("3"));
    beides.tage[6].alle = 1;
    beides.tage[6].alle_stunden.set(QStringLiteral("04:00"));
    beides.tage[6].menge_alle.set(QStringLiteral("4"));
    schreiben({s, beides});
    // Checks both lock directions at once: Saturday's "Alle" locks its four times and amounts,
    // Sunday's night time locks "Alle", its interval and its amount. The trace text names the
    // opening that failed, since the same lines run three times.
    const auto gesperrt = [](TWochenplan* p, const char* wann) {
        SCOPED_TRACE(wann);
        EXPECT_TRUE(p->alle_box(6)->isChecked());
        for (int z = 1; z <= 4; ++z) {
            EXPECT_FALSE(p->zeit_box(6, z)->isEnabled()) << z;
            EXPECT_FALSE(p->menge(6, z)->isEnabled()) << z;
        }
        EXPECT_TRUE(p->stunden(6)->isEnabled());
        EXPECT_TRUE(p->zeit_box(7, 4)->isChecked());
        EXPECT_FALSE(p->alle_box(7)->isChecked());
        EXPECT_FALSE(p->alle_box(7)->isEnabled());
        EXPECT_FALSE(p->stunden(7)->isEnabled());
        EXPECT_FALSE(p->alle_menge(7)->isEnabled());
    };
    TAnwendung_aendern* a = aendern_oeffnen(1);
    gesperrt(a->plan, "first opening");
    a->close();
    // On the second opening the boxes already have their loaded values. QCheckBox emits toggled on
    // a change only, so locks set solely in reaction to that signal would be missing here.
    a = aendern_oeffnen(1);
    gesperrt(a->plan, "second opening");
    EXPECT_EQ(a->MaskEdit33->text(), "07:00");

    a->Button8Click();  // to the record with both on Sunday
    ASSERT_EQ(a->Edit222->text(), "beides");
    TWochenplan* p = a->plan;
    // Where a record has both, the fixed time wins: its amount "3" is shown and "Alle" is off and
    // locked.
    EXPECT_TRUE(p->zeit_box(7, 4)->isChecked());
    EXPECT_FALSE(p->alle_box(7)->isChecked());
    EXPECT_FALSE(p->alle_box(7)->isEnabled());
    EXPECT_EQ(p->menge(7, 4)->text(), "3");
    a->Button7Click();  // back to the first plan, then save it
    ASSERT_EQ(a->Edit222->text(), "Ibuprofen");
    gesperrt(p, "paged back");
    // Saves without any edit, so the record must come back as it was loaded and take nothing over
    // from the plan paged through in between.
    a->Button1Click();
    const std::vector<TAplan_satz> v = alle();
    ASSERT_EQ(v.size(), 2u);
    const TAplan_satz& g = v[0];
    ASSERT_EQ(g.medikament.get(), "Ibuprofen");
    EXPECT_EQ(g.tage[5].alle, 1);
    // A sum of 0 over the four flags shows in one line that no fixed time was stored beside
    // "Alle".
    EXPECT_EQ(g.tage[5].morgens + g.tage[5].mittags + g.tage[5].abends + g.tage[5].nachts, 0);
    EXPECT_EQ(g.tage[6].nachts, 1);
    EXPECT_EQ(g.tage[6].alle, 0);
    EXPECT_EQ(g.tage[6].menge_nachts.get(), "2");
}

TEST_F(PlanFensterTest, ARefusedChangeKeepsItsRowsEndDateAndTimes) {
    TAplan_satz s = plan("01.01.2024", "31.01.2024", "Ibuprofen");
    s.wochentag[0] = 1;
    s.tage[0].morgens = 1;
    s.tage[0].menge_morgens.set(QStringLiteral("1"));
    s.wochentag[3] = 1;
    s.tage[3].alle = 1;
    s.tage[3].alle_stunden.set(QStringLiteral("06:00"));
    s.tage[3].menge_alle.set(QStringLiteral("2"));
    s.alle_vorhanden = 1;
    s.zeit_beginn.set(QStringLiteral("07:00"));
    s.zeit_ende.set(QStringLiteral("21:00"));
    schreiben({s, plan("02.01.2024", "31.01.2024", "ohne Alle")});
    TAnwendung_aendern* a = aendern_oeffnen(1);
    TWochenplan* p = a->plan;
    // Loaded: "Alle" ticked with its values, the fixed times of that day disabled, the times shown.
    EXPECT_TRUE(p->alle_box(4)->isChecked());
    // Loading has to bring in the values as well as the tick; the interval and amount belong to
    // the day, while the two times in MaskEdit33 and MaskEdit44 belong to the whole plan.
    EXPECT_EQ(p->stunden(4)->text(), "06:00");
    EXPECT_EQ(p->alle_menge(4)->text(), "2");
    EXPECT_FALSE(p->zeit_box(4, 1)->isEnabled());
    EXPECT_EQ(a->MaskEdit33->text(), "07:00");
    EXPECT_EQ(a->MaskEdit44->text(), "21:00");
    EXPECT_EQ(p->menge(1, 1)->text(), "1");
    bild(a, QStringLiteral("aendern"));

    const QByteArray vorher = datei_lesen("Buch.Apl");
    // Emptying the name is enough for a refusal; the dates stay valid, so exactly one message is
    // due.
    a->Edit111->clear();
    a->Button1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kPflichtfelder});
    EXPECT_EQ(a->windowTitle(), plan_text::kDatenEingeben);
    // The whole file is compared, so a rewrite that touched any other record would show too.
    EXPECT_EQ(datei_lesen("Buch.Apl"), vorher);
    EXPECT_TRUE(p->tag_box(1)->isChecked());
    EXPECT_EQ(p->menge(1, 1)->text(), "1");
    EXPECT_EQ(a->DateEdit2->text(), "31.01.2024");
    EXPECT_EQ(a->MaskEdit33->text(), "07:00");

    // Paging to a plan without "Alle": its (empty) times, no interval left over.
    a->Button8Click();
    EXPECT_EQ(a->Edit222->text(), "ohne Alle");
    // "06:00" and "07:00" were on the screen a moment ago. Left standing, they could be saved into
    // a plan that has no "Alle".
    EXPECT_TRUE(p->stunden(4)->leer());
    EXPECT_TRUE(a->MaskEdit33->leer());
    EXPECT_EQ(a->windowTitle(), plan_text::kDatenEingeben);  // the caption keeps the last result
}

TEST_F(PlanFensterTest, TitleBarCloseRestoresTheMainWindowWithoutReloadingItsTable) {
    int zurueck = 0, formshow = 0;
    PlanHaken h;
    // The hooks stand in for the main window, so they have to keep fenster_offen themselves: 1
    // when it steps back, 0 when it returns. The counters tell a plain return from one that also
    // reloads the table.
    h.zuruecktreten = [] { fenster_offen = 1; };
    h.zurueckkehren = [&] {
        fenster_offen = 0;
        ++zurueck;
    };
    h.formshow = [&] { ++formshow; };
    plan_haken_setzen(h);
    fuenf_plaene();
    // z and f are running totals since the start of the test, not counts for one window; an extra
    // or missing return therefore also fails the later checks.
    const auto pruefen = [&](QWidget* w, int z, int f) {
        EXPECT_EQ(zurueck, z) << w->objectName().toStdString();
        EXPECT_EQ(formshow, f) << w->objectName().toStdString();
        EXPECT_EQ(fenster_offen, 0);
        EXPECT_FALSE(w->isVisible());
    };
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan1anzeigen));
    TAnw_anz::instanz()->close();
    pruefen(TAnw_anz::instanz(), 1, 0);
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan2anzeigen));  // no ".Apm": message, main window back
    EXPECT_EQ(zurueck, 2);
    TAnwendung_aendern* a = aendern_oeffnen(1);
    EXPECT_EQ(zurueck, 2);  // the list gave way to the change window
    EXPECT_EQ(fenster_offen, 1);
    a->close();
    pruefen(a, 3, 0);
    TAnwendung* e = erfassen_oeffnen();
    e->close();
    pruefen(e, 4, 0);
    e = erfassen_oeffnen();
    // Leaving by the button also calls formshow, unlike close(): both raise zurueck by one, but
    // formshow goes from 0 to 1 here.
    e->Button2Click();
    pruefen(e, 5, 1);
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan1anzeigen));
    TAnw_anz::instanz()->Button2Click();
    pruefen(TAnw_anz::instanz(), 6, 2);
}

TEST_F(PlanFensterTest, DeleteAsksAndPrintPrintsTheShownPlan) {
    fuenf_plaene();
    TAnwendung_aendern* a = aendern_oeffnen(3);
    a->Button5Click();  // answered No
    EXPECT_EQ(medikamente().size(), 5);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    // The question preselects No, so confirming it in haste does not delete anything.
    EXPECT_EQ(meldungen.gezeigt[0].vorgabe, Vorgabe::Nein);
    a->Button8Click();  // plan 4
    // The window was opened on P3 and paged to P4, so the print must take the plan shown and not
    // the row first chosen. Printing also closes the change window.
    a->Button2Click();
    EXPECT_FALSE(a->isVisible());
    TForm14* druck = nullptr;
    // The print window is not handed back by the click, so it is looked for among the top-level
    // widgets; with several of them the last match counts.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) druck = f;
    ASSERT_NE(druck, nullptr);
    EXPECT_FALSE(druck->Button6->isVisible());
    // "Druckeinstellung" opens the plan's own print job.
    EXPECT_EQ(druck->eigene_drucker_art(), kDruckAnwendungsplan);
    // The text is looked up with its padding to 30 characters, because contains() on a list
    // compares whole elements and "P4" alone would not match.
    QStringList texte;
    for (const SeitenElement* t : druck->seiten().seite(0).texte()) texte << t->text;
    EXPECT_TRUE(texte.contains(QStringLiteral("P4").leftJustified(30)));
    druck->Button3Click();

    // The list is opened anew, so row 3 is P3 again, and the queued Yes deletes that plan alone.
    a = aendern_oeffnen(3);
    meldungen.antworten.push_back(Antwort::Ja);
    a->Button5Click();
    EXPECT_EQ(medikamente(), (QStringList{"P1", "P2", "P4", "P5"}));
    EXPECT_FALSE(a->isVisible());
}

TEST_F(PlanFensterTest, EntryLooksFinished) {
    // Without the folder the test is skipped and not passed, since it merely takes a picture and
    // checks no values.
    if (qEnvironmentVariable("SALVORANTES_BILDER").isEmpty()) GTEST_SKIP() << "no picture folder";
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendung, 1), QStringLiteral("Ibuprofen 400"));
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendung, 1), QStringLiteral("Metoprolol 47,5"));
    TAnwendung* e = erfassen_oeffnen();
    e->Edit222->setText(QStringLiteral("Metoprolol 47,5"));
    e->Edit333->setText(QStringLiteral("Tablette"));
    e->Edit36->setText(QStringLiteral("1-0-1"));
    // Today plus 13 makes 14 days counted from today, so each weekday occurs in the period and the
    // picture shows a filled week.
    e->DateEdit2->setText(QDate::currentDate().addDays(13).toString(QStringLiteral("dd.MM.yyyy")));
    // The days are ticked before the times, because the time boxes of an unticked day are locked.
    e->MClick();
    e->plan->zeit_box(1, 1)->setChecked(true);
    e->plan->menge(1, 1)->setText(QStringLiteral("1"));
    e->plan->zeit_box(1, 3)->setChecked(true);
    e->plan->menge(1, 3)->setText(QStringLiteral("1"));
    e->plan->alle_box(6)->setChecked(true);
    e->plan->stunden(6)->setText(QStringLiteral("08:00"));
    e->plan->alle_menge(6)->setText(QStringLiteral("1/2"));
    e->Edit222->setFocus();
    bild(e, QStringLiteral("erfassen"));
}

TEST_F(PlanFensterTest, ReportPreviewLooksFinished) {
    if (qEnvironmentVariable("SALVORANTES_BILDER").isEmpty()) GTEST_SKIP() << "no picture folder";
    // A Monday to a Sunday, two full weeks, with fixed dates so that the picture does not change
    // from day to day.
    TAplan_satz s = plan("02.03.2026", "15.03.2026", "Metoprolol 47,5");
    s.anwendungsart.set(QStringLiteral("Tablette"));
    for (int k = 0; k < 7; ++k) {
        s.wochentag[k] = 1;
        s.tage[k].morgens = s.tage[k].abends = 1;
        s.tage[k].menge_morgens.set(QStringLiteral("1"));
        // Saturday evening gets "1/2", so the picture also shows an amount that is not a single
        // digit.
        s.tage[k].menge_abends.set(k == 5 ? QStringLiteral("1/2") : QStringLiteral("1"));
    }
    schreiben({s});
    TAnwendung_aendern* a = aendern_oeffnen(1);
    a->Button2Click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) {
            f->resize(900, 1000);
            bild(f, QStringLiteral("vorschau"));
        }
}

}  // namespace

TEST_F(PlanFensterTest, TheTimesAndTheChangesBeginDateStopTheArrowsAsListed) {
    TAnwendung* e = erfassen_oeffnen();
    // The two times are locked as long as no "Alle" is ticked, and a disabled widget cannot take
    // the focus. The casts give the braced list one common type.
    for (QWidget* w : {static_cast<QWidget*>(e->MaskEdit33), static_cast<QWidget*>(e->MaskEdit44)}) w->setEnabled(true);
    // A row names the start widget, the key and the widget that has the focus afterwards. The same
    // widget in first and last place means that the arrow stops there.
    tasten_pruefen({{e->Edit111, Qt::Key_Up, e->Edit111},
                    {e->Edit111, Qt::Key_Down, e->Edit222},
                    {e->MaskEdit33, Qt::Key_Up, e->MaskEdit33},
                    {e->MaskEdit33, Qt::Key_Down, e->MaskEdit44},
                    {e->MaskEdit44, Qt::Key_Up, e->MaskEdit33},
                    {e->MaskEdit44, Qt::Key_Down, e->MaskEdit44}});
    e->Button2Click();
    fuenf_plaene();
    TAnwendung_aendern* a = aendern_oeffnen(1);
    tasten_pruefen({{a->DateEdit1, Qt::Key_Down, a->DateEdit1}});
}
