/*
 * Drives the search for hospital stays from the menu command to the result grid, against a small
 * book written anew for each test. A helper opens the dialog, picks a field, enters a term and
 * clicks the search button; the tests then compare the first grid column, which holds positions in
 * the file. The windows are reached through su_krh() and k_r_bearbeiten(), so a test that searches
 * repeatedly hides the result window and clears the collected messages in between. Searches
 * without a term or without hits are judged by those messages.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "tests/visits/aufenthalt_testhilfe.h"
#include "platform/gui/tdatumedit.h"
#include "visits/besuch_suchfenster.h"

namespace {

class StaySuche : public AufenthaltTest {
protected:
    void SetUp() override {
        AufenthaltTest::SetUp();
        // Stored with blanks and a capital, yet an exact search for "meier" has to find it, so
        // that comparison trims and ignores case. The number 1 is not what the grid shows: this
        // stay is written third and appears as 3.
        TBuch_satz p1 = stay("01.01.2020", "Klinik A", 1, " Meier ");
        p1.behandlung[2].set("Lymphdrainage, Massage");
        TBuch_satz p2 = stay("15.06.2021", "Klinik B", 2, "Meier-Schulz");
        p2.behandlung[0].set("Massage");
        p2.kh_arzt.set("Dr. Hahn");
        TBuch_satz p3 = stay("31.12.2019", "Klinik C", 3, "MÜLLER");
        p3.behandlung[0].set("massage");
        TBuch_satz ohne_datum = stay("  .  .    ", "Klinik D", 5, "Meier");
        // Shares its date and patient with p1, so a search that failed to skip visits would report
        // position 1.
        TBuch_satz besuch_meier = besuch("01.01.2020", "Meier", {}, 4);
        besuch_meier.patient.set("Meier");
        // Positions: 1 visit, 2 p2, 3 p1, 4 p3, 5 undated stay.
        buch_schreiben({besuch_meier, p2, p1, p3, ohne_datum});
    }

    // Opens the search as the menu does, chooses field `nr` and searches.
    QStringList suchen(int nr, const QString& begriff, bool exakt = false, const QString& vergleich = {}) {
        DatenvonKrankenhausRehasuchen1Click();
        Tsu_krh* s = su_krh();
        EXPECT_TRUE(s->isVisible());
        s->RadioButton[nr]->setChecked(true);
        if (nr == 9) {
            s->DateEdit1->setText(begriff);
            s->ComboBox1->setEditText(vergleich);
        } else {
            s->Edit1->setText(begriff);
        }
        s->CheckBox1->setChecked(exakt);
        s->Button1->click();
        QStringList nr_spalte;
        TK_R_bearbeiten* t = k_r_bearbeiten();
        // A hidden result window counts as no hits, so one left open by an earlier search would
        // hand back old rows.
        if (!t->isVisible()) return nr_spalte;
        for (int z = 1; z < t->FilterGrid1->zeilen_anzahl(); ++z) nr_spalte << t->FilterGrid1->zelle(0, z).trimmed();
        return nr_spalte;
    }
};

TEST_F(StaySuche, FindsTheStaysByFieldTermAndDateInFileOrder) {
    struct Fall {
        int nr;
        QString begriff;
        bool exakt;
        QString vergleich;
        QStringList treffer;
    };
    // In field 8 the exact search heeds case: "Massage" finds position 2, but neither "massage" at
    // 4 nor the longer text at 3. Dates compare by calendar and not as text: 31.12.2019 lies
    // before 01.01.2020 although its text sorts later. The undated stay at 5 turns up in none of
    // the date searches.
    const Fall faelle[] = {
        {2, "meier", true, {}, {"3", "5"}},
        {2, "meier", false, {}, {"2", "3", "5"}},
        {2, "müller", true, {}, {"4"}},
        {7, "dr. hahn", true, {}, {"2"}},
        {8, "Massage", true, {}, {"2"}},
        {8, "massage", false, {}, {"2", "3", "4"}},
        {9, "01.01.2020", false, "  >=", {"2", "3"}},
        {9, "01.01.2020", false, "  <=", {"3", "4"}},
        {9, "01.01.2020", false, "  =", {"3"}},
    };
    for (const Fall& f : faelle) {
        meldungen.gezeigt.clear();
        k_r_bearbeiten()->hide();
        EXPECT_EQ(suchen(f.nr, f.begriff, f.exakt, f.vergleich), f.treffer) << f.nr << " " << f.begriff.toStdString();
        EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
        EXPECT_EQ(such_art, f.nr);
        EXPECT_FALSE(su_krh()->isVisible());
    }
    // After a search the first hit is chosen and the note box has the label of slot 17.
    TK_R_bearbeiten* t = k_r_bearbeiten();
    EXPECT_EQ(datensatz_nr, 3);
    // Reads as an implication: the button must be enabled if satz_bearbeiten() is true, otherwise
    // its state is left open.
    EXPECT_TRUE(t->Button1->isEnabled() || !TK_R_bearbeiten::satz_bearbeiten());
    EXPECT_EQ(t->GroupBox1->title(), "Bemerkung");
}

TEST_F(StaySuche, OpeningStateAndChoices) {
    DatenvonKrankenhausRehasuchen1Click();
    Tsu_krh* s = su_krh();
    EXPECT_TRUE(s->RadioButton[1]->isChecked());
    EXPECT_EQ(s->RadioButton[7]->text(), "Behandelder Arzt");
    EXPECT_EQ(s->RadioButton[8]->text(), "Behandlung");
    EXPECT_EQ(s->RadioButton[9]->text(), "Datum");
    EXPECT_EQ(s->Label1->text(), "Bitte eine Name Klinik/Reha eingeben.");
    EXPECT_EQ(s->GroupBox2->title(), "Name Klinik/Reha");
    EXPECT_EQ(eintraege(s->ListBox[1]), (QStringList{"Klinik B", "Klinik A", "Klinik C", "Klinik D"}));
    EXPECT_FALSE(s->ComboBox1->isEnabled());
    EXPECT_FALSE(s->DateEdit1->isEnabled());

    s->RadioButton[2]->setChecked(true);
    EXPECT_EQ(s->Label1->text(), "Patient eingeben.");
    EXPECT_EQ(s->windowTitle(), "Einen Patient suchen");
    EXPECT_TRUE(s->ListBox[2]->isVisible());
    // The patient list follows the file, so its first entry comes from p2, the first stay after
    // the visit.
    eintrag_klicken(s->ListBox[2], 0);
    EXPECT_EQ(s->Edit1->text(), "Meier-Schulz");

    s->RadioButton[9]->setChecked(true);
    EXPECT_TRUE(s->ComboBox1->isEnabled());
    EXPECT_TRUE(s->DateEdit1->isEnabled());
    EXPECT_FALSE(s->ListBox[2]->isEnabled());
    // Choosing the date brings no list of its own: the patient list is disabled and the box keeps
    // its title.
    EXPECT_EQ(s->GroupBox2->title(), "Patient");
}

TEST_F(StaySuche, NoTermNoHitsAndAnEmptyBookAreReported) {
    // No term: the dialog stays open.
    DatenvonKrankenhausRehasuchen1Click();
    su_krh()->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{kKeinSuchbegriff});
    EXPECT_TRUE(su_krh()->isVisible());
    su_krh()->RadioButton[9]->setChecked(true);
    su_krh()->Button1->click();  // only the empty date mask
    EXPECT_EQ(meldungen.texte().size(), 2);
    su_krh()->hide();

    meldungen.gezeigt.clear();
    EXPECT_TRUE(suchen(1, "Charité").isEmpty());
    EXPECT_EQ(meldungen.texte(), QStringList{kKeineAufenthalte});
    EXPECT_EQ(fenster_offen, 0);

    meldungen.gezeigt.clear();
    buch_schreiben({});
    DatenvonKrankenhausRehasuchen1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{kKeineSalvorantesdaten});
    EXPECT_FALSE(su_krh()->isVisible());
}

}  // namespace
