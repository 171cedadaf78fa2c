/*
 * Drives the address and cost windows, mostly through their commands, and checks what they show,
 * store and export. A test first writes its data files, then installs a modal driver, a function
 * that works a dialog in place of the user, and then runs the command that opens it. Message boxes
 * and file dialogs are answered from scripts, so answers and file names must be queued before the
 * click that needs them. The list windows are shared instances that stay open after the command
 * returns; the fixture frees them after each test so that nothing carries over to the next.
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "costs_addresses/adressbuch.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/tadress_dat.h"
#include "costs_addresses/tadress_anz.h"
#include "costs_addresses/tadressen.h"
#include "costs_addresses/tkosten_liste.h"
#include "costs_addresses/tmed_ausw.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_costs_addresses.h"
#include "platform/befehl_namen.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/modal.h"
#include "platform/short_string.h"
#include "storage/satz_datei.h"
#include "tests/costs_addresses/fenster_bild.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/costs_addresses/wahl_treiber.h"
#include "tests/costs_addresses/kosten_hilfen.h"
#include "tests/support/csv_lesen.h"
#include "visits/besuch_adressen.h"
#include "visits/tdateneingabe.h"

namespace {

// Base of the window tests: it registers the commands, scripts the file dialogs and sets the name
// that a window title shows.
class KostenFensterTest : public KostenTest {
protected:
    void SetUp() override {
        KostenTest::SetUp();
        farben_grundwerte(farb_satz);
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        stamm_satz.name.set(QStringLiteral("Muster"));
        // The former script is kept so that TearDown can put it back; the new one is a member and
        // must not stay registered once the fixture is gone.
        dialog_alt = dialog_skript_setzen(&dialoge);
        stilmanager_einrichten();
        befehle_costs_addresses_einrichten();
    }
    void TearDown() override {
        // The driver goes first, since it may hold references to locals of a test body that has
        // already ended.
        modal_treiber_setzen({});
        fenster_faerber_setzen({});
        dialog_skript_setzen(dialog_alt);
        TAdressen::freigeben();
        Tadress_anz::freigeben();
        TMed_ausw::freigeben();
        TKostenliste::freigeben();
        befehle_leeren();
        KostenTest::TearDown();
    }
    // An export that can't be opened gives an empty list, which the callers' size checks turn into
    // a failure. The bytes are read as Windows-1252 with CR LF line ends, and the empty piece
    // after the last line end is dropped.
    QStringList export_zeilen(const QString& name) {
        QFile f(pfad(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return cp1252::decode(f.readAll().constData(), static_cast<std::size_t>(f.size())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

// Every text of an address holds "#", a quote and a line break: the export keeps each in its cell.
TEST_F(KostenFensterTest, AddressExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    TAdress_satz a =
        adresse(csv_schwer("Meier"), csv_schwer("Eva"), csv_schwer("Weg"), csv_schwer("Frau"), csv_schwer("Innere"));
    // These six fields and the five set above are the eleven exported ones, so no cell is left
    // with a plain text.
    csv_schwer_setzen(a.plz_ort, a.telefon, a.fax, a.mobil, a.email, a.internet);
    adressen_schreiben({a});
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAdressenbearbeiten));
    Tadress_anz* l = Tadress_anz::instanz();
    // The file name is queued before the click because the export asks for it during the click. It
    // has no ending here; the file is then found with ".csv" added.
    dialoge.dateien.push_back(pfad("adressen"));
    l->Button4Click();
    const QList<QStringList> saetze = csv_datei_lesen(pfad("adressen.csv"));
    // A line break inside a cell must not start a new row: the caption and one address stay two
    // rows.
    ASSERT_EQ(saetze.size(), 2);
    EXPECT_EQ(saetze[0].size(), 11);
    EXPECT_EQ(saetze[1], (QStringList{a.anrede.get(), a.fachrichtung.get(), a.vorname.get(), a.name.get(),
                                      a.strasse.get(), a.plz_ort.get(), a.telefon.get(), a.fax.get(), a.mobil.get(),
                                      a.email.get(), a.internet.get()}));
}

TEST_F(KostenFensterTest, AddressEntrySavesRefillsItsListsAndClosesOnlyThroughItsButtons) {
    adressen_schreiben({adresse("Berg", "Eva", "Am Hang 2", "Frau", "Innere")});
    int laeufe = 0;
    // The driver runs once for each opening of the dialog. The first run saves an address, and the
    // second proves that the window starts empty again.
    modal_treiber_setzen([&](QDialog* d) {
        auto* f = qobject_cast<TAdressen*>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return 0;
        ++laeufe;
        f->show();
        EXPECT_TRUE(f->Edit[1]->text().isEmpty());  // opened again: empty fields
        EXPECT_EQ(f->windowTitle(), "Adressdaten erfassen");
        EXPECT_EQ(f->ListBox[2]->count(), 1);        // the editor's specialties copied in
        f->Edit[1]->setFocus();
        EXPECT_EQ(f->gezeigte_liste(), 1);
        // Emitting itemClicked stands in for the mouse and needs no position on the screen.
        f->ListBox[1]->itemClicked(f->ListBox[1]->item(0));  // "Frau" into Anrede, on to Fachrichtung
        EXPECT_EQ(f->Edit[1]->text(), "Frau");
        EXPECT_EQ(f->gezeigte_liste(), 2);
        EXPECT_EQ(f->GroupBox3->title(), "Fachrichtung");
        if (laeufe == 1) {
            f->Edit[3]->setText(QStringLiteral("Hans"));
            f->Edit[4]->setText(QStringLiteral("Meier"));
            f->Edit[7]->setText(QStringLiteral("030 1234"));
            f->Edit[12]->setText(QStringLiteral("Hausarzt"));
            bild(f, QStringLiteral("adressen_erfassen"));
            f->close();  // refused: nothing saved yet
            EXPECT_TRUE(f->isVisible());
            f->Button1->click();
            // Saving empties the fields for the next address and refills the list of stored ones,
            // which now holds Berg and Meier.
            EXPECT_TRUE(f->Edit[4]->text().isEmpty());
            EXPECT_EQ(f->ListBox[7]->count(), 2);
            // A stored address into the fields.
            f->Button4->click();
            EXPECT_EQ(f->GroupBox3->title(), "Vorhandene Adressen");
            f->ListBox[7]->itemClicked(f->ListBox[7]->item(1));
            EXPECT_EQ(f->Edit[7]->text(), "030 1234");
        }
        // Button2 leaves the window where a plain close() was refused.
        f->Button2->click();
        return 0;
    });
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAdressenerfassen));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAdressenerfassen));
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(namen(), (QStringList{"Berg|Eva|Am Hang 2", "Meier|Hans|"}));
    // The count of open windows is back at 0, so both runs gave up their place in it.
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(KostenFensterTest, AddressListEditorAndExport) {
    TAdress_satz a = adresse("Meier", "Hans", "Weg 1", "Herr", "Innere");
    a.bemerkung.set(QStringLiteral("erste"));
    TAdress_satz b = adresse("Berg", "Eva", "Am Hang 2", "Frau", "Haut");
    b.bemerkung.set(QStringLiteral("zweite"));
    TAdress_satz c = adresse("Apotheke am Markt", "", "Markt 3");
    c.bemerkung.set(QStringLiteral("dritte"));
    adressen_schreiben({a, b, c});
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAdressenbearbeiten));
    Tadress_anz* l = Tadress_anz::instanz();
    ASSERT_TRUE(l->isVisible());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // Row 0 of the grid is the caption, so three addresses make four rows. Cells are asked for by
    // column first, then row.
    EXPECT_EQ(l->FilterGrid1->zeilen_anzahl(), 4);
    EXPECT_EQ(l->FilterGrid1->zelle(0, 3), "3 ");
    EXPECT_EQ(l->Memo1->toPlainText(), "dritte");  // the last address read
    EXPECT_TRUE(l->Button1->isEnabled());
    bild(l, QStringLiteral("adressen_liste"));
    // Choosing a row and reporting the click are two steps: the handler takes the chosen row and
    // sets datensatz_nr, and the editor opened further down shows that address.
    l->FilterGrid1->zeile_waehlen(2);
    l->FilterGrid1Click();
    EXPECT_EQ(datensatz_nr, 2);
    EXPECT_EQ(l->Memo1->toPlainText(), "zweite");

    // Export: the caption row and every address, columns 1 to 11.
    dialoge.dateien.push_back(pfad("adressen"));
    l->Button4Click();
    const QStringList zeilen = export_zeilen("adressen.csv");
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], "Anrede#fachrichtung#Vorname#Name#Strasse#PLZ./Ort#Tel.#Fax#Mobil#E-Mail#Internet#");
    // Each of the 11 columns ends in "#", the last one too, so the end of "Am Hang 2" and six
    // empty cells give seven signs in a row.
    EXPECT_EQ(zeilen[2], "Frau#Haut#Eva#Berg#Am Hang 2#######");
    EXPECT_EQ(meldungen.letzter(), " Die Daten wurden exportiert.  ");

    // "Bearbeiten" on the second address: the editor changes it; the list comes back with it.
    modal_treiber_setzen([&](QDialog* d) {
        auto* e = dynamic_cast<AdressFormular*>(d);
        EXPECT_NE(e, nullptr);
        if (!e) return 0;
        EXPECT_EQ(e->windowTitle(), "Adressdaten ändern/löschen.");
        EXPECT_EQ(e->Edit[4]->text(), "Berg");
        EXPECT_EQ(e->GroupBox3->title(), "Anrede");
        e->Edit[7]->setText(QStringLiteral("0800"));
        bild(e, QStringLiteral("adresse_aendern"));
        static_cast<QPushButton*>(e->findChild<QPushButton*>(QStringLiteral("Button1")))->click();
        return 0;
    });
    l->Button1Click();
    // A changed address moves to the end of the file, so Berg goes from place 2 to 3, and its grid
    // row with it. The remark, which the driver did not touch, must survive the change.
    EXPECT_EQ(namen(), (QStringList{"Meier|Hans|Weg 1", "Apotheke am Markt||Markt 3", "Berg|Eva|Am Hang 2"}));
    EXPECT_EQ(adressen_lesen()[2].telefon.get(), "0800");
    EXPECT_EQ(adressen_lesen()[2].bemerkung.get(), "zweite");
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->FilterGrid1->zelle(7, 3).trimmed(), "0800");

    // Deleting, answered No: nothing goes, the list opens again.
    modal_treiber_setzen([&](QDialog* d) {
        // Button2 is the delete button of this editor. The driver stays installed and serves both
        // delete attempts below.
        d->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        return 0;
    });
    l->FilterGrid1->zeile_waehlen(1);
    l->FilterGrid1Click();
    l->Button1Click();
    // No answer was queued, so the question falls back to its default, No, and the three addresses
    // remain.
    EXPECT_EQ(meldungen.gezeigt.back().text, adress_text::kWirklichLoeschen);
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(adressen_lesen().size(), 3u);
    meldungen.antworten.push_back(Antwort::Ja);
    // The list has been opened again since the last pick, so the row is chosen anew; row 1 is
    // Meier.
    l->FilterGrid1->zeile_waehlen(1);
    l->FilterGrid1Click();
    l->Button1Click();
    EXPECT_EQ(namen(), (QStringList{"Apotheke am Markt||Markt 3", "Berg|Eva|Am Hang 2"}));
    EXPECT_TRUE(l->isVisible());
}

TEST_F(KostenFensterTest, AddressListWithoutAddressesSaysSoOnceAndCannotEdit) {
    // The list opens even without an address, but its edit button stays off because the editor
    // would have nothing to show.
    adressen_schreiben({});
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAdressenbearbeiten));
    EXPECT_EQ(meldungen.texte(), QStringList{adress_text::kKeineAdressen});
    EXPECT_TRUE(Tadress_anz::instanz()->isVisible());
    EXPECT_FALSE(Tadress_anz::instanz()->Button1->isEnabled());
}

// Four visits and two medication records are the data of the cost lists. The sums expected in the
// tests follow from the amounts in SetUp, so a change there changes them too.
class KostenListenTest : public KostenFensterTest {
protected:
    void SetUp() override {
        KostenFensterTest::SetUp();
        // The two amounts of a visit are counted apart: the doctor list takes the first, the
        // medication list per specialty the second, and the total list adds both. The last number
        // is the one a medication record uses to refer to its visit.
        a = besuch("10.01.2022", "Innere", "Dr. Berg", 20, 5.5, 1);
        b = besuch("31.03.2023", "Innere", "Dr. Berg", 10, 0, 2);
        c = besuch("01.04.2023", "Innere", "Dr. Kurz", 2.5, 3, 3);
        d = besuch("05.05.2023", "Haut", "Dr. Kurz", 40, 0, 4);
        std::strcpy(b->bemerkung, "Kontrolle");
        schreiben<TBuch_satz>(QStringLiteral("Buch.Sal"), {a.get(), b.get(), c.get(), d.get()});
        // This record names Aspirin twice and is linked to visit 2; the next one is linked to
        // visit 3.
        m1 = medikament("31.03.2023", {"Aspirin", "Ibu", "Aspirin"}, 4.5, 2);
        m2 = medikament("01.04.2023", {"Aspirin"}, 3, 3);
        std::strcpy(m2->bemerkung, "Packung 20");
        m1->dosierung[0].set(QStringLiteral("1-0-1"));
        schreiben<TMedi_satz>(QStringLiteral("Buch.med"), {m1.get(), m2.get()});
    }
    // Opens the cost choice by its command and lets `waehlen` work it.
    void rechnen(const QString& befehl, const std::function<void(TMed_ausw*)>& waehlen) {
        wahl_bedienen<TMed_ausw>(befehl, waehlen);
    }
    // The text must occur exactly once: a duplicate entry fails here just as a missing one does.
    // The assertion ends this helper alone, not the test that called it.
    static void nehmen(QListWidget* liste, const QString& text) {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        liste->itemClicked(treffer[0]);
    }
    std::unique_ptr<TBuch_satz> a, b, c, d;
    std::unique_ptr<TMedi_satz> m1, m2;
};

TEST_F(KostenListenTest, ChoiceKeepsItsPeriodFieldsInRangeAndOneBoxChecked) {
    rechnen(befehl_name::kArztkostenberechnen, [&](TMed_ausw* w) {
        EXPECT_FALSE(w->RadioButton4->isEnabled());
        EXPECT_TRUE(w->RadioButton1->isChecked());
        // The years offered run from the earliest visit to the latest, 2022 to 2023.
        EXPECT_EQ(w->RxSpinEdit[1]->value(), 2022);
        EXPECT_EQ(w->RxSpinEdit[2]->value(), 2023);
        EXPECT_EQ(w->RxSpinEdit[1]->minimum(), 2022);
        EXPECT_EQ(w->RxSpinEdit[2]->maximum(), 2023);
        w->RxSpinEdit[1]->setValue(2023);
        w->RxSpinEdit[2]->setValue(2022);  // lowered below the first: raised to it
        EXPECT_EQ(w->RxSpinEdit[2]->value(), 2023);
        w->RxSpinEdit[1]->setValue(2022);
        w->CheckBox2->click();
        EXPECT_FALSE(w->CheckBox1->isChecked());
        w->CheckBox2->click();  // a click on the checked box leaves it checked
        EXPECT_TRUE(w->CheckBox2->isChecked());
        EXPECT_FALSE(w->RxSpinEdit[1]->isEnabled());
        w->RxSpinEdit[4]->setValue(3);
        // The quarters follow the same rule as the years: a last quarter of 2 below a first one of
        // 3 is raised to 3.
        w->RxSpinEdit[5]->setValue(2);
        EXPECT_EQ(w->RxSpinEdit[5]->value(), 3);
        EXPECT_EQ(w->RxSpinEdit[5]->maximum(), 4);
        w->CheckBox1->click();
        bild(w, QStringLiteral("berechnung_wahl"));
        w->Button1->click();  // nothing chosen
        EXPECT_EQ(meldungen.letzter(), kosten_text::kKeinBegriff);
        EXPECT_TRUE(w->isVisible());
        // The refused calculation left the window open, so it still has to be left by Button2.
        w->Button2->click();
    });
    // The medication command offers "Medikament" and takes its years from the medications.
    rechnen(befehl_name::kMedikamenteBerechnen, [&](TMed_ausw* w) {
        EXPECT_TRUE(w->RadioButton4->isEnabled());
        // Both medication records are of 2023, so 2022 is no longer offered although a visit lies
        // in it.
        EXPECT_EQ(w->RxSpinEdit[1]->minimum(), 2023);
        EXPECT_EQ(berechnung_medikamente, 1);
        EXPECT_EQ(berechnung_arztkosten, 0);
        w->Button2->click();
    });
}

// Without the mouse: Tab reaches the pick list beside the read-only field, and an entry chosen by
// the arrow keys fills the field as a click does; the list is computed for the entry the list
// shows, also when the keys moved on from a click.
TEST_F(KostenListenTest, ChoiceByKeysFillsTheFieldAndComputesForTheEntryTheListShows) {
    rechnen(befehl_name::kGesamtkostenberechnen, [&](TMed_ausw* w) {
        w->RadioButton2->click();
        // This first walk finds where the list lies in the Tab order; the second starts from the
        // same field and stops there. Entry 0 of the walk is one step away, hence the + 1 below.
        const QStringList weg = tab_gang(w->Edit2, 8);
        ASSERT_TRUE(weg.contains(QStringLiteral("ListBox2"))) << weg.join(u',').toStdString();
        QListWidget* liste = w->ListBox2;
        ASSERT_EQ(liste->count(), 2);
        tab_gang(w->Edit2, static_cast<int>(weg.indexOf(QStringLiteral("ListBox2"))) + 1);
        ASSERT_EQ(w->focusWidget(), liste);
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Up);
        EXPECT_EQ(w->Edit2->text(), "Dr. Berg");
        // The click and the Down after it part the clicked entry from the current one; the
        // calculation must follow the current one, Dr. Kurz.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        EXPECT_EQ(w->Edit2->text(), "Dr. Berg");
        QTest::keyClick(liste, Qt::Key_Down);
        EXPECT_EQ(w->Edit2->text(), "Dr. Kurz");
        w->Button1->click();
    });
    TKostenliste* ges = TKostenliste::instanz(KostenArt::Gesamt);
    ASSERT_TRUE(ges->isVisible());
    EXPECT_EQ(ges->windowTitle(), "Berechnung für Dr. Kurz");
    ges->Button2Click();
}

TEST_F(KostenListenTest, DoctorAndTotalListsOfAQuarterWithRunningTotalsAndExport) {
    rechnen(befehl_name::kArztkostenberechnen, [&](TMed_ausw* w) {
        nehmen(w->ListBox1, QStringLiteral("Innere"));
        EXPECT_EQ(w->Edit1->text(), "Innere");
        // An emptied year field keeps its last valid value.
        w->RxSpinEdit[2]->findChild<QLineEdit*>()->clear();
        w->Button1->click();
    });
    TKostenliste* arzt = TKostenliste::instanz(KostenArt::Arzt);
    ASSERT_TRUE(arzt->isVisible());
    EXPECT_EQ(arzt->windowTitle(), "Berechnung für Innere");
    EXPECT_EQ(arzt->FilterGrid1->zeilen_anzahl(), 4);
    // The running total adds the first amounts of the visits: 20, then 30, then 32.50. Their
    // second amounts, 5.50 and 3, are not part of it.
    EXPECT_EQ(arzt->FilterGrid1->zelle(5, 3).trimmed(), "32,50 €");
    EXPECT_EQ(arzt->AnzahlBesuche->text(), "3");
    EXPECT_EQ(arzt->Gesamtsumme->text().trimmed(), "32,50 €");
    EXPECT_EQ(arzt->ZeitLabel[1]->text(), "Jahr");
    EXPECT_EQ(arzt->ZeitLabel[4]->text(), "2023");
    bild(arzt, QStringLiteral("arztkosten"));
    // Row 2 is the visit of 31.03.2023, the one that was given a remark.
    arzt->FilterGrid1->zeile_waehlen(2);
    arzt->FilterGrid1Click();
    EXPECT_EQ(medi_satz_nr, 2);
    EXPECT_EQ(arzt->Memo1->toPlainText(), "Kontrolle");
    // This name already ends in ".csv", and the file is found under exactly that name.
    dialoge.dateien.push_back(pfad("arzt.csv"));
    arzt->Button4Click();
    const QStringList zeilen = export_zeilen("arzt.csv");
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], "Nr.#Fachrichtung#Arzt#Datum#Preis#Gesamt#");
    EXPECT_EQ(zeilen[2], "2#Innere#Dr. Berg#31.03.2023#10,00 €#30,00 €#");
    arzt->Button2Click();
    EXPECT_FALSE(arzt->isVisible());

    // Total costs of quarter 1 of 2023 for the doctor: 31.03 belongs to it, 01.04 does not.
    rechnen(befehl_name::kGesamtkostenberechnen, [&](TMed_ausw* w) {
        w->RadioButton2->click();
        nehmen(w->ListBox2, QStringLiteral("Dr. Kurz"));
        w->CheckBox2->click();
        // With the last quarter at 2, the visits of 01.04. and 05.05. count: 2.50 + 3 = 5.50, and
        // 40 more makes 45.50.
        w->RxSpinEdit[5]->setValue(2);
        w->Button1->click();
    });
    TKostenliste* ges = TKostenliste::instanz(KostenArt::Gesamt);
    ASSERT_TRUE(ges->isVisible());
    EXPECT_EQ(ges->FilterGrid1->zeilen_anzahl(), 3);
    EXPECT_EQ(ges->FilterGrid1->zelle(6, 1).trimmed(), "5,50 €");
    EXPECT_EQ(ges->FilterGrid1->zelle(6, 2).trimmed(), "45,50 €");
    EXPECT_EQ(ges->ZeitLabel[1]->text(), "Quartal");
    EXPECT_EQ(ges->ZeitLabel[5]->text(), "2023");
    bild(ges, QStringLiteral("gesamtkosten"));
    ges->Button2Click();

    // No hit: the message, no list.
    rechnen(befehl_name::kArztkostenberechnen, [&](TMed_ausw* w) {
        nehmen(w->ListBox1, QStringLiteral("Haut"));
        // The one Haut visit is of 2023, so ending the period in 2022 leaves nothing to list.
        w->RxSpinEdit[2]->setValue(2022);
        w->Button1->click();
    });
    EXPECT_EQ(meldungen.letzter(), kosten_text::kKeineTreffer);
    EXPECT_FALSE(arzt->isVisible());
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(KostenListenTest, MedicationListKeepsTheKindItWasFilledWith) {
    rechnen(befehl_name::kMedikamenteBerechnen, [&](TMed_ausw* w) {
        w->RadioButton4->click();
        nehmen(w->ListBox4, QStringLiteral("Aspirin"));
        w->Button1->click();
    });
    TKostenliste* medi = TKostenliste::instanz(KostenArt::Medikamente);
    ASSERT_TRUE(medi->isVisible());
    EXPECT_EQ(medi->windowTitle(), "Berechnung für Aspirin");
    EXPECT_EQ(medi->FilterGrid1->zeilen_anzahl(), 4);  // two entries of the first record, one of the second
    EXPECT_EQ(medi->AnzahlMedikamente->text(), "3");
    // The price counts for each matching entry, not for each record: 4.50 twice and 3 once make
    // 12.
    EXPECT_EQ(medi->Gesamtsumme->text().trimmed(), "12,00 €");
    // The second grid stands on its side: column 0 holds the captions and column n the nth
    // medication, with its name in row 2 and its dosage in row 5.
    EXPECT_EQ(medi->FilterGrid2->zelle(1, 2), "Aspirin");  // the first row's record, picked at once
    EXPECT_EQ(medi->FilterGrid2->zelle(1, 5), "1-0-1");
    EXPECT_EQ(medi->FilterGrid2->zelle(0, 10), "PZN-Nummer");
    bild(medi, QStringLiteral("medikamentkosten"));

    // Another calculation changes the shared kind; a pick in this list still reads the medications.
    berechnungs_art = 1;
    medi->FilterGrid1->zeile_waehlen(3);
    medi->FilterGrid1Click();
    // Rows 1 and 2 both come from record 1, so row 3 belongs to record 2; a row number can't serve
    // as the record number.
    EXPECT_EQ(medi_satz_nr, 2);
    EXPECT_EQ(medi->Memo1->toPlainText(), "Packung 20");
    // The first record had Ibu in this cell, so what the previous pick left there must be cleared.
    EXPECT_EQ(medi->FilterGrid2->zelle(2, 2), "");

    // "Neue Berechnung": the choice again, in medication mode.
    bool wieder = false;
    // The driver is set before the click because the choice opens, and is worked, before
    // Button1Click returns.
    modal_treiber_setzen([&](QDialog* dlg) {
        auto* w = qobject_cast<TMed_ausw*>(dlg);
        wieder = w && w->RadioButton4->isEnabled();
        if (w) w->Button2->click();
        return 0;
    });
    medi->Button1Click();
    EXPECT_TRUE(wieder);
    EXPECT_FALSE(medi->isVisible());
}

TEST_F(KostenListenTest, MedicationListPerSpecialty) {
    rechnen(befehl_name::kMedikamenteBerechnen, [&](TMed_ausw* w) {
        // The medication command reads the visits for its lists too.
        w->RadioButton1->click();
        nehmen(w->ListBox1, QStringLiteral("Innere"));
        w->Button1->click();
    });
    TKostenliste* medi = TKostenliste::instanz(KostenArt::Medikamente);
    ASSERT_TRUE(medi->isVisible());
    EXPECT_EQ(medi->windowTitle(), "Berechnung nach Fachrichtung");
    // Only 2023 (the years of the medication file): the visits of 31.03. and 01.04.
    EXPECT_EQ(medi->FilterGrid1->zeilen_anzahl(), 3);
    // The count takes the medications, three of visit 2 and one of visit 3, while the sum takes
    // the second amounts of the visits, 0 + 3, and not the prices of the medications.
    EXPECT_EQ(medi->AnzahlMedikamente->text(), "4");
    EXPECT_EQ(medi->Gesamtsumme->text().trimmed(), "3,00 €");
    EXPECT_EQ(medi->FilterGrid2->zelle(3, 2), "Aspirin");
    // In this kind of list the remark is the visit's, not the medication record's.
    EXPECT_EQ(medi->Memo1->toPlainText(), "Kontrolle");
    bild(medi, QStringLiteral("medikamentkosten_fachrichtung"));
}

// Two medication records linked to one visit: the picked visit shows the last of them, and
// both count.
TEST_F(KostenListenTest, MedicationListPerSpecialtyShowsTheLastLinkedRecord) {
    const auto m3 = medikament("31.03.2023", {"Novalgin"}, 1, 2);
    // m3 stands between the other two, so the last record linked to visit 2 is not the last one in
    // the file.
    schreiben<TMedi_satz>(QStringLiteral("Buch.med"), {m1.get(), m3.get(), m2.get()});
    rechnen(befehl_name::kMedikamenteBerechnen, [&](TMed_ausw* w) {
        w->RadioButton1->click();
        nehmen(w->ListBox1, QStringLiteral("Innere"));
        w->Button1->click();
    });
    TKostenliste* medi = TKostenliste::instanz(KostenArt::Medikamente);
    ASSERT_TRUE(medi->isVisible());
    // Visit 2 counts 3 + 1 medications and visit 3 one more, although the grid shows just the
    // Novalgin record.
    EXPECT_EQ(medi->AnzahlMedikamente->text(), "5");
    EXPECT_EQ(medi->FilterGrid2->zelle(1, 2), "Novalgin");
    EXPECT_EQ(medi->FilterGrid2->zelle(2, 2), "");
    EXPECT_EQ(medi->Memo1->toPlainText(), "Kontrolle");
    // The second visit links one record only.
    medi->FilterGrid1->zeile_waehlen(2);
    medi->FilterGrid1Click();
    EXPECT_EQ(medi->FilterGrid2->zelle(1, 2), "Aspirin");
    // The linked medication record has the remark "Packung 20", but visit 3 has none, so the field
    // is empty.
    EXPECT_EQ(medi->Memo1->toPlainText(), "");
}

TEST_F(KostenListenTest, VisitEntryOffersTheAddressBookAndItsDoctors) {
    adressen_schreiben({adresse("Meier", "Hans", "Weg 1", "Herr", "Zahnarzt")});
    ASSERT_TRUE(besuch_adressen_verfuegbar());
    int geoeffnet = 0;
    modal_treiber_setzen([&](QDialog* dlg) {
        auto* f = qobject_cast<TAdressen*>(dlg);
        // A dialog of another type is passed over; geoeffnet proves that the address window came
        // up exactly once.
        if (!f) return 0;
        ++geoeffnet;
        EXPECT_EQ(f->windowTitle(), "Adessen erfassen für Anna Muster");
        f->Edit[4]->setText(QStringLiteral("Neu"));
        f->Edit[3]->setText(QStringLiteral("Nina"));
        f->Button1->click();
        f->Button2->click();
        return 0;
    });
    TDateneingabe* e = TDateneingabe::instanz();
    ASSERT_TRUE(e->Button6->isEnabled());
    e->Button6->click();
    EXPECT_EQ(geoeffnet, 1);
    QStringList aerzte;
    for (int i = 0; i < e->ListBox[2]->count(); ++i) aerzte << e->ListBox[2]->item(i)->text();
    // Meier was in the book beforehand, while Neu was saved with the entry window already created,
    // so the doctor list has to be refilled after the address window closes.
    EXPECT_TRUE(aerzte.contains("Meier, Hans"));
    EXPECT_TRUE(aerzte.contains("Neu, Nina"));
    EXPECT_TRUE(e->GroupBox1->isEnabled());
}

}  // namespace

// A change of an earlier address from another window puts it last and moves the shown one up a
// place: "Speichern" and "Löschen" write nothing, say so and show the address at its new place.
// Enter on the delete question deletes nothing.
TEST_F(KostenFensterTest, AddressEditorWritesNothingWhenItsAddressMovedMeanwhile) {
    // The editor stands on place 2 while place 1 is changed. That change moves Meier to the end
    // and leaves the order Berg, Kurz, Meier.
    adressen_schreiben({adresse("Meier", "Hans"), adresse("Berg", "Eva"), adresse("Kurz", "Ute")});
    TAdress_dat e;
    e.vorbereiten(2);
    ASSERT_EQ(e.Edit[4]->text(), "Berg");
    // Changes the address at place 1 directly in the file, past the open editor, which goes on
    // holding its old place and content.
    const auto anderswo = [this](const QString& strasse) {
        const TAdress_satz erste = adressen_lesen().front();
        TAdress_satz neu = erste;
        neu.strasse.set(strasse);
        ASSERT_EQ(adresse_aendern(1, erste, neu), AdressAenderung::Erledigt);
    };
    anderswo(QStringLiteral("Weg 1"));
    // The bytes of the file are kept to prove that a refused save leaves it untouched.
    QByteArray stand = datei_lesen("Adressen.adr");
    e.Edit[7]->setText(QStringLiteral("0800"));
    e.Button1Click();
    EXPECT_EQ(datei_lesen("Adressen.adr"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    // Berg has moved from place 2 to 1. The fields are loaded again, so the phone number typed
    // before is gone and has to be entered once more.
    EXPECT_EQ(datensatz_nr, 1);
    EXPECT_EQ(e.Edit[4]->text(), "Berg");
    EXPECT_TRUE(e.Edit[7]->text().isEmpty());
    meldungen.enter = true;
    e.Button2Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen("Adressen.adr"), stand);
    meldungen.enter = false;

    // Putting Vorn in front shifts Berg from place 1 to 2. The three reads are finished before the
    // write begins, so they still see the old file.
    adressen_schreiben({adresse("Vorn"), adressen_lesen()[0], adressen_lesen()[1], adressen_lesen()[2]});
    stand = datei_lesen("Adressen.adr");
    // Even a Yes deletes nothing here, because the place the editor remembers now holds Vorn.
    meldungen.antworten = {Antwort::Ja};
    e.Button2Click();
    EXPECT_EQ(datei_lesen("Adressen.adr"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    // The refused attempt brought the editor to Berg's new place, so the same step now deletes it,
    // and Vorn, Kurz and Meier remain.
    meldungen.antworten = {Antwort::Ja};
    e.Button2Click();
    EXPECT_FALSE(namen().join(u' ').contains(QStringLiteral("Berg")));
    EXPECT_EQ(namen().size(), 3);
}

TEST_F(KostenFensterTest, AddressFieldsStopTheArrowsWhereTheyHaveNone) {
    TAdressen f;
    const auto& E = f.Edit;
    // Each entry gives the starting field, the key and the field that must have the focus
    // afterwards; the same field twice means the key moves nothing. The chain ends at 10, and 11
    // and 12 stand apart from it in both directions.
    tasten_pruefen({{E[1], Qt::Key_Up, E[1]},
                    {E[1], Qt::Key_Down, E[2]},
                    {E[9], Qt::Key_Down, E[10]},
                    {E[10], Qt::Key_Up, E[9]},
                    {E[10], Qt::Key_Down, E[10]},
                    {E[11], Qt::Key_Up, E[11]},
                    {E[11], Qt::Key_Down, E[11]},
                    {E[12], Qt::Key_Up, E[12]},
                    {E[12], Qt::Key_Down, E[12]}});
}
