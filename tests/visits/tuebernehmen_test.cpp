/*
 * Tests the extension of a hospital stay: a yes/no question, a chooser of clinics, then a stay
 * entry filled from the chosen clinic's last stay. One handler serves the modal dialogs and tells
 * them apart by type; answering yes brings up the chooser, where the test acts from inside the
 * handler, and "Weiter" leads to a further call of the handler for the entry. kh_uebernahme is 1
 * while this runs and must be back at 0 afterwards, whether the stay is stored or the user
 * cancels. The chooser and the entry are reached through instanz(), so settings left there can
 * carry over between uses.
 */
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "tests/visits/aufenthalt_testhilfe.h"
#include "visits/besuch.h"
#include "visits/buch_tabelle.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"

namespace {

class Erweitern : public AufenthaltTest {
protected:
    void SetUp() override {
        AufenthaltTest::SetUp();
        // Differs from a2 in its treatment and in the last argument, so an entry filled from the
        // first stay instead of the last would be noticed.
        TBuch_satz a1 = stay("01.01.2024", "Klinik A", 1, "Erika", true);
        a1.behandlung[0].set("Moor");
        // The last stay of Klinik A by position and date, although "klinik a" before it has the
        // higher number, 5.
        TBuch_satz a2 = stay("01.03.2024", "Klinik A", 4, "Erika");
        a2.station.set("3B");
        a2.aufenthalt_vom.set("01.03.2024");
        a2.aufenthalt_bis.set("20.03.2024");
        a2.behandlung[0].set("Fango");
        a2.behandlung_bemerkung[1].set("zweite Zeile");
        bemerkung_setzen(a2.bemerkung, "Verlängert");
        buch_schreiben({besuch("01.01.2024", "Dr. Berg", {}, 2), a1, stay("01.02.2024", "Klinik B", 3),
                        stay("15.02.2024", "klinik a", 5), a2, stay("01.04.2024", " Reha Süd ", 6)});
    }

