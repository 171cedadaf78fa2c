/*
 * Works the modal column chooser through its two menu commands and checks what it shows and what
 * it stores. A test writes a layout file, mit_dialog opens the dialog and plays the user, and
 * afterwards the files and globals are read back. The dialog's widget arrays count columns from 1
 * while the arrays of the record count from 0, so CheckBox[3] belongs to sortier_marke[2]. Which
 * of the two layout files is written depends on the radio button chosen in the dialog, not on the
 * command alone.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/befehle_tabelle.h"
#include "platform/gui/modal.h"
#include "visits/ta_spalte.h"
#include "tests/visits/tabellen_testhilfe.h"
#include "tests/support/fenster_hilfen.h"

namespace {

class TaSpalteTest : public TabellenTest {
protected:
    // The driver left behind by mit_dialog refers to that call's arguments, which are gone once it
    // returns. It is dropped here so that no later dialog runs into it.
    void TearDown() override {
        modal_treiber_setzen({});
        TabellenTest::TearDown();
    }
    // Opens the chooser by the command and works it with `bedienen` while it is shown.
    void mit_dialog(void (*befehl)(QObject*), const std::function<void(Ta_spalte&)>& bedienen) {
        // The driver stands in for the user and has to be set before the command runs, because the
        // command opens the dialog itself. It hands back the result that the clicks in `bedienen`
        // left in the dialog.
        modal_treiber_setzen([&](QDialog* d) {
            auto* s = qobject_cast<Ta_spalte*>(d);
            EXPECT_NE(s, nullptr);
            if (s) bedienen(*s);
            return d->result();
        });
        befehl(nullptr);
    }
    // A file of the wrong size yields an all-zero record, so a test fails on its values instead of
    // copying past the end of the bytes.
    static TSpalten_satz gelesen(const QByteArray& b) {
        TSpalten_satz s{};
        if (b.size() == static_cast<int>(sizeof s)) std::memcpy(&s, b.constData(), sizeof s);
        return s;
    }
};

}  // namespace

TEST_F(TaSpalteTest, OpensWithTheStoredLayout) {
    TSpalten_satz s{};
    s.ueberschrift[0].set(QStringLiteral("Datum"));
    s.ueberschrift[2].set(QStringLiteral("eigener Text"));
    // Two marks at once cannot be made by clicking, but a file may hold them. Loading shows both
    // boxes ticked, as only a click clears the others.
    s.sortier_marke[11] = 1.0;
    s.sortier_marke[12] = 1.0;
    s.sortier_richtung = 2;
    datei_schreiben(QStringLiteral("bearbeiten.ald"), roh(s));

    // The checks sit inside the callback and would pass unnoticed if the dialog never came up.
    bool gesehen = false;
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [&](Ta_spalte& d) {
        gesehen = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Spaltenbezeichnungen auswählen."));
        EXPECT_EQ(d.C[1]->currentText(), QStringLiteral("Datum"));
        EXPECT_EQ(d.C[2]->currentText(), QString());
        EXPECT_EQ(d.C[3]->currentText(), QStringLiteral("eigener Text"));
        // The object names differ in case, "c9" against "C12", which matters to a lookup by name.
        EXPECT_EQ(d.C[9]->objectName(), QStringLiteral("c9"));
        EXPECT_EQ(d.C[12]->objectName(), QStringLiteral("C12"));
        EXPECT_EQ(d.N[13]->text(), QStringLiteral("13"));
        // Twelve labels and an empty entry at the end, with which a column can be left blank.
        // "eigener Text" is not among them and is still shown in column 3, as the boxes are
        // editable.
        ASSERT_EQ(d.C[5]->count(), 13);
        EXPECT_EQ(d.C[5]->itemText(0), QStringLiteral("Ärztliche Fachrichtung"));
        EXPECT_EQ(d.C[5]->itemText(11), QStringLiteral("Kennung"));
        EXPECT_EQ(d.C[5]->itemText(12), QString());
        EXPECT_TRUE(d.RadioButton2->isChecked());
        EXPECT_TRUE(d.RadioButton3->isChecked());
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(d.CheckBox[c]->isChecked(), c >= 12) << c;
        // Leaves without saving, so the file must still hold the exact bytes written above, both
        // marks included.
        d.Button2->click();
    });
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(datei_lesen(QStringLiteral("bearbeiten.ald")), roh(s));
    EXPECT_EQ(fenster_offen, 0);
}

// Ticking a sort box clears the others; "Speichern" stores the headers, the sort column and
// the direction.
TEST_F(TaSpalteTest, SavesHeadersSortColumnAndDirection) {
    layout_schreiben({"Datum", "Behandelnder Arzt", "Kosten für den Arztbesuch"}, "Datum", 1);
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [](Ta_spalte& d) {
        d.CheckBox[1]->click();
        d.CheckBox[3]->click();
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(d.CheckBox[c]->isChecked(), c == 3) << c;
        d.C[2]->setEditText(QStringLiteral("Sonstiges 1"));
        // The header of the sort column changes after its box was ticked. The stored sort header
        // must follow the new text, and both are cut from 35 to the 30 characters the record can
        // hold.
        d.C[3]->setEditText(QString(35, u'k'));
        d.RadioButton2->click();
        d.Button1->click();
    });
    const TSpalten_satz s = gelesen(datei_lesen(QStringLiteral("bearbeiten.ald")));
    EXPECT_EQ(s.ueberschrift[0].get(), QStringLiteral("Datum"));
    EXPECT_EQ(s.ueberschrift[1].get(), QStringLiteral("Sonstiges 1"));
    EXPECT_EQ(s.ueberschrift[2].get(), QString(30, u'k'));
    EXPECT_EQ(s.sortier_ueberschrift.get(), QString(30, u'k'));
    EXPECT_EQ(s.sortier_flag[2].get(), QStringLiteral("1"));
    EXPECT_EQ(s.sortier_flag[0].get(), QString());
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(s.sortier_marke[c - 1], c == 3 ? 1.0 : 0.0) << c;
    EXPECT_EQ(s.sortier_richtung, 2);
    // The fixture wrote these numbers as zeros, so the save itself must have filled them in.
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(s.spalten_nr[c - 1].get(), QString::number(c));
    // Saving also brings the global column count up to date, without another read.
    EXPECT_EQ(spalten_anzahl, 3);

    // Clearing the box again leaves no sort column.
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [](Ta_spalte& d) {
        // The tick comes back from the file, which shows that the mark survived the first save.
        EXPECT_TRUE(d.CheckBox[3]->isChecked());
        d.CheckBox[3]->click();
        d.Button1->click();
    });
    const TSpalten_satz t = gelesen(datei_lesen(QStringLiteral("bearbeiten.ald")));
    EXPECT_EQ(t.sortier_ueberschrift.get(), QString());
    EXPECT_EQ(t.sortier_marke[2], 0.0);
}

TEST_F(TaSpalteTest, SavingForTheOtherTableLeavesTheHealthBookTableAlone) {
    layout_schreiben({"Datum"});
    const QByteArray bearbeiten = datei_lesen(QStringLiteral("bearbeiten.ald"));
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [](Ta_spalte& d) {
        // Typed before the switch to the other table, so the switch must not reload the boxes:
        // "Kennung" has to arrive in berechen.ald.
        d.C[1]->setEditText(QStringLiteral("Kennung"));
        d.RadioButton4->click();
        d.Button1->click();
    });
    EXPECT_EQ(datei_lesen(QStringLiteral("bearbeiten.ald")), bearbeiten);
    EXPECT_EQ(gelesen(datei_lesen(QStringLiteral("berechen.ald"))).ueberschrift[0].get(), QStringLiteral("Kennung"));

    // The "Berechnen" command opens on its own file.
    mit_dialog(&SpaltenauswahlfrTabelleBerechnenndern1Click, [](Ta_spalte& d) {
        EXPECT_TRUE(d.RadioButton4->isChecked());
        EXPECT_EQ(d.C[1]->currentText(), QStringLiteral("Kennung"));
        d.Button2->click();
    });
    // The command leaves the global file choice on its own table, and later reads and saves follow
    // it.
    EXPECT_EQ(layout_datei, kLayoutBerechnen);
    EXPECT_EQ(spalten_tabelle, 2);
}

// "Grundeinst." writes the default labels and offers them as headers; the file gets them with
// the next "Speichern".
TEST_F(TaSpalteTest, DefaultsRestoreTheLabelsAndHeaders) {
    daten_menue_satz.beschriftung[3].set(QStringLiteral("Anlass"));
    ASSERT_TRUE(daten_menue_speichern());
    layout_schreiben({"Datum"}, "", 1);
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [](Ta_spalte& d) {
        // Entry 2 shows label index 3, since the list starts with the second label slot.
        EXPECT_EQ(d.C[1]->itemText(2), QStringLiteral("Anlass"));
        // Replaces the changed label both in memory and in the label file at once, while the
        // headers change just in the boxes until Button1 is clicked.
        d.Button4->click();
        EXPECT_EQ(d.C[1]->currentText(), QStringLiteral("Ärztliche Fachrichtung"));
        EXPECT_EQ(d.C[3]->currentText(), QStringLiteral("Beschwerden/Anlass"));
        EXPECT_EQ(d.C[12]->currentText(), QStringLiteral("Kennung"));
        EXPECT_EQ(d.C[13]->currentText(), QString());
        d.Button1->click();
    });
    EXPECT_EQ(daten_menue_satz.beschriftung[3].get(), QStringLiteral("Beschwerden/Anlass"));
    TDaten_menue_satz labels{};
    // The temporary byte array lives until the end of this statement, long enough for the copy.
    // The file must hold at least one whole record.
    std::memcpy(&labels, datei_lesen(kDatenMenueDatei).constData(), sizeof labels);
    EXPECT_EQ(labels.beschriftung[3].get(), QStringLiteral("Beschwerden/Anlass"));
    const TSpalten_satz s = gelesen(datei_lesen(QStringLiteral("bearbeiten.ald")));
    EXPECT_EQ(s.ueberschrift[2].get(), QStringLiteral("Beschwerden/Anlass"));
    EXPECT_EQ(s.ueberschrift[8].get(), QStringLiteral("Datum"));
    // The layout written above had no sort mark, so the mark on column 1 belongs to the defaults
    // as well.
    EXPECT_EQ(s.sortier_marke[0], 1.0);
}

TEST_F(TaSpalteTest, UpInTheFirstColumnNumberMovesNowhere) {
    mit_dialog(&SpaltenbeschriftungfrTabelleBearbeitenndern1Click, [](Ta_spalte& d) {
        // Each entry names the field that has the focus, the key pressed and the field expected to
        // have the focus afterwards.
        tasten_pruefen({{d.N[1], Qt::Key_Up, d.N[1]}});
    });
}
