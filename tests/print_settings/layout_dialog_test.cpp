/*
 * Operates the dialogs that set up the columns of a printout: one for the general, doctor and
 * specialty printouts, two related ones for medication and lab values. Row n pairs a label C[n]
 * with a position k[n], and both are stored at index n - 1 of the record. Opening loads the layout
 * into the fields, Button[4] puts the defaults there, and Button[1] writes the fields to the file
 * and closes. The shared instances keep their widgets between openings, so the tests open them
 * before they enter anything.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/print_settings/druck_testhilfe.h"
#include "print_settings/ta_druck.h"
#include "print_settings/tm_druck.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"

namespace {

// T must be a plain record that can be copied byte by byte. A wrong file size is reported but does
// not end the test, so the copy takes the smaller size and leaves the rest zero.
template <class T>
T datei_satz(const QByteArray& b) {
    T s{};
    EXPECT_EQ(b.size(), static_cast<qsizetype>(sizeof s));
    std::memcpy(&s, b.constData(), std::min<std::size_t>(sizeof s, static_cast<std::size_t>(b.size())));
    return s;
}

class Drucklayout : public DruckFensterTest {
protected:
    // The base class has to prepare the program folder before the data menu can be read. If
    // reading fails, the fatal check keeps the test body from running.
    void SetUp() override {
        DruckFensterTest::SetUp();
        ASSERT_TRUE(daten_menue_lesen());
    }
};

TEST_F(Drucklayout, GeneralDialogOpensOnTheReportsPrintoutAndCreatesMissingFiles) {
    // druck_art chooses the printout: 3 is the doctor, 2 the specialty, and 0 and 6 both lead to
    // the general one. Row 7 tells the layouts apart, since it is used in the specialty printout
    // and empty in the other two.
    const struct {
        int druck_art;
        const char* titel;
        QString datei;
        const char* zeile7;
        const char* pos7;
    } faelle[] = {
        {0, "Allgemeindruck konfigurieren", kAllgemeinDruckDatei, "", "0"},
        {6, "Allgemeindruck konfigurieren", kAllgemeinDruckDatei, "", "0"},
        {3, "Arztdruck konfigurieren", kArztDruckDatei, "", "0"},
        {2, "Facharztdruck konfigurieren", kFacharztDruckDatei, "Sonstiges 1", "680"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        druck_art = f.druck_art;
        // A new dialog for each case, so no field can still show the previous layout.
        Ta_druck d;
        d.oeffnen();
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(existiert(f.datei));
        EXPECT_EQ(d.N[12]->text(), QStringLiteral("12"));
        EXPECT_EQ(d.C[1]->currentText(), QStringLiteral("Ärztliche Fachrichtung"));
        EXPECT_EQ(d.C[7]->currentText(), QString::fromUtf8(f.zeile7));
        EXPECT_EQ(d.k[7]->text(), QString::fromLatin1(f.pos7));
        EXPECT_EQ(d.C[1]->count(), 13);  // 12 labels and the empty entry
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_TRUE(d.RadioButton6->isHidden());
        if (f.druck_art == 3) bild_speichern(&d, "ta_druck");
    }
}

TEST_F(Drucklayout, SaveReadsPositionsAndLabelsAsTheFieldsShowThem) {
    druck_art = 0;
    Ta_druck* d = Ta_druck::instanz();
    d->oeffnen();
    d->k[1]->clear();                       // empty: position 0, no label
    d->k[2]->setText(QStringLiteral("0"));  // "0" keeps the label
    // The field groups thousands with a dot, so 1250 appears as "1.250"; saving must turn it back
    // into 1250.
    d->k[3]->wert_setzen(1250);
    EXPECT_EQ(d->k[3]->text(), QStringLiteral("1.250"));
    d->C[9]->setCurrentIndex(11);  // "Kennung"
    d->k[9]->setText(QStringLiteral("900"));
    // Row 8 gets a position and a label first, so that the later "0" really is a change and has a
    // label to clear. In row 2 the same "0" leaves the label alone.
    d->k[8]->setText(QStringLiteral("5"));
    d->C[8]->setCurrentIndex(1);
    d->k[8]->setText(QStringLiteral("0"));  // row 8 loses its label when it comes to show "0"
    d->RadioButton2->setChecked(true);
    d->Button[1]->click();
    // Indices are one lower than the rows: k[3] is druck_pos[2], and C[9] is bezeichnung[8].
    const auto s = datei_satz<TDruck_layout_satz>(datei_lesen(kAllgemeinDruckDatei));
    EXPECT_EQ(s.druck_pos[0], 0);
    EXPECT_EQ(s.bezeichnung[0].get(), QString());
    EXPECT_EQ(s.druck_pos[1], 0);
    EXPECT_EQ(s.bezeichnung[1].get(), QStringLiteral("Behandelnder Arzt"));
    EXPECT_EQ(s.druck_pos[2], 1250);
    EXPECT_EQ(s.bezeichnung[7].get(), QString());
    EXPECT_EQ(s.bezeichnung[8].get(), QStringLiteral("Kennung"));
    EXPECT_EQ(s.druck_pos[8], 900);
    // The second radio button stands for direction 1, the first for 0.
    EXPECT_EQ(s.druckrichtung, 1);
    EXPECT_EQ(s.ausdruck_art, 1);
    EXPECT_EQ(fenster_offen, 0);
    // Leaving a layout dialog goes through the refresh hook of the main window, which also sets
    // fenster_offen back to 0.
    EXPECT_EQ(erneuert, 1);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Drucklayout, GrundeinstShowsTheDefaultsAndOnlySaveStoresThem) {
    druck_art = 3;
    Ta_druck* d = Ta_druck::instanz();
    d->oeffnen();
    // 44 and the second direction both differ from the defaults, 6 and the first direction, so the
    // two states cannot be confused.
    d->k[1]->setText(QStringLiteral("44"));
    d->RadioButton2->setChecked(true);
    d->Button[1]->click();
    const QByteArray gespeichert = datei_lesen(kArztDruckDatei);

    d->oeffnen();
    EXPECT_EQ(d->k[1]->text(), QStringLiteral("44"));
    EXPECT_TRUE(d->RadioButton2->isChecked());
    d->Button[4]->click();  // "Grundeinst."
    EXPECT_EQ(d->k[1]->text(), QStringLiteral("6"));
    EXPECT_TRUE(d->RadioButton1->isChecked());
    // The defaults are on screen at this point, but leaving without saving must keep the file with
    // its 44.
    d->Button[2]->click();  // "Beenden"
    EXPECT_EQ(datei_lesen(kArztDruckDatei), gespeichert);

    // The same steps again, this time ended with the save button, so now the 6 reaches the file.
    d->oeffnen();
    d->Button[4]->click();
    d->Button[1]->click();
    const auto s = datei_satz<TDruck_layout_satz>(datei_lesen(kArztDruckDatei));
    EXPECT_EQ(s.druck_pos[0], 6);
    EXPECT_EQ(s.druckrichtung, 0);
    // Row 8 holds 680 in the doctor layout; the specialty layout has that position in row 7.
    EXPECT_EQ(s.druck_pos[7], 680);
}

TEST_F(Drucklayout, SelectingAnotherPrintoutDropsUnsavedChanges) {
    druck_art = 0;
    Ta_druck* d = Ta_druck::instanz();
    d->oeffnen();
    // Switching the radio button loads the other layout at once and changes the title.
    d->RadioButton4->setChecked(true);  // "Ausdruck Arzt"
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Arztdruck konfigurieren"));
    d->k[2]->setText(QStringLiteral("333"));
    // Going to the general printout and back reloads row 2 each time: 110 there, then 80 for the
    // doctor. The 333 was never saved and is gone.
    d->RadioButton3->setChecked(true);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Allgemeindruck konfigurieren"));
    EXPECT_EQ(d->k[2]->text(), QStringLiteral("110"));
    d->RadioButton4->setChecked(true);
    EXPECT_EQ(d->k[2]->text(), QStringLiteral("80"));
}

TEST_F(Drucklayout, MedicationAndLabDialogsStoreTypedNamesAndTheirDefaults) {
    // Both dialogs share one base class, so the same steps run on either; the pointers refer to
    // the shared instances and are not owned here.
    struct Fall {
        const char* name;
        TDruckMLayout* dialog;
        QString datei;
        const char* titel;
        int zeilen;
    };
    const Fall faelle[] = {
        {"medication", Tm_druck::instanz(), kMediDruckDatei, "Medikamentendruck konfigurieren", 15},
        {"lab", Tl_druck::instanz(), kLaborDruckDatei, "Laborwerteausdruck konfigurieren", 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDruckMLayout* d = f.dialog;
        d->oeffnen();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(d->zeilen(), f.zeilen);
        // Row 1 shows that each dialog has its own set of labels, although the code behind them is
        // shared.
        EXPECT_EQ(d->C[1]->currentText(), QString::fromLatin1(f.zeilen == 15 ? "Fachrichtung" : "Datum"));
        bild_speichern(d, f.zeilen == 15 ? "tm_druck" : "tl_druck");
        // 35 characters are typed and the record keeps 30.
        d->C[2]->setEditText(QString(35, u'x'));
        // An emptied position is stored as 0 and takes the label of its row with it.
        d->k[3]->clear();
        d->Button[1]->click();
        const auto s = datei_satz<TDruck_layout_m_satz>(datei_lesen(f.datei));
        EXPECT_EQ(s.bezeichnung[1].get(), QString(30, u'x'));
        EXPECT_EQ(s.bezeichnung[2].get(), QString());
        EXPECT_EQ(s.druck_pos[2], 0);

        // "Grundeinst." and "Speichern": the defaults; medication rows 9 to 15 keep their names.
        d->oeffnen();
        // Replaces the long name and the emptied row from the first save, so the file read below
        // must hold defaults again, such as 80 in row 2.
        d->Button[4]->click();
        d->Button[1]->click();
        const auto g = datei_satz<TDruck_layout_m_satz>(datei_lesen(f.datei));
        EXPECT_EQ(g.druck_pos[1], 80);
        if (f.zeilen == 15) {
            // Row 15 keeps its name although its position is 0, whereas the lab rows 9 and 10 have
            // neither.
            EXPECT_EQ(g.bezeichnung[14].get(), QStringLiteral("Haltbarkeit"));
            EXPECT_EQ(g.druck_pos[14], 0);
        } else {
            EXPECT_EQ(g.bezeichnung[8].get(), QString());
            EXPECT_EQ(g.bezeichnung[9].get(), QString());
            EXPECT_EQ(g.druck_pos[9], 0);
        }
    }
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(Drucklayout, SavedLayoutIsShownAgainAfterARestart) {
    Tm_druck* d = Tm_druck::instanz();
    d->oeffnen();
    // Typed with the thousands dot; the stored number is 1000.
    d->k[4]->setText(QStringLiteral("1.000"));
    d->C[4]->setEditText(QStringLiteral("Wirkstoff"));
    d->RadioButton2->setChecked(true);
    d->Button[1]->click();
    globale_zuruecksetzen(ordner.path());  // a new start: nothing in memory
    // The shared dialog object survives the simulated restart with its old widgets. They are set
    // to other values, so that what appears after opening can come from the file alone.
    d->RadioButton1->setChecked(true);
    d->k[4]->clear();
    d->oeffnen();
    EXPECT_EQ(d->k[4]->text(), QStringLiteral("1.000"));
    EXPECT_EQ(d->C[4]->currentText(), QStringLiteral("Wirkstoff"));
    EXPECT_TRUE(d->RadioButton2->isChecked());
    // Opening also refills the global record, where row 4 is index 3.
    EXPECT_EQ(medi_druck_satz.druck_pos[3], 1000);
}

}  // namespace
