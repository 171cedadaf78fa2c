/*
 * Checks the picker in which a specialty, a doctor or a co-payment book is chosen, and the date
 * scan that printouts depend on. A code given to vorbereiten decides the captions, the list shown
 * and where "Weiter >>" leads: to the visits table, to a printout or back to the settings by a
 * signal. A click in the list stores the choice and enables the button. The code and the chosen
 * specialty are globals, so tests can set them directly and skip the clicks. Some tests use the
 * shared window behind the menu command, others a local one that starts fresh.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "mainwindow/befehle_besuche.h"
#include "tests/visits/besuchsbuch.h"
#include "visits/datumsbereich.h"
#include "storage/einstellungen.h"
#include "visits/tbtnrightdlg2.h"
#include "platform/gui/tfiltergrid.h"
#include "visits/buch_tabellenfenster.h"

namespace {

class Auswahl : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        // The labels must exist before a table is opened, because a missing column layout takes
        // its headers from them.
        ASSERT_TRUE(daten_menue_anlegen());
    }
    void TearDown() override {
        // Frees the table window before the base class tears down, so the next test starts with a
        // new one.
        form21_freigeben();
        BesuchsBuchTest::TearDown();
    }
    // Rows of the health-book table: the doctor of each listed row (layout column 2).
    static QStringList tabellen_aerzte(Tform21* t) {
        QStringList r;
        for (int z = 1; z < t->FilterGrid1->zeilen_anzahl(); ++z) r << t->FilterGrid1->zelle(2, z).trimmed();
        return r;
    }
};

TEST_F(Auswahl, SpecialtyCommandShowsTheSortedSpecialtiesAndWeiterStaysOffUntilAClick) {
    // Four visits give two entries: "zahnarzt" folds into the earlier spelling "Zahnarzt", and the
    // visit without a specialty adds nothing.
    buch_schreiben({besuch("01.01.2024", "Dr. A", "Zahnarzt", 1), besuch("02.01.2024", "Dr. B", "Augenarzt", 2),
                    besuch("03.01.2024", "Dr. C", "zahnarzt", 3), besuch("04.01.2024", "Dr. D", "", 4)});
    Rubrikenbearbeiten1Click();
    TBtnRightDlg2* w = TBtnRightDlg2::instanz();
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Fachrichtung auswählen");
    EXPECT_EQ(w->Label1->text(), "  Bitte einen Facharzt ");
    EXPECT_EQ(w->Label2->text(), "zum bearbeiten auswählen.");
    EXPECT_EQ(eintraege(w->ListBox1), (QStringList{"Augenarzt", "Zahnarzt"}));
    EXPECT_FALSE(w->ListBox2->isVisible());
    EXPECT_FALSE(w->ListBox3->isVisible());
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_EQ(w->Button1->text(), "Weiter >>");
    EXPECT_EQ(fenster_offen, 1);
    EXPECT_EQ(auswahl_code, 2);
    EXPECT_EQ(w->hilfe_kontext(), 850);

    // List rows count from 0, so row 1 is "Zahnarzt" after sorting.
    eintrag_klicken(w->ListBox1, 1);
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_EQ(gewaehlte_fachrichtung, "Zahnarzt");
    // A click below the last entry keeps the choice.
    klicken(w->ListBox1->viewport(), QPoint(10, w->ListBox1->viewport()->height() - 3));
    EXPECT_EQ(gewaehlte_fachrichtung, "Zahnarzt");

    // "Weiter >>": the table of that specialty's visits, the picker closed.
    w->Button1->click();
    EXPECT_FALSE(w->isVisible());
    Tform21* t = form21();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), "Fachärzte ansehen/bearbeiten");
    // The table compares the specialty as stored (trimmed): "zahnarzt" is another one.
    EXPECT_EQ(t->zeilen_anzahl(), 1);
    // The count is back to 0 while the table is still on screen, so the table does not add to it.
    EXPECT_EQ(fenster_offen, 0);
    t->close();
}

TEST_F(Auswahl, EmptyBookSaysSoAndShowsNothing) {
    // The book does hold a visit, but no specialty. The message therefore depends on the list
    // being empty, not on the file.
    buch_schreiben({besuch("01.01.2024", "Dr. A", "", 1)});
    Rubrikenbearbeiten1Click();
    EXPECT_FALSE(TBtnRightDlg2::instanz()->isVisible());
    EXPECT_EQ(meldungen.texte(), QStringList{"   Noch keine Salvorantesdaten vorhanden. \n Bitte geben Sie Ihre "
                                             "Salvorantesdaten ein. "});
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(Auswahl, WeiterWithoutAChoiceBeepsAndAsks) {
    TBtnRightDlg2 w;
    w.vorbereiten(2);
    w.listen_index = -1;
    // Called directly, because click() does nothing on a disabled button.
    w.Button1Click();
    EXPECT_EQ(rueckmeldung.pieps, 1);
    EXPECT_EQ(meldungen.texte(), QStringList{" Bitte einen Eintrag markieren. "});
}

TEST_F(Auswahl, CaptionsAndListOfEachCode) {
    struct Fall {
        int code;
        const char* titel;
        const char* zeile1;
        const char* zeile2;
        bool aerzte;
        int hilfe;
    };
    const Fall faelle[] = {
        {2, "Fachrichtung auswählen", "  Bitte einen Facharzt ", "zum bearbeiten auswählen.", false, 850},
        {3, "Bitte einen Arzt auswählen", "    Bitte einen Arzt   ", " zum drucken auswählen.", true, 1700},
        {4, "Bitte einen Facharzt auswählen", "  Bitte einen Facharzt ", " zum drucken auswählen.", false, 1700},
        {6, "Zuzahlungsbuch auswählen", "  Bitte ein Zuzahlungsbuch ", "            auswählen.", false, 0},
    };
    // A new window for each code, so no caption or list state carries over from the case before.
    for (const Fall& f : faelle) {
        TBtnRightDlg2 w;
        w.vorbereiten(f.code);
        EXPECT_EQ(auswahl_code, f.code);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8(f.zeile1));
        EXPECT_EQ(w.Label2->text(), QString::fromUtf8(f.zeile2));
        EXPECT_EQ(w.gezeigte_liste(), f.aerzte ? w.ListBox2 : w.ListBox1);
        // isHidden is used because these windows are never shown: isVisible would be false for
        // both lists and tell them apart in no case.
        EXPECT_EQ(w.ListBox2->isHidden(), !f.aerzte) << f.code;
        EXPECT_TRUE(w.ListBox3->isHidden());
        EXPECT_EQ(w.hilfe_kontext(), f.hilfe);
    }
}

TEST_F(Auswahl, DoubleClickOnASpecialtyListsItsVisitsAtOnce) {
    // " Zahnarzt " counts as a match because the stored value is trimmed, and the hospital stay is
    // left out, which makes two rows.
    buch_schreiben({besuch("01.01.2024", "Dr. A", "Zahnarzt", 1), besuch("02.01.2024", "Dr. B", "Augenarzt", 2),
                    besuch("03.01.2024", "Dr. C", " Zahnarzt ", 3), aufenthalt("04.01.2024", "Klinik", 4)});
    // The handler takes no arguments and works from these two globals, which a click in the picker
    // would normally have set.
    gewaehlte_fachrichtung = "Zahnarzt";
    auswahl_code = 2;
    Fachrichtung_doppelklick();
    Tform21* t = form21();
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->zeilen_anzahl(), 2);
    EXPECT_FALSE(TBtnRightDlg2::instanz()->isVisible());
    t->close();
}

TEST_F(Auswahl, ZuzahlungsbuchGoesBackToTheSettings) {
    TBtnRightDlg2 w;
    w.vorbereiten(6);
    // The names are put in by the caller. Row 1 is "Oma" only if vorbereiten leaves the list
    // empty, so they are added after it.
    w.ListBox1->addItems({"Familie", "Oma"});
    QString gewaehlt;
    // The choice goes back by signal, so the picker needs to know nothing of the settings window.
    QObject::connect(&w, &TBtnRightDlg2::zuzahlungsbuch_gewaehlt, [&](const QString& n) { gewaehlt = n; });
    w.show();
    QApplication::processEvents();
    eintrag_klicken(w.ListBox1, 1);
    w.Button1->click();
    EXPECT_EQ(gewaehlt, "Oma");
    EXPECT_FALSE(w.isVisible());
}

// The date scan of the printouts by doctor and by specialty.
TEST_F(Auswahl, DateScanCountsNewEarliestDatesFromTheFirstValidDate) {
    struct Fall {
        std::vector<const char*> daten;
        int gefunden;
        const char* erstes;
        const char* letztes;
    };
    // gefunden goes up with each new earliest date, not with each visit. In the first case 05.03.
    // counts as the first date and 01.03. as an earlier one; the second 01.03. is equal and 09.03.
    // later, which leaves 2. Blank, empty and impossible dates such as 31.02.2021 are passed over.
    const Fall faelle[] = {
        {{"05.03.2024", "01.03.2024", "01.03.2024", "09.03.2024"}, 2, "01.03.2024", "09.03.2024"},
        {{"  .  .    ", "07.07.2020", "", "31.02.2021", "08.07.2020"}, 1, "07.07.2020", "08.07.2020"},
        // Dates from 21.11.2036 on are dates like any other.
        {{"22.11.2036", "01.01.2040"}, 1, "22.11.2036", "01.01.2040"},
        {{"  .  .    "}, 0, "", ""},
    };
    for (const Fall& f : faelle) {
        std::vector<TBuch_satz> s;
        for (const char* d : f.daten) s.push_back(besuch(QString::fromLatin1(d), "Dr. A"));
        // A stay without a date closes each book and must change neither the count nor the two
        // dates.
        s.push_back(aufenthalt("", "Klinik", 9));
        buch_schreiben(s);
        const auto b = datumsbereich_ermitteln(pfad("Test.Sal"));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->gefunden, f.gefunden) << f.daten[0];
        EXPECT_EQ(b->erstes_datum, QString::fromLatin1(f.erstes));
        EXPECT_EQ(b->letztes_datum, QString::fromLatin1(f.letztes));
    }
    buch_schreiben({besuch("02.02.2022", "A"), besuch("03.03.2023", "B")});
    ASSERT_TRUE(buch_datumsbereich_setzen());
    EXPECT_EQ(erstes_jahr, "2022");
    EXPECT_EQ(letztes_jahr, "2023");
    // A missing file gives no result at all, unlike a readable book without usable dates, which
    // gives a result with a count of 0.
    EXPECT_FALSE(datumsbereich_ermitteln(pfad("Fehlt.Sal")));
}

TEST_F(Auswahl, PrintoutCodeWithoutUsableDatesSaysNoData) {
    buch_schreiben({besuch("  .  .    ", "Dr. A", "Zahnarzt", 1)});
    TBtnRightDlg2 w;
    w.vorbereiten(4);
    // Set by hand so that the click gets past the check for a missing choice and reaches the date
    // scan.
    w.listen_index = 0;
    w.Button1Click();
    // The period code is 17 after the click although there is nothing to print, so it is no sign
    // of success.
    EXPECT_EQ(zeitraum_code, 17);
    EXPECT_EQ(meldungen.texte(), QStringList{"Keine Daten vorhanden."});
    EXPECT_EQ(fenster_offen, 0);
}

}  // namespace
