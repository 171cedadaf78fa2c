/*
 * Works the co-payment windows as a user does, from the menu commands through typing and clicks to
 * the stored file, and checks both what a window shows and what the book's ".zuz" file holds. The
 * entry and search dialogs run modally inside the command, so a handler that works them must be
 * installed before the command starts. The list and the editor are single instances reached
 * through instanz(), and they stay open after the command returns. The windows share global state
 * such as datensatz_nr, zuza_suchfeld and zuza_satzanzahl, so a step often depends on what the
 * step before it left there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "appearance/tcolorbutton.h"
#include "costs_addresses/tadressen.h"
#include "costs_addresses/zuzahlung_suche.h"
#include "costs_addresses/zuzahlung_aendern.h"
#include "costs_addresses/tzuzaeing.h"
#include "costs_addresses/tzuzbearbeiten.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_costs_addresses.h"
#include "mainwindow/befehle_zuzahlung.h"
#include "mainwindow/datenbildschirm.h"
#include "platform/befehl_namen.h"
#include "platform/datum.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/short_string.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zuzahlung.h"
#include "tests/costs_addresses/fenster_bild.h"
#include "tests/costs_addresses/zuzahlung_hilfen.h"
#include "tests/support/csv_lesen.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/modal_treiber.h"
#include "tests/support/programmordner.h"
#include "visits/besuch_zuzahlung.h"
#include "visits/tdateneingabe.h"

namespace {

class ZuzahlungFenster : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
        auswahl::alle_leeren();
        farben_grundwerte(farb_satz);
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        stamm_satz.name.set(QStringLiteral("Muster"));
        stamm_satz.waehrungsbezeichnung.set(QStringLiteral("€"));
        // The entry window offers this name in its patient field when it opens.
        vorgabe_patient = QStringLiteral("Anna");
        // The previous script is kept because dialoge belongs to this test object; TearDown must
        // put the old pointer back before the object is gone.
        dialog_alt = dialog_skript_setzen(&dialoge);
        stilmanager_einrichten();
        befehle_zuzahlung_einrichten();
        befehle_costs_addresses_einrichten();  // the windows' way back to the main window's commands
    }
    void TearDown() override {
        // The handlers go first, as they may refer to local variables of the test that has just
        // ended. The windows are then freed, so that the next test gets new ones without old texts
        // or check marks, and the commands are emptied after them.
        modal_treiber_setzen({});
        dialog_skript_setzen(dialog_alt);
        besuch_zuzahlung_haken_setzen({});
        datenbild_doppelklick_ziel_setzen(kTabelleZuzahlungen, {});
        Tzuzaeing::freigeben();
        Tzuzbearbeiten::freigeben();
        TForm11::freigeben();
        TForm13::freigeben();
        TAdressen::freigeben();
        befehle_leeren();
        ProgrammOrdnerTest::TearDown();
    }
    // Reads the file anew on each call, so a check sees what was really stored and not what a
    // window remembers.
    std::vector<TZuza_satz> buch(const QString& name = QStringLiteral("Anna")) const {
        return TypDatei<TZuza_satz>(pfad(name + QStringLiteral(".zuz"))).alle();
    }
    QStringList zellen(int spalte) const {
        const TFilterGrid* g = Tzuzbearbeiten::instanz()->FilterGrid1;
        QStringList r;
        // Row 0 holds the titles, so the data starts at row 1.
        for (int z = 1; z < g->zeilen_anzahl(); ++z) r << g->zelle(spalte, z).trimmed();
        return r;
    }
    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

TEST_F(ZuzahlungFenster, EntryChecksStoresInOrderAndReloadsItsLists) {
    // The one stored payment supplies the first entries of the pick lists.
    datei_schreiben("Anna.zuz", zahlungen({{"01.01.2024", "Dr. Meier", "Anna", 10, "Innere"}}));
    // Shows that the handler ran at all. Without it, a dialog that never opened would skip the
    // checks inside the handler unnoticed. A failed ASSERT in there also leaves just the handler,
    // not the test.
    bool gezeigt = false;
    modal_bedienen([&](QDialog* d) {
        auto* f = qobject_cast<Tzuzaeing*>(d);
        ASSERT_NE(f, nullptr);
        gezeigt = true;
        EXPECT_EQ(f->windowTitle(), "Zuzahlungen erfassen für Anna Muster");
        EXPECT_EQ(f->Edit[3]->text(), "Anna");
        EXPECT_EQ(f->CurrencyEdit1->text(), "0,00");
        EXPECT_EQ(f->Label8->text(), "€");
        EXPECT_EQ(f->gezeigte_liste(), 1);
        EXPECT_EQ(f->GroupBox3->title(), "Fachrichtung");
        ASSERT_EQ(f->ListBox[1]->count(), 1);
        // A pick fills the field and moves on to the practice and its list.
        f->ListBox[1]->itemClicked(f->ListBox[1]->item(0));
        EXPECT_EQ(f->Edit[1]->text(), "Innere");
        EXPECT_EQ(f->gezeigte_liste(), 2);
        EXPECT_EQ(f->GroupBox3->title(), "Praxis");
        // The field already holds the 4 characters of "Anna", so 16 of the 20 typed ones fit below
        // the limit of 20 and the rest is dropped.
        tippen(f->Edit[3], QString(20, u'x'));  // 21 characters: refused with the message
        EXPECT_EQ(f->Edit[3]->text(), "Anna" + QString(16, u'x'));
        EXPECT_EQ(meldungen.letzter(), zeichen_grenze_text(20));
        f->Edit[3]->setText(QStringLiteral("Anna"));
        meldungen.gezeigt.clear();

        f->DateEdit1->setText(QStringLiteral("31.02.2024"));
        f->Button1->click();  // a wrong date
        f->DateEdit1->setText(QStringLiteral("05.01.2024"));
        f->Button1->click();  // no practice: the three required fields, "Speichern" off
        EXPECT_FALSE(f->Button1->isEnabled());
        f->Edit[2]->setText(QStringLiteral("Apotheke am Markt"));
        f->CurrencyEdit1->setText(QStringLiteral("12x"));
        // The refused attempt switched the button off, and click() does nothing on a disabled
        // button. Texts are set by code here, so the test switches the button on itself.
        f->Button1->setEnabled(true);
        f->Button1->click();  // no amount
        f->CurrencyEdit1->setText(QStringLiteral("123456789012345678901234,56"));
        EXPECT_EQ(f->CurrencyEdit1->text(), "123456789012345678901234,56");  // shown as typed
        f->Button1->setEnabled(true);
        f->Button1->click();  // more than the record stores and the lists show
        // One message per refused click, in the order of the clicks: the date, the missing
        // practice, "12x" and the oversized amount.
        EXPECT_EQ(meldungen.texte(), (QStringList{zuz_text::kFalschesDatum, zuz_text::kPflichtfelder,
                                                  zuz_text::kFalscherBetrag, zuz_text::kFalscherBetrag}));
        EXPECT_EQ(f->windowTitle(), "Zuzahlungen erfassen für Anna Muster");
        // Still just the payment the test started with.
        EXPECT_EQ(buch().size(), 1u);

        f->CurrencyEdit1->setText(QStringLiteral("0,00"));  // zero is an amount
        // With this box checked the fields keep their contents after storing, which lets the next
        // payment reuse date and practice; unchecked, as for the third payment below, they are
        // emptied.
        f->CheckBox2->setChecked(true);
        f->Button1->click();
        EXPECT_EQ(f->windowTitle(), zuz_text::kErfolg);
        EXPECT_FALSE(f->Button1->isEnabled());
        EXPECT_EQ(f->Edit[2]->text(), "Apotheke am Markt");  // kept for the next one
        f->CurrencyEdit1->setText(QStringLiteral("7,25"));
        f->Button1->setEnabled(true);
        f->Button1->click();
        f->CheckBox2->setChecked(false);
        f->DateEdit1->setText(QStringLiteral("01.03.2024"));
        f->CurrencyEdit1->setText(QStringLiteral("1,00"));
        f->Button1->setEnabled(true);
        f->Button1->click();
        EXPECT_TRUE(f->Edit[2]->text().isEmpty());
        EXPECT_TRUE(f->DateEdit1->leer());
        EXPECT_EQ(f->CurrencyEdit1->text(), "0,00");
        // The new practice is in its list, once.
        QStringList praxen;
        for (int i = 0; i < f->ListBox[2]->count(); ++i) praxen << f->ListBox[2]->item(i)->text();
        // Three payments name the new practice by now, but its list shows it a single time, ahead
        // of the older entry.
        EXPECT_EQ(praxen, (QStringList{"Apotheke am Markt", "Dr. Meier"}));
        bild(f, QStringLiteral("tzuzaeing"));
        f->close();  // the title bar's close is refused
        EXPECT_TRUE(f->isVisible());
        f->Button2->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungenerfassen));
    ASSERT_TRUE(gezeigt);
    const auto b = buch();
    // One payment from the start plus three stored here. Their dates, 05.01. twice and then
    // 01.03.2024, follow 01.01.2024, and equal dates keep the order of storing, so b[1] holds the
    // zero amount and b[2] the 7,25.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].betrag, 0.0);
    EXPECT_EQ(b[2].betrag, 7.25);
    EXPECT_EQ(b[1].arzt_apotheke.get(), b[2].arzt_apotheke.get());
    EXPECT_EQ(b[3].datum.get(), "01.03.2024");
    EXPECT_EQ(b[3].patient.get(), "Anna");
    EXPECT_EQ(rueckmeldung.pieps, 3);  // each one appended at the end
    EXPECT_EQ(fenster_offen, 0);
}

// Typed key by key (or pasted) and left with Tab, as a user does: each field shows what is
// stored; an amount the field does not lay out stays as typed and is refused, nothing stored.
TEST_F(ZuzahlungFenster, TypedDatesAmountsAndTextsAreStoredAsShown) {
    struct Fall {
        const char* datum;
        const char* betrag;
        QString praxis;
        bool eingefuegt;                // the practice pasted, not typed
        const char* gezeigt;            // the amount field after leaving it
        const char* datum_gespeichert;  // and shown
        QString praxis_gespeichert;     // empty: refused with the amount message
    };
    // Two-digit years are completed on leaving the field: 26 becomes 2026 and 80 becomes 1980. An
    // amount with three decimals or misplaced points is not laid out and not stored. In the
    // practice, u with a combining diaeresis becomes the single character ü, a tab becomes a
    // blank, and the characters 0 and 1 are dropped. The last text is given with its length of 9
    // because it contains a zero character, which would otherwise end it early.
    const Fall faelle[] = {
        {"28.12.26", "12,5", "Dr. Meier", false, "12,50", "28.12.2026", "Dr. Meier"},
        {"1.1.26", "1234,5", "Dr. Meier", false, "1.234,50", "01.01.2026", "Dr. Meier"},
        {"5.1.27", "7", "Dr. Meier", false, "7,00", "05.01.2027", "Dr. Meier"},
        {"1.1.80", "0,5", "Dr. Meier", false, "0,50", "01.01.1980", "Dr. Meier"},
        {"5.1.27", "12.34.5", "Dr. Meier", false, "12.34.5", "05.01.2027", {}},
        {"5.1.27", "12,345", "Dr. Meier", false, "12,345", "05.01.2027", {}},
        {"5.1.27", "0,005", "Dr. Meier", false, "0,005", "05.01.2027", {}},
        {"5.1.27", "1", QStringLiteral("Mu\u0308ller"), false, "1,00", "05.01.2027", QStringLiteral("Müller")},
        {"5.1.27", "1", QStringLiteral("Apotheke\tMitte"), true, "1,00", "05.01.2027",
         QStringLiteral("Apotheke Mitte")},
        {"5.1.27", "1", QString::fromUtf16(u"Dr.\0Berg\x01", 9), true, "1,00", "05.01.2027", QStringLiteral("Dr.Berg")},
    };
    modal_bedienen([&](QDialog* d) {
        auto* f = qobject_cast<Tzuzaeing*>(d);
        ASSERT_NE(f, nullptr);
        // The number of records expected in the file. There is no book file at the start, and a
        // refused case leaves the number unchanged.
        std::size_t gespeichert = 0;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.betrag + (u' ' + fall.praxis).toStdString());
            meldungen.gezeigt.clear();
            if (fall.eingefuegt) {
                // Pasting is the way to get a tab into the field, since the Tab key would move the
                // focus on instead.
                QApplication::clipboard()->setText(fall.praxis);
                // Empties the field first; it then needs the focus again so that Ctrl+V reaches
                // it.
                feld_tippen(f->Edit[2], {});
                f->Edit[2]->setFocus();
                QTest::keyClick(f->Edit[2], Qt::Key_V, Qt::ControlModifier);
                QTest::keyClick(f->Edit[2], Qt::Key_Tab);
            } else {
                feld_tippen(f->Edit[2], fall.praxis);
            }
            feld_tippen(f->DateEdit1, QString::fromLatin1(fall.datum));
            feld_tippen(f->CurrencyEdit1, QString::fromLatin1(fall.betrag));
            EXPECT_EQ(f->CurrencyEdit1->text(), QString::fromLatin1(fall.gezeigt));
            EXPECT_EQ(f->DateEdit1->displayText(), fall.datum_gespeichert);
            // Storing switches the button off, and nothing here calls setEnabled, so the keys
            // typed for the next case must have switched it on again.
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            const auto b = buch();
            if (fall.praxis_gespeichert.isEmpty()) {
                EXPECT_EQ(meldungen.texte(), QStringList{zuz_text::kFalscherBetrag});
                EXPECT_EQ(f->CurrencyEdit1->text(), QString::fromLatin1(fall.gezeigt));  // as typed
                EXPECT_EQ(b.size(), gespeichert);
                continue;
            }
            EXPECT_TRUE(meldungen.texte().isEmpty());
            ASSERT_EQ(b.size(), ++gespeichert);
            // The file keeps date order: the new record is the one with these fields.
            const auto neu = std::find_if(b.begin(), b.end(), [&](const TZuza_satz& z) {
                // Date and amount alone do not tell the records apart, as three cases store 1,00
                // on 05.01.2027. The amount is compared with the number read from the shown text,
                // so "1.234,50" must match a stored 1234.5. The practice is compared as the bytes
                // in the file.
                return z.datum.get() == QLatin1String(fall.datum_gespeichert) &&
                       std::optional<double>(z.betrag) == geld_lesen(fall.gezeigt) &&
                       z.arzt_apotheke.bytes() == cp1252::encode(fall.praxis_gespeichert);
            });
            EXPECT_NE(neu, b.end());
        }
        f->Button2->click();
    });
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungenerfassen));
}

// The cost transfer of the visit entry, by transfer mode and target book.
TEST_F(ZuzahlungFenster, VisitTransfersItsCostsByMode) {
    // Mode 0 asks nothing, mode 1 stores into the active book and mode 2 into the named one. Two
    // questions come up per visit, one for the doctor's costs and one for the medication.
    const struct {
        int modus;
        const char* ziel;
        const char* datei;  // where the co-payments land; "" nowhere
        int fragen;
        bool gespeichert;
    } faelle[] = {
        {0, "Berta", "", 0, false},
        {1, "Berta", "Anna", 2, true},  // a name left from mode 2 redirects nothing
        {2, "Berta", "Berta", 2, true},
        {2, "a/b", "", 2, false},       // no valid book name: the store fails and says so
    };
    // The same entry window serves all four cases, so its fields are filled again in each round.
    TDateneingabe* e = TDateneingabe::instanz();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + f.ziel);
        // Files of the round before are removed, otherwise a payment stored earlier would pass for
        // one of this round.
        for (const char* d : {"Anna.zuz", "Berta.zuz", "Anna.Sal"}) QFile::remove(pfad(QString::fromLatin1(d)));
        meldungen.gezeigt.clear();
        // One answer for each of the two questions; mode 0 uses neither, and the next round sets
        // them afresh.
        meldungen.antworten = {Antwort::Ja, Antwort::Ja};
        stamm_satz.zuzahlung_uebernahme = f.modus;
        stamm_satz.zuzahlung_buch.set(QString::fromLatin1(f.ziel));
        QStringList gesehen;
        // The handler runs once per dialog, first for the doctor's costs and then for the
        // medication, and gesehen collects the prefilled fields in that order.
        modal_bedienen([&](QDialog* d) {
            auto* z = qobject_cast<Tzuzaeing*>(d);
            ASSERT_NE(z, nullptr);
            // The flag is 1 while a transfer is under way and back at 0 afterwards. The active
            // book stays "Anna" even when the payment goes into Berta's file.
            EXPECT_EQ(kosten_uebernahme, 1.0);
            EXPECT_EQ(aktives_buch, "Anna");
            gesehen << z->Edit[5]->text() + u'|' + z->Edit[2]->text() + u'|' + z->Edit[1]->text() + u'|' +
                           z->Edit[4]->text() + u'|' + z->DateEdit1->text() + u'|' + z->CurrencyEdit1->text();
            if (gesehen.size() == 1) bild(z, QStringLiteral("tzuzaeing_uebernahme"));
            // In a transfer a successful store closes the dialog by itself, unlike the plain
            // entry, which stays open for the next payment.
            z->Button1->click();
            if (z->isVisible()) z->Button2->click();  // a failed store keeps it open
        });
        e->Edit[1]->setText(QStringLiteral("Innere"));
        e->Edit[2]->setText(QStringLiteral("Dr. Berg"));
        e->Edit[3]->setText(QStringLiteral("Husten"));
        e->DateEdit1->setText(QStringLiteral("12.03.2024"));
        e->CurrencyEdit1->setValue(10.0);
        e->CurrencyEdit2->setValue(5.5);
        // The dialogs run inside this call, so the transfer is over when it returns.
        e->Button1Click();
        // The visit counts as stored in each case, including the one whose co-payments cannot be
        // stored.
        EXPECT_EQ(e->windowTitle(), "Datensatz erfolgreich gespeichert");
        int fragen = 0;
        // Just the questions are counted, because a failed store adds messages of its own.
        for (const auto& m : meldungen.gezeigt) fragen += m.frage ? 1 : 0;
        EXPECT_EQ(fragen, f.fragen);
        EXPECT_EQ(aktives_buch, "Anna");
        EXPECT_EQ(kosten_uebernahme, 0.0);
        const QStringList erwartet = {"Zuzahlung Arzt|Dr. Berg|Innere|Husten|12.03.2024|10,00",
                                      "Zuzahlung Medikamente|Dr. Berg|Innere|Husten|12.03.2024|5,50"};
        EXPECT_EQ(gesehen, f.fragen > 0 ? erwartet : QStringList());
        if (f.gespeichert) {
            const auto b = buch(QString::fromLatin1(f.datei));
            ASSERT_EQ(b.size(), 2u);
            EXPECT_EQ(b[0].kosten_fuer.get(), "Zuzahlung Arzt");
            EXPECT_EQ(b[1].betrag, 5.5);
            // The patient is still Anna when the payment lies in Berta's book.
            EXPECT_EQ(b[1].patient.get(), "Anna");
        } else {
            EXPECT_FALSE(existiert("Anna.zuz"));
            EXPECT_FALSE(existiert("Berta.zuz"));
        }
        if (f.modus == 2 && !f.gespeichert) {
            EXPECT_TRUE(meldungen.texte().contains(zuz_ziel_meldung(QStringLiteral("a/b"))));
        }
    }
    // No: nothing opens.
    stamm_satz.zuzahlung_uebernahme = 1;
    meldungen.antworten = {Antwort::Nein, Antwort::Nein};
    int geoeffnet = 0;
    modal_bedienen([&](QDialog*) { ++geoeffnet; });
    e->Edit[2]->setText(QStringLiteral("Dr. Berg"));
    e->DateEdit1->setText(QStringLiteral("13.03.2024"));
    e->CurrencyEdit1->setValue(10.0);
    e->CurrencyEdit2->setValue(0.0);  // a zero amount shows empty: not asked
    e->Button1Click();
    EXPECT_EQ(geoeffnet, 0);
    // This would be the question about the medication if the zero amount had been asked about,
    // since that one comes second.
    EXPECT_EQ(meldungen.gezeigt.back().text, kFrageArztkosten);
}

// Every text of a co-payment holds "#", a quote and a line break: the export keeps each in its cell.
TEST_F(ZuzahlungFenster, ListExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    TZuza_satz z = zahlung({"15.02.2023", csv_schwer("Dr. M"), csv_schwer("Eva"), 10, csv_schwer("Innere"),
                            csv_schwer("Grippe"), csv_schwer("Arzt")});
    z.bemerkung.set(csv_schwer("Notiz"));
    datei_schreiben("Anna.zuz", roh(z));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungsbuchansehen));
    Tzuzbearbeiten* l = Tzuzbearbeiten::instanz();
    // The file dialog answers with a name without an ending; the export adds ".csv".
    dialoge.dateien = {pfad("liste")};
    l->Button4Click();
    const QList<QStringList> saetze = csv_datei_lesen(pfad("liste.csv"));
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 9);
    EXPECT_EQ(saetze[1][0], "15.02.2023");
    // The cells from column 4 on are purpose, practice, field, occasion and remark. This differs
    // from the order in which the payment was built, so an exchanged column would show.
    EXPECT_EQ(saetze[1].mid(4), (QStringList{z.kosten_fuer.get(), z.arzt_apotheke.get(), z.fachrichtung.get(),
                                             z.anlass.get(), z.bemerkung.get()}));
    EXPECT_EQ(saetze[1][2], z.patient.get());
}

TEST_F(ZuzahlungFenster, ListSearchAndEditorWalk) {
    // The file order gives the record numbers 1 to 4, and the undated record keeps place 2.
    datei_schreiben("Anna.zuz", zahlungen({
                                    {"15.02.2023", "Dr. Meier", "Anna", 10},
                                    {"xx.04.2023", "Praxis Dreher", "Berta", 20},  // no date: listed, no quarter
                                    {"01.12.2023", "Apotheke", "müller", 12.5},
                                    {"10.01.2024", "Dr. Meier", "MÜLLER", 5},
                                }));
    stamm_satz.zuzahlung_uebernahme = 2;  // the target book takes no part in the list and editor
    stamm_satz.zuzahlung_buch.set(QStringLiteral("Berta"));
    // A search field left over from an earlier search; viewing the book must reset it to 0 and
    // list the records unfiltered.
    zuza_suchfeld = 6;
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungsbuchansehen));
    Tzuzbearbeiten* l = Tzuzbearbeiten::instanz();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->windowTitle(), zuz_text::kListeTitel);
    EXPECT_EQ(zuza_suchfeld, 0);
    EXPECT_EQ(zuza_satzanzahl, 4);
    EXPECT_EQ(zellen(1), (QStringList{"10.01.2024", "01.12.2023", "15.02.2023", "xx.04.2023"}));  // latest first
    // Column 0 keeps the place in the file although the table is sorted by date, and that number
    // is what the editor needs to find the record.
    EXPECT_EQ(zellen(0), (QStringList{"4", "3", "1", "2"}));
    // Quarter and year come from the date: 01.12.2023 gives "4/2023".
    EXPECT_EQ(zellen(2), (QStringList{"1/2024", "4/2023", "1/2023", ""}));
    EXPECT_EQ(l->FilterGrid1->titel(6), "Praxis");
    bild(l, QStringLiteral("tzuzbearbeiten"));

    // Export: the header names "Wo", the rows in the table's order without column 0.
    dialoge.dateien = {pfad("liste")};
    l->Button4Click();
    QFile csv(pfad("liste.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray roh_csv = csv.readAll();
    // The text ends with a line break, so the empty piece behind it is skipped. That leaves the
    // header and four records.
    const QStringList zeilen = cp1252::decode(roh_csv.constData(), static_cast<std::size_t>(roh_csv.size()))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], "Datum#Quartal#Patient#Betrag#Kosten für#Wo#Rubrik#Anlass#Bemerkung#");
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("10.01.2024#1/2024#")));

    // "Bearbeiten >>" on the row of record 3: the editor steps through the whole book.
    l->FilterGrid1->zeile_waehlen(2);
    l->Filtergrid1Click();
    EXPECT_EQ(datensatz_nr, 3);
    l->Button1->click();
    EXPECT_FALSE(l->isVisible());
    TForm13* e = TForm13::instanz();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->Edit[2]->text(), "Apotheke");
    EXPECT_EQ(e->LabelNr->text(), "3");
    EXPECT_EQ(e->LabelAnzahl->text(), "4");
    EXPECT_TRUE(e->BtnErster->isEnabled());
    EXPECT_TRUE(e->BtnVor->isEnabled());
    // The editor steps in file order, not in the order of the table: the last is 4, the first is
    // 1, and two steps forward lead back to record 3.
    e->BtnLetzter->click();  // ">>": the last record
    EXPECT_EQ(e->LabelNr->text(), "4");
    EXPECT_FALSE(e->BtnVor->isEnabled());
    EXPECT_FALSE(e->BtnLetzter->isEnabled());
    e->BtnErster->click();
    EXPECT_EQ(e->Edit[2]->text(), "Dr. Meier");
    EXPECT_FALSE(e->BtnZurueck->isEnabled());
    e->BtnVor->click();
    e->BtnVor->click();
    bild(e, QStringLiteral("tform13"));

    // "Anschrift": the address entry over the editor, which keeps its fields; the main window
    // stays stepped back.
    QStringList offen;
    // Noting the class names shows that the address window opened and no other dialog with it.
    modal_bedienen([&](QDialog* d) {
        offen << d->metaObject()->className();
        if (auto* a = qobject_cast<TAdressen*>(d)) a->Button2->click();
    });
    // Typed but not yet stored, so that a reload of the record behind the address window would
    // lose it.
    e->Edit[4]->setText(QStringLiteral("Rezept"));
    e->Button5->click();
    EXPECT_EQ(offen, QStringList{"TAdressen"});
    EXPECT_EQ(aufruf_aus_editor, 1);
    EXPECT_EQ(fenster_offen, 1);
    EXPECT_EQ(e->Edit[4]->text(), "Rezept");
    EXPECT_TRUE(e->isVisible());
    // The mark outlives the address window, so it is cleared by hand before the next steps.
    aufruf_aus_editor = 0;

    // A change to a later date: the record moves, the search dialog follows.
    ModalSchritte schritte;
    // The search dialog opens while "Speichern" is still being handled, so this step must be in
    // place before that click.
    schritte.schritte.push_back([&](QDialog* d) {
        auto* s = qobject_cast<TForm11*>(d);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->RadioButton[1]->isChecked());
        EXPECT_EQ(s->GroupBox1->title(), "Rubrik");
        EXPECT_EQ(s->RxSpinEdit1->value(), 2023);
        EXPECT_TRUE(s->Edit1->text().isEmpty());
        EXPECT_FALSE(s->CheckBox1->isChecked());
        EXPECT_FALSE(s->RxSpinEdit1->isEnabled());
        s->RadioButton[3]->setChecked(true);  // "Patient"
        EXPECT_FALSE(s->ListBox[3]->isHidden());
        // The exact search is off, so "müller" also finds "MÜLLER"; upper and lower case are
        // treated alike, the umlaut included.
        s->Edit1->setText(QStringLiteral("müller"));
        bild(s, QStringLiteral("tform11"));
        s->Button1->click();
    });
    schritte.einsetzen();
    // The new date passes 10.01.2024, so the record moves from place 3 to place 4.
    e->DateEdit1->setText(QStringLiteral("20.01.2024"));
    e->CurrencyEdit1->setText(QStringLiteral("13,5"));
    e->Button1->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(schritte.gezeigt, QStringList{"TForm11"});
    const auto b = buch();
    // Still four: the record was moved, not copied.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[3].arzt_apotheke.get(), "Apotheke");
    EXPECT_EQ(b[3].betrag, 13.5);
    // The text typed before the address window opened was stored with the change.
    EXPECT_EQ(b[3].anlass.get(), "Rezept");
    EXPECT_FALSE(existiert("Berta.zuz"));

    // The hits in file order, numbered by their place in the file.
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->FilterGrid1->titel(6), "Wo");
    // Hits are not sorted latest first as the whole book is. "MÜLLER" moved up to place 3 when the
    // changed record went behind it.
    EXPECT_EQ(zellen(0), (QStringList{"3", "4"}));
    EXPECT_EQ(zellen(3), (QStringList{"MÜLLER", "müller"}));
    // The first hit is selected, so the editor button can be used without a click on a row.
    EXPECT_EQ(datensatz_nr, 3);
    bild(l, QStringLiteral("tzuzbearbeiten_suche"));
    // From a hit the editor does not step.
    l->Button1->click();
    EXPECT_EQ(e->Edit[3]->text(), "MÜLLER");
    EXPECT_FALSE(e->BtnErster->isEnabled());
    EXPECT_FALSE(e->BtnVor->isEnabled());

    // Deleting: No keeps it; Yes removes it and shows the list again.
    meldungen.antworten = {Antwort::Nein};
    e->Button2->click();
    EXPECT_EQ(buch().size(), 4u);
    meldungen.antworten = {Antwort::Ja};
    e->Button2->click();
    EXPECT_EQ(buch().size(), 3u);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(l->isVisible());
    // The title "Praxis" instead of "Wo" shows that the whole book is listed again, not the hits
    // of the search.
    EXPECT_EQ(l->FilterGrid1->titel(6), "Praxis");
    EXPECT_EQ(zuza_satzanzahl, 3);
    l->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
}

// The search's pick lists are a tab stop after the field choice, and a pick by the arrow keys
// puts the entry into the term as a click does.
TEST_F(ZuzahlungFenster, SearchListIsATabStopAndTakesAPickByKeys) {
    datei_schreiben("Anna.zuz", zahlungen({{"15.02.2023", "Dr. Meier"}, {"16.02.2023", "Apotheke"}}));
    ModalSchritte schritte;
    schritte.schritte.push_back([](QDialog* d) {
        auto* f = qobject_cast<TForm11*>(d);
        ASSERT_NE(f, nullptr);
        f->RadioButton[2]->setChecked(true);  // "Praxis"
        QListWidget* liste = f->ListBox[2];
        ASSERT_EQ(liste->count(), 2);
        // The first walk records which fields six Tab presses reach. The second starts from the
        // same field and goes just as far as the list: a position of 0 in the record needs one
        // press, hence the + 1.
        const QStringList weg = tab_gang(f->RadioButton[2], 6);
        ASSERT_TRUE(weg.contains(QStringLiteral("ListBox2"))) << weg.join(u',').toStdString();
        tab_gang(f->RadioButton[2], static_cast<int>(weg.indexOf(QStringLiteral("ListBox2"))) + 1);
        ASSERT_EQ(f->focusWidget(), liste);
        // The first entry is the current one when the list gets the focus, so Down picks the
        // second and Up goes back to the first.
        QTest::keyClick(liste, Qt::Key_Down);
        EXPECT_EQ(f->Edit1->text(), liste->item(1)->text());
        QTest::keyClick(liste, Qt::Key_Up);
        EXPECT_EQ(f->Edit1->text(), liste->item(0)->text());
        // The dialog is cancelled, so no search runs after it.
        f->Button2->click();
    });
    schritte.einsetzen();
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kDatensuchenZuzahlungsbuch));
    EXPECT_EQ(schritte.gezeigt, QStringList{"TForm11"});
}

TEST_F(ZuzahlungFenster, NothingFoundAndEmptyBook) {
    // There is no book file yet; both commands must end with the message and open nothing.
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kZuzahlungsbuchansehen));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kDatensuchenZuzahlungsbuch));
    EXPECT_EQ(meldungen.texte(), (QStringList{zuz_text::kKeineDaten, zuz_text::kKeineDaten}));
    EXPECT_FALSE(Tzuzbearbeiten::instanz()->isVisible());

    // The dated record lies in quarter 1 of 2023, and the undated one belongs to no quarter.
    datei_schreiben("Anna.zuz", zahlungen({{"15.02.2023", "Dr. Meier"}, {"", "Ohne Datum"}}));
    meldungen.gezeigt.clear();
    ModalSchritte schritte;
    const struct {
        int knopf;
        const char* begriff;
        bool exakt;
    } suchen[] = {{2, "dr", true}, {7, "", false}};
    for (const auto& s : suchen)
        schritte.schritte.push_back([s](QDialog* d) {
            auto* f = qobject_cast<TForm11*>(d);
            f->RadioButton[s.knopf]->setChecked(true);
            f->CheckBox1->setChecked(s.exakt);
            f->Edit1->setText(QString::fromLatin1(s.begriff));
            if (s.knopf == 7) {
                // Index 1 is the second quarter, so zuza_suchquartal is 2 afterwards.
                f->ComboBox1->setCurrentIndex(1);
                f->RxSpinEdit2->setValue(2022);  // kept between the book's first and last year
            }
            f->Button1->click();
        });
    schritte.einsetzen();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(befehl_ausfuehren(befehl_name::kDatensuchenZuzahlungsbuch));
    EXPECT_EQ(meldungen.texte(), (QStringList{zuz_text::kKeineTreffer, zuz_text::kKeineTreffer}));
    // The year 2022 was raised to 2023, the single year in the book, and that value became the
    // search term.
    EXPECT_EQ(such_begriff, "2023");
    EXPECT_EQ(zuza_suchquartal, 2);
    EXPECT_FALSE(Tzuzbearbeiten::instanz()->isVisible());
    // Without a hit there is no record to edit.
    EXPECT_FALSE(Tzuzbearbeiten::instanz()->Button1->isEnabled());
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(ZuzahlungFenster, DataScreenDoubleClickListsTheYear) {
    datei_schreiben("Anna.zuz", zahlungen({{"15.02.2023", "A"}, {"", "B"}, {"03.03.2024", "C"}, {"04.04.2024", "D"}}));
    // The data screen is put together by hand from bare widgets. They are children of panel5,
    // which deletes them when the test ends.
    QWidget panel5;
    auto* lay = new QVBoxLayout(&panel5);
    auto* panel4 = new QWidget(&panel5);
    auto* titel = new QLabel(panel4);
    auto* g1 = new TFilterGrid(&panel5);
    auto* g2 = new TFilterGrid(&panel5);
    auto* panel3 = new QWidget(&panel5);
    auto* b1 = new TColorButton(QStringLiteral("Fachrichtung"), panel3);
    auto* b2 = new TColorButton(QStringLiteral("Zuzahlung"), panel3);
    auto* b3 = new TColorButton(QStringLiteral("Termine"), panel3);
    for (QWidget* w : {panel4, static_cast<QWidget*>(g1), static_cast<QWidget*>(g2), panel3}) lay->addWidget(w);
    const Datenbild_steuerung s{&panel5, panel4, titel, g1, g2, panel3, b1, b2, b3};
    Datenbild_verbinden(s);
    stamm_satz.haupttabelle = kTabelleZuzahlungen;
    Bildschirm_einlesen(s);
    ASSERT_EQ(g1->zelle(0, 3).trimmed(), "2024");
    // Row 3 stands for the year 2024, so the double click must list the two payments of that year
    // and leave out the undated one.
    g1->zeile_waehlen(3);
    emit g1->doppelklick();
    Tzuzbearbeiten* l = Tzuzbearbeiten::instanz();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(zellen(6), (QStringList{"C", "D"}));
    // The first payment of 2024 is the third record in the file, counting the undated one.
    EXPECT_EQ(datensatz_nr, 3);
    EXPECT_EQ(fenster_offen, 1);
    l->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
}

}  // namespace

// A co-payment stored with an earlier date while the editor is open moves the shown record one
// place on: "Speichern" and "Löschen" write nothing, say so and show the record at its new place.
// Enter on the delete question deletes nothing.
TEST_F(ZuzahlungFenster, EditorWritesNothingWhenItsRecordMovedMeanwhile) {
    datei_schreiben("Anna.zuz", zahlungen({{"15.02.2023", "A", "Anna", 10}, {"01.12.2023", "B", "Anna", 12.5}}));
    // These three values are what the list normally leaves behind for the editor: no search, two
    // records, the second one chosen. They must be set before vorbereiten and ausgeben.
    zuza_suchfeld = 0;
    zuza_satzanzahl = 2;
    datensatz_nr = 2;
    TForm13* e = TForm13::instanz();
    e->vorbereiten();
    e->ausgeben();
    ASSERT_EQ(e->Edit[2]->text(), "B");
    // Stores through the global record, as another entry would, with the editor still open. The
    // date 01.01.2023 lies before both payments, so each call pushes "B" one place on.
    const auto frueher = [](const QString& arzt) {
        zuza_satz = zahlung({"01.01.2023", arzt, "Anna", 1});
        ASSERT_TRUE(zuz_speichern());
    };
    frueher(QStringLiteral("neu 1"));
    // Taken after the insertion, so comparing the whole file byte for byte shows that the editor
    // itself wrote nothing.
    QByteArray stand = datei_lesen("Anna.zuz");
    e->Edit[4]->setText(QStringLiteral("Rezept"));
    e->Button1Click();
    EXPECT_EQ(datei_lesen("Anna.zuz"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_TRUE(e->isVisible());
    // "B" went from place 2 of 2 to place 3 of 3.
    EXPECT_EQ(e->LabelNr->text(), "3");
    EXPECT_EQ(e->LabelAnzahl->text(), "3");
    EXPECT_EQ(e->Edit[2]->text(), "B");
    // The record was read again, so the text typed before is gone and must be entered anew.
    EXPECT_TRUE(e->Edit[4]->text().isEmpty());
    // The question is now answered by Enter, which takes the preselected answer, and that is No.
    meldungen.enter = true;
    e->Button2Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen("Anna.zuz"), stand);
    meldungen.enter = false;

    // The equal date goes behind "neu 1", and "B" moves from place 3 to place 4.
    frueher(QStringLiteral("neu 2"));
    stand = datei_lesen("Anna.zuz");
    // Even a Yes deletes nothing while the shown place is out of date; otherwise the record now at
    // place 3, "A", would be lost.
    meldungen.antworten = {Antwort::Ja};
    e->Button2Click();
    EXPECT_EQ(datei_lesen("Anna.zuz"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(e->LabelNr->text(), "4");
    // The editor has caught up with the new place, so the same answer now deletes "B" and leaves
    // the other three in order.
    meldungen.antworten = {Antwort::Ja};
    e->Button2Click();
    QStringList aerzte;
    for (const TZuza_satz& s : buch()) aerzte << s.arzt_apotheke.get();
    EXPECT_EQ(aerzte, (QStringList{"neu 1", "neu 2", "A"}));
}