    // Runs the command: "Ja" in the question, then `waehlen` in the chooser; the stay entry
    // that "Weiter" opens runs `eingabe`.
    void erweitern(const std::function<void(Tuebernehmen*)>& waehlen,
                   const std::function<void(Tkh_eingabe*)>& eingabe = {}) {
        bool gefragt = false;
        // Has to be in place before the command runs, because the question is modal and is
        // answered from in here.
        modal_bedienen([&](QDialog* d) {
            if (auto* q = qobject_cast<Treha_krank*>(d)) {
                gefragt = true;
                EXPECT_EQ(q->windowTitle(), "Reha/Krankenhaus überhehmen");
                EXPECT_EQ(q->Label2->text(), "Krankenhaus/Reha Behandlung erweitern?");
                q->Button1->click();
                Tuebernehmen* w = Tuebernehmen::instanz();
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(kh_uebernahme, 1);
                waehlen(w);
            } else if (auto* f = qobject_cast<Tkh_eingabe*>(d)) {
                EXPECT_EQ(kh_uebernahme, 1);
                if (eingabe) eingabe(f);
            }
        });
        KrankenhausRehaBehandlungerweitern1Click();
        EXPECT_TRUE(gefragt);
    }
};

TEST_F(Erweitern, ChooserListsEachClinicOnceAndWeiterFillsFromItsLastStay) {
    // Left from an earlier use of the entry.
    Tkh_eingabe::instanz()->CheckBox2->setChecked(true);
    // A stale choice that opening the chooser must replace with the first entry.
    Tuebernehmen::gewaehlte_klinik = QStringLiteral("Reha Süd");
    bool eingegeben = false;
    erweitern(
        [&](Tuebernehmen* w) {
            // Three stays, one of them written "klinik a", give a single entry, in the spelling
            // and place of the first.
            EXPECT_EQ(eintraege(w->ListBox1), (QStringList{"Klinik A", "Klinik B", " Reha Süd "}));
            // Without a click the first clinic is chosen for real: "Weiter" takes it.
            EXPECT_TRUE(w->Button1->isEnabled());
            EXPECT_TRUE(w->ListBox1->item(0)->isSelected());
            EXPECT_EQ(Tuebernehmen::gewaehlte_klinik, "Klinik A");
            w->Button1->click();
        },
        [&](Tkh_eingabe* f) {
            eingegeben = true;
            EXPECT_EQ(f->Edit[1]->text(), "Klinik A");
            EXPECT_EQ(f->Edit[2]->text(), "Erika");
            EXPECT_EQ(f->Edit[8]->text(), "3B");
            EXPECT_EQ(f->DateEdit1->text(), datum_text_aus(QDate::currentDate()));
            EXPECT_EQ(f->DateEdit2->text(), "20.03.2024");
            // The new stay is stationary as the one it extends, not as the entry was left.
            EXPECT_FALSE(f->CheckBox2->isChecked());
            EXPECT_EQ(f->Memo1->toPlainText(), "Verlängert");
            EXPECT_EQ(f->Label[22]->text(), "1");
            EXPECT_EQ(f->Edit[10]->text(), "Fango");
            // Rows count from 1 here: behandlung_bemerkung[1] of the stay becomes zeile(2).
            EXPECT_EQ(f->puffer.zeile(2).bemerkung, "zweite Zeile");
            // The book holds the numbers 1 to 6, so the new stay gets 7.
            EXPECT_EQ(f->Edit[17]->text(), "7");
            f->DateEdit3->setText("02.04.2024");
            f->Button[1]->click();
        });
    EXPECT_TRUE(eingegeben);
    EXPECT_EQ(kh_uebernahme, 0);
    const auto b = buch();
    // Ends the test if nothing was stored, since b[6] would then lie beyond the end.
    ASSERT_EQ(b.size(), 7u);
    const TBuch_satz& neu = b[6];
    EXPECT_EQ(neu.kennung, 7);
    EXPECT_EQ(neu.klinik.get(), "Klinik A");
    EXPECT_EQ(neu.aufenthalt_vom.get(), datum_text_aus(QDate::currentDate()));
    EXPECT_EQ(neu.stationaer, 0);
    EXPECT_EQ(neu.behandlung[0].get(), "Fango");
    EXPECT_EQ(bemerkung_text(neu), "Verlängert");
    // The earlier stay is unchanged.
    EXPECT_EQ(b[4].kennung, 4);
    EXPECT_EQ(b[4].aufenthalt_vom.get(), "01.03.2024");
}

// A name stored with blanks is listed as stored; the comparison with the trimmed choice
// trims the stored name too, so it still fills the entry.
TEST_F(Erweitern, NameStoredWithBlanksStillFillsTheEntry) {
    bool eingegeben = false;
    erweitern([&](Tuebernehmen* w) {
        eintrag_klicken(w->ListBox1, 2);
        EXPECT_EQ(Tuebernehmen::gewaehlte_klinik, "Reha Süd");
        w->Button1->click();
    },
              [&](Tkh_eingabe* f) {
                  eingegeben = true;
                  EXPECT_EQ(f->Edit[1]->text(), " Reha Süd ");
                  EXPECT_EQ(f->Edit[10]->text(), "");
              });
    EXPECT_TRUE(eingegeben);
}

TEST_F(Erweitern, AbbrechenAndTheTitleBarEndTheExtension) {
    for (bool titelleiste : {false, true}) {
        erweitern([&](Tuebernehmen* w) {
            if (titelleiste) w->close();
            else w->Button2->click();
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(kh_uebernahme, 0) << titelleiste;
        EXPECT_EQ(fenster_offen, 0) << titelleiste;
    }
    // Six records as at the start: neither way out stores anything.
    EXPECT_EQ(buch().size(), 6u);
}

// A visit alone offers no clinic, so there is nothing to choose and the test leaves through
// Button2.
TEST_F(Erweitern, BookWithoutStaysLeavesWeiterDisabled) {
    buch_schreiben({besuch("01.01.2024", "Dr. Berg", {}, 1)});
    erweitern([&](Tuebernehmen* w) {
        EXPECT_EQ(w->ListBox1->count(), 0);
        EXPECT_FALSE(w->Button1->isEnabled());
        w->Button2->click();
    });
}

TEST_F(Erweitern, NeinClosesTheQuestion) {
    // The helper answers yes every time, so this test needs a handler of its own.
    modal_bedienen([&](QDialog* d) {
        if (auto* q = qobject_cast<Treha_krank*>(d)) q->Button2->click();
    });
    KrankenhausRehaBehandlungerweitern1Click();
    EXPECT_FALSE(Tuebernehmen::instanz()->isVisible());
    EXPECT_EQ(kh_uebernahme, 0);
    EXPECT_EQ(fenster_offen, 0);
}

}  // namespace
