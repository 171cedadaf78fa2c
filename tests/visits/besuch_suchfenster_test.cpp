/*
 * Drives the search window through its own controls and compares the positions of the listed
 * records with fixed expectations. SetUp writes six records before each test, and oeffnen() opens
 * the window through the main window's command. suchen() then chooses a field, enters the term,
 * presses the button and reads the hits back from column 0 of the result table. Search window and
 * result table are shared objects reached through form9() and form21(), and the last search is
 * left in globals such as such_art, such_begriff and such_vergleich, so the order of steps within
 * a test matters.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "mainwindow/befehle_tabelle.h"
#include "appearance/stilmanager.h"
#include "platform/datum.h"
#include "tests/visits/tabellen_testhilfe.h"
#include "platform/gui/tdatumedit.h"

namespace {

class Tform9Test : public TabellenTest {
protected:
    void SetUp() override {
        TabellenTest::SetUp();
        layout_schreiben({"Datum", "Behandelnder Arzt"});
        // Records a to f get positions 1 to 6 in the file, and the expected hit lists below name
        // these positions. The last number before the kind is the id, chosen to differ from the
        // position: record 1 has id 7. A record inserted further up would shift the expectations.
        TBuch_satz a = besuch("10.01.2024", "Dr. Müller", "Innere Medizin", 0, 7);
        a.diagnose.set(QStringLiteral("Rückenschmerzen"));
        // The two blanks after the specialty are deliberate: a whole-field search for "zahnarzt"
        // is expected to find this record all the same.
        TBuch_satz b = besuch("15.02.2024", "Dr. Straße", "Zahnarzt  ", 0, 3);
        TBuch_satz c = besuch("15.02.2024", "", "Innere Medizin", 0, 12, TBuch_satz::kAufenthalt);
        c.diagnose.set(QStringLiteral("Ärger"));
        // An empty date and an upper-case name: the name has to match "müller", the date must fall
        // into no range. Id 70 begins with 7, so a search for id "7" shows whether the whole id is
        // compared.
        TBuch_satz d = besuch("  .  .    ", "DR. MÜLLER", "", 0, 70);
        // The 31st of February has the form of a date but is no day of the calendar; no date
        // search below expects position 5.
        TBuch_satz e = besuch("31.02.2024", "X", "", 0, 8);
        TBuch_satz f = besuch("20.02.2024", "Dr. Strasse", "", 0, 9);
        buch_schreiben({a, b, c, d, e, f});
    }

    TForm9* oeffnen() {
        DatensuchenSalvorantesbuch1Click(nullptr);
        return form9();
    }

    // Runs one search through the window; the positions of the rows listed, in file order.
    QList<int> suchen(int feld, const QString& begriff, bool exakt = false, const QString& vergleich = "  >=") {
        TForm9* f = form9();
        // The field has to be chosen first, because a click on a radio button empties Edit1. A
        // term entered earlier would be lost.
        f->RadioButton[feld]->click();
        // Field 9 takes its term from the date control and its comparison from the combo box; the
        // other fields share Edit1 and ignore `vergleich`.
        if (feld == 9) {
            f->DateEdit1->setText(begriff);
            f->ComboBox1->setEditText(vergleich);
        } else {
            f->Edit1->setText(begriff);
        }
        f->CheckBox1->setChecked(exakt);
        f->Button1->click();
        QList<int> r;
        // A search without hits does not open the table, so its visibility stands for success. A
        // caller that expects no hits has to hide the table beforehand, or the rows of an earlier
        // search would be read.
        if (!form21()->isVisible()) return r;
        // Column 0 holds the record's position in the file with a blank after it, as in "3 ",
        // hence the trimming before the conversion.
        for (const QString& t : spalte(form21()->FilterGrid1, 0)) r << t.trimmed().toInt();
        // The table has a sort order of its own; sorting the numbers makes the result independent
        // of it.
        std::sort(r.begin(), r.end());
        return r;
    }

    void klicken(QListWidget* liste, const QPoint& punkt) {
        // Item rectangles are given in viewport coordinates, and the viewport is the widget that
        // receives the mouse events of a list.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    }
};

}  // namespace

TEST_F(Tform9Test, OpensOnTheFirstFieldWithTheLabelsAndTheBooksValues) {
    TForm9* f = oeffnen();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Daten suchen"));
    EXPECT_TRUE(f->RadioButton[1]->isChecked());
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Bitte eine Ärztliche Fachrichtung eingeben."));
    EXPECT_EQ(f->GroupBox2->title(), QStringLiteral("Ärztliche Fachrichtung"));
    const QStringList captions{"Ärztliche Fachrichtung", "Behandelnder Arzt", "Beschwerden/Anlass", "Was wurde gemacht ?",
                               "Überwiesen zum Facharzt", "Diagnoseschlüssel", "Sonstiges 1", "Sonstiges 2",
                               "Datum der Untersuchung", "Kennnummer"};
    // The control arrays are used from index 1, so caption 0 belongs to RadioButton[1] and field
    // numbers equal array indexes.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f->RadioButton[i + 1]->text(), captions[i]) << i;
    EXPECT_TRUE(f->ListBox[1]->isVisible());
    // Covers lists 2 to 8; the lists lie in one frame and only that of the chosen field is shown.
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(f->ListBox[i + 1]->isVisible()) << i;
    QStringList fachrichtungen;
    for (int i = 0; i < f->ListBox[1]->count(); ++i) fachrichtungen << f->ListBox[1]->item(i)->text();
    EXPECT_TRUE(fachrichtungen.contains(QStringLiteral("Innere Medizin")));
    EXPECT_TRUE(f->Edit1->isEnabled());
    EXPECT_TRUE(f->Edit1->text().isEmpty());
    EXPECT_FALSE(f->DateEdit1->isEnabled());
    EXPECT_EQ(f->DateEdit1->text(), kLeeresDatum);
    EXPECT_FALSE(f->ComboBox1->isEnabled());
    EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("  >="));
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_EQ(fenster_offen, 1);
}

// An entry chosen in the list by the arrow keys goes into the term as a click puts it there,
// and the focus stays in the list for the next key.
TEST_F(Tform9Test, APickByTheArrowKeysFillsTheTerm) {
    TForm9* f = oeffnen();
    QListWidget* liste = f->ListBox[1];
    // The walk below goes down to the second entry and back, which needs two of them.
    ASSERT_GE(liste->count(), 2);
    f->activateWindow();
    liste->setFocus(Qt::TabFocusReason);
    // Starting without a current entry, Down reaches row 0, Down again row 1, and Up returns to
    // row 0, so both directions are covered.
    for (int zeile : {0, 1, 0}) {
        if (liste->currentRow() >= 0) QTest::keyClick(liste, zeile > liste->currentRow() ? Qt::Key_Down : Qt::Key_Up);
        else QTest::keyClick(liste, Qt::Key_Down);  // no current entry yet: Down takes the first
        ASSERT_EQ(liste->currentRow(), zeile);
        EXPECT_EQ(f->Edit1->text(), liste->item(zeile)->text());
        EXPECT_EQ(f->focusWidget(), liste);
    }
}

TEST_F(Tform9Test, EmptyBookOpensNoSearch) {
    // Replaces the six records of SetUp by a file without any.
    buch_schreiben({});
    DatensuchenSalvorantesbuch1Click(nullptr);
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n") + QString(40, u' ')});
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_EQ(fenster_offen, 0);
}

// Each field sets the prompt, the table's caption and the list frame; the date and the id
// fields disable the lists.
TEST_F(Tform9Test, FieldChoiceSetsPromptCaptionsAndLists) {
    TForm9* f = oeffnen();
    struct Fall { int feld; QString prompt, tabelle, rahmen; };
    // The order of the cases counts. Fields 10 and 9 leave the frame's title as it was, so each
    // expects the title of the case before it: 10 follows 2 and keeps "Behandelnder Arzt", 9
    // follows 5 and keeps "Überwiesen zum Facharzt".
    const Fall faelle[] = {
        {2, "Behandelnder Arzt eingeben.", "Einen Behandelnder Arzt suchen", "Behandelnder Arzt"},
        {10, "Kennnummer suchen", "Kennnummer suchen", "Behandelnder Arzt"},
        {3, "Beschwerden/Anlass eingeben.", "Beschwerden/Anlass", "Beschwerden/Anlass"},
        {5, "Überwiesen zum Facharzt suchen", "Überwiesen zum Facharzt", "Überwiesen zum Facharzt"},
        {9, "Datum der Untersuchung", "Datum der Untersuchung", "Überwiesen zum Facharzt"},
        {1, "Ärztliche Fachrichtung eingeben.", "Eine Ärztliche Fachrichtung suchen", "Ärztliche Fachrichtung"},
    };
    // Number of the list now on view; the window opens on field 1.
    int sichtbar = 1;
    for (const Fall& c : faelle) {
        // Without some text in the control, the check for an empty term would pass even if the
        // click cleared nothing.
        f->Edit1->setText(QStringLiteral("alt"));
        f->RadioButton[c.feld]->click();
        EXPECT_EQ(f->Label1->text(), c.prompt) << c.feld;
        EXPECT_EQ(form21()->windowTitle(), c.tabelle) << c.feld;
        EXPECT_EQ(f->GroupBox2->title(), c.rahmen) << c.feld;
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(f->DateEdit1->isEnabled(), c.feld == 9);
        EXPECT_EQ(f->ComboBox1->isEnabled(), c.feld == 9);
        // Fields 9 and 10 have no list. The last one stays on view but disabled: after 2 and then
        // 10, ListBox[2] is still visible.
        if (c.feld <= 8) sichtbar = c.feld;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(f->ListBox[i + 1]->isVisible(), i == sichtbar - 1) << c.feld << ' ' << i;
            EXPECT_EQ(f->ListBox[i + 1]->isEnabled(), c.feld <= 8) << c.feld << ' ' << i;
        }
    }
}

// The hits of the search, over visits and stays: substring or whole field, letters compared
// in upper case character by character ("ß" stays "ß"), dates as dates, ids as typed.
TEST_F(Tform9Test, SearchListsTheHits) {
    oeffnen();
    struct Fall { int feld; QString begriff; bool exakt; QString vergleich; QList<int> treffer; };
    // With `exakt` the trimmed term must equal the whole field, so " dr. müller " finds 1 and 4
    // while "Müller" finds nothing. From 01.02.2024 onwards come 2, 3 and 6; the empty date of 4
    // and the impossible one of 5 stay out on either side. " 7" and "07" do not find id 7.
    const Fall faelle[] = {
        {2, "müller", false, "", {1, 4}},
        {2, "MÜLLER", false, "", {1, 4}},
        {2, "straße", false, "", {2}},
        {2, "strasse", false, "", {6}},
        {2, " dr. müller ", true, "", {1, 4}},
        {2, "Müller", true, "", {}},
        {1, "zahnarzt", true, "", {2}},
        {1, "innere", false, "", {1, 3}},
        {3, "ärger", false, "", {3}},
        {9, "15.02.2024", false, "  =", {2, 3}},
        {9, "01.02.2024", false, "  >=", {2, 3, 6}},
        {9, "01.02.2024", false, "  <=", {1}},
        {10, "7", false, "", {1}},
        {10, " 7", false, "", {}},
        {10, "07", false, "", {}},
        {10, "70", false, "", {4}},
    };
    for (const Fall& c : faelle) {
        // Table, messages and search window are put back before each case, since the previous
        // search left the table open and the search window closed.
        form21()->hide();
        meldungen.gezeigt.clear();
        form9()->show();
        EXPECT_EQ(suchen(c.feld, c.begriff, c.exakt, c.vergleich), c.treffer) << c.feld << ' ' << c.begriff.toStdString();
        // The search window closes whether or not there were hits.
        EXPECT_FALSE(form9()->isVisible());
        EXPECT_EQ(meldungen.texte(), c.treffer.isEmpty() ? QStringList{kKeineSuchtreffer} : QStringList{})
            << c.begriff.toStdString();
        if (!c.treffer.isEmpty()) {
            EXPECT_EQ(form21()->windowTitle(), QStringLiteral("Gesuchten Datensatz bearbeiten"));
            // The first row listed becomes the current record. zelle() takes the column first, and
            // row 0 holds the titles.
            EXPECT_EQ(datensatz_nr, form21()->FilterGrid1->zelle(0, 1).trimmed().toInt());
        }
    }
    EXPECT_EQ(auswahl_code, 20);
}

TEST_F(Tform9Test, TermIsCheckedAndHandedOver) {
    TForm9* f = oeffnen();
    // A single blank counts as no term: the window stays open and such_art keeps its 0, so nothing
    // was handed over.
    f->Edit1->setText(QStringLiteral(" "));
    f->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{kKeinSuchbegriff});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(such_art, 0);

    meldungen.gezeigt.clear();
    f->RadioButton[2]->click();
    // Two blanks, however, are accepted and handed over untrimmed; no doctor's name matches them,
    // so the search ends with the message for no hits.
    f->Edit1->setText(QStringLiteral("  "));
    f->Button1->click();
    EXPECT_EQ(such_art, 2);
    EXPECT_EQ(such_begriff, QStringLiteral("  "));
    EXPECT_EQ(meldungen.texte(), QStringList{kKeineSuchtreffer});

    f->show();
    f->RadioButton[2]->click();
    // The term is cut to 80 characters on its way to such_begriff.
    f->Edit1->setText(QString(100, u'x'));
    f->Button1->click();
    EXPECT_EQ(such_begriff, QString(80, u'x'));

    // An empty date is refused; an unknown comparison keeps the one before.
    f->show();
    meldungen.gezeigt.clear();
    f->RadioButton[9]->click();
    f->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{kKeinSuchbegriff});
    // Sets the comparison to "<=", stored as 2, which the next search must keep.
    suchen(9, "01.02.2024", false, "  <=");
    EXPECT_EQ(such_vergleich, 2);
    f->show();
    // "x" is no known comparison. The result {1} shows that "<=" still applies; with ">=" it would
    // be {2, 3, 6}.
    EXPECT_EQ(suchen(9, "01.02.2024", false, "x"), (QList<int>{1}));
    EXPECT_EQ(such_vergleich, 2);
}

TEST_F(Tform9Test, DateClickAndListClickFillTheFields) {
    TForm9* f = oeffnen();
    f->RadioButton[9]->click();
    // The signal is emitted directly in place of a mouse click. An empty date becomes today's,
    // while the one entered next is left alone.
    emit f->DateEdit1->geklickt();
    EXPECT_EQ(f->DateEdit1->text(), datum_text_aus(QDate::currentDate()));
    f->DateEdit1->setText(QStringLiteral("01.01.2020"));
    emit f->DateEdit1->geklickt();
    EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("01.01.2020"));

    f->RadioButton[2]->click();
    // The list has only just been shown; its pending layout must be done before item rectangles
    // are asked for.
    QApplication::processEvents();
    QListWidget* aerzte = f->ListBox[2];
    ASSERT_GT(aerzte->count(), 1);
    klicken(aerzte, aerzte->visualItemRect(aerzte->item(1)).center());
    EXPECT_EQ(f->listen_index, 1);
    EXPECT_EQ(f->Edit1->text(), aerzte->item(1)->text());
    // A point just above the lower edge, below the last entry. Such a click drops the chosen index
    // but leaves the term standing, so the search that follows still finds rows.
    klicken(aerzte, QPoint(5, aerzte->viewport()->height() - 2));
    EXPECT_EQ(f->listen_index, -1);
    EXPECT_EQ(f->Edit1->text(), aerzte->item(1)->text());
    f->Button1->click();
    EXPECT_TRUE(form21()->isVisible());
    EXPECT_FALSE(spalte(form21()->FilterGrid1, 0).isEmpty());
}

TEST_F(Tform9Test, Screenshot) {
    stilmanager_einrichten();
    TForm9* f = oeffnen();
    f->RadioButton[2]->click();
    f->Edit1->setText(QStringLiteral("Müller"));
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage bild = f->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    bild.save(QDir::tempPath() + QStringLiteral("/salvorantes_tform9.png"));
    // The window painter is global, so it is emptied again for the tests that follow.
    fenster_faerber_setzen({});
}
