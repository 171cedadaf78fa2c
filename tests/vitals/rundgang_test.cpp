// The walk through the main window's vital-sign commands: enter a reading, list the series
// through the chooser, add and delete a series file, search a period, chart the series.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_print_settings.h"
#include "mainwindow/befehle_vitals.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "print_settings/druck_haken.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/satz/buch_satz.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/messlisten.h"
#include "vitals/taufrufen.h"
#include "vitals/tdatanlegen.h"
#include "vitals/diagramm_wahl.h"
#include "vitals/diagramm_fenster.h"

namespace {

class Rundgang : public VitalsTest {
protected:
    void SetUp() override {
        VitalsTest::SetUp();
        befehle_print_settings_einrichten();
        befehle_vitals_einrichten();
        datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
        TBuch_satz b{};
        b.datum.set(QStringLiteral("05.03.2024"));
        b.arzt.set(QStringLiteral("Dr. Weiß"));
        schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"), {b});
    }
    void TearDown() override {
        fenster_aufraeumen([](QWidget* w) {
            return qobject_cast<TMessliste*>(w) || qobject_cast<TForm17*>(w) || qobject_cast<Tdatanlegen*>(w);
        });
        befehle_leeren();
        VitalsTest::TearDown();
    }
};

}  // namespace

TEST_F(Rundgang, EntryListNewAndDeletedSeriesSearchAndChart) {
    // Entry: no series file yet, the entry opens directly and creates the book's series.
    modal_treiber_setzen([](QDialog* d) {
        auto* f = qobject_cast<TForm2*>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return 0;
        EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Blutdruckwerte erfassen für ")));
        f->CurrencyEdit1->setValue(125);
        f->CurrencyEdit2->setValue(82);
        f->DateEdit1->setText(QStringLiteral("06.03.2024"));
        f->MaskEdit2->setText(QStringLiteral("08:15"));
        f->Button1Click();
        f->Button2Click();
        return 0;
    });
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Blutdruckwerteerfassen1Click")));
    ASSERT_EQ(alle<TBlutdruck_satz>(QStringLiteral("Buch.blt")).size(), 1u);

    // The list opens the chooser already for one file; "Weiter" shows the list.
    modal_treiber_setzen([](QDialog* d) {
        auto* c = qobject_cast<TAufrufen*>(d);
        EXPECT_NE(c, nullptr);
        if (!c) return 0;
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Blutdruckdatei auswählen"));
        c->FileListBox1->setCurrentRow(0);
        c->Button1Click();
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Bltruckwerteansechenbearbeiten1Click")));
    TMessliste* liste = offen<TMessliste>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->FilterGrid1->zelle(1, 1), QStringLiteral("06.03.2024"));
    liste->Button2Click();

    // A new series file, then its deletion through the chooser.
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("NeueBlutdruckdateianlegen1Click")));
    Tdatanlegen* neu = offen<Tdatanlegen>();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->windowTitle(), QStringLiteral("Eine neue Blutdruckdatei für >Buch< anlegen."));
    neu->Edit1->setText(QStringLiteral("Buch/2024"));
    neu->Button1Click();  // refused like a book name
    EXPECT_FALSE(meldungen.gezeigt.empty());
    neu->Edit1->setText(QStringLiteral("Buch2024"));
    neu->Button1Click();
    EXPECT_TRUE(existiert(QStringLiteral("Buch2024.Blt")));
    modal_treiber_setzen([](QDialog* d) {
        auto* c = qobject_cast<TAufrufen*>(d);
        if (!c) return 0;
        for (int i = 0; i < c->FileListBox1->count(); ++i)
            if (c->FileListBox1->item(i)->text().startsWith(QStringLiteral("Buch2024"))) c->FileListBox1->setCurrentRow(i);
        c->Button1Click();
        return 1;
    });
    meldungen.antworten = {Antwort::Ja};
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Blutdruckdateilschen1Click")));
    EXPECT_FALSE(existiert(QStringLiteral("Buch2024.Blt")));
    EXPECT_TRUE(existiert(QStringLiteral("Buch.blt")));

    // The period search: the period dialog with the series' dates, then the list of the year.
    modal_treiber_setzen([](QDialog* d) {
        auto* f = qobject_cast<TForm8*>(d);
        if (!f) return 0;
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("06.03.2024"));
        f->CheckBox3->setChecked(true);
        f->Button1Click();
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("BlutdruckZeitraumsuchen1Click")));
    liste = offen<TMessliste>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->FilterGrid1->zeilen_anzahl(), 2);
    liste->Button2Click();

    // The chart choice: blood pressure of the year, drawn in a chart window.
    modal_treiber_setzen([](QDialog* d) {
        auto* f = qobject_cast<TForm16*>(d);
        if (!f) return 0;
        f->RadioButton[7]->setChecked(true);
        f->CheckBox2->setChecked(true);
        f->CheckBox2Click(true);
        f->Button1Click();
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("DiagrammSalvorantesbuch1Click")));
    TForm17* fenster = offen<TForm17>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->diagramm().punkt_texte(), (QStringList{"06.03.2024=125", "06.03.2024=82"}));
    fenster->Button3Click();
}
