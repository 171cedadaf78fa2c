/*
 * Runs the settings dialog TEinstell against real book files and checks what it shows, what it
 * writes and what it leaves alone. A test starts from a known record, opens the dialog through its
 * command, and works the widgets in a callback that runs while the dialog is up. Afterwards it
 * reads the record file back as raw bytes and compares them by offset. The global record in memory
 * and the files on disk are checked separately, because some controls change the one at once and
 * the other only on saving. Hooks stand in for the main window and the income calculator, and
 * messages are collected instead of being shown.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "tests/settings/einstell_hilfen.h"
#include "tests/support/fenster_hilfen.h"
#include "settings/teinstell.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/haus.h"
#include "storage/zuzahlung.h"
#include "visits/tbtnrightdlg2.h"

namespace {

// Starting record of the tests. Its numbers reappear as literals in the expectations (5 days,
// width 80, 6000, "Oma", "Charge"), so a change here has to be carried into the tests that read
// them back.
TStamm_satz beispiel() {
    TStamm_satz s{};
    s.name.set(QStringLiteral("Muster"));
    s.termine_behalten_tage = 5;
    s.termin_farben = 1;
    s.waehrungsbezeichnung.set(QStringLiteral("EUR"));
    s.spaltenhoehe = 24;
    s.knopf_breite = 80;
    s.priscus_pruefung = 0;
    s.sortierung = 2;
    s.zuzahlung_kriterien = 1;
    s.freibetrag_ehepartner = 6000;
    s.freibetrag_kinder = 8000;
    s.max_zuzahlung_prozent = 2;
    s.anzahl_kinder = 1;
    // The half is exact in binary, so the stored double can be compared with EXPECT_EQ; the dialog
    // shows it as "30.000,50".
    s.bruttoverdienst = 30000.5;
    s.zuzahlung_uebernahme = 2;
    s.zuzahlung_buch.set(QStringLiteral("Oma"));
    s.sonstiges_1.set(QStringLiteral("Charge"));
    s.sonstiges_2.set(QStringLiteral("Arzt"));
    return s;
}

// Gives each test a fresh book made from beispiel() and a single way to open the dialog. Tests
// that need another record call buch_anlegen again before opening.
class TEinstellTest : public EinstellTest {
protected:
    void SetUp() override {
        EinstellTest::SetUp();
        buch_anlegen(beispiel());
    }

    // Opens the dialog through its command; `schritte` works the dialog while it is shown.
    void oeffnen(const std::function<void(TEinstell*)>& schritte) {
        // Reset here so that the check after the command counts this opening alone; several tests
        // open the dialog more than once.
        modal_gezeigt = 0;
        // The steps are captured by value because bei_modal keeps the handler after this function
        // has returned.
        bei_modal = [schritte](QDialog* d) {
            // Another kind of dialog gives null here; the test then fails and the steps are
            // skipped instead of running on a null pointer.
            auto* e = qobject_cast<TEinstell*>(d);
            EXPECT_NE(e, nullptr);
            if (e) schritte(e);
            // Hands back the result that the clicked button has already set, or 0 if the steps
            // left the dialog open.
            return d->result();
        };
        Einstellungenndern1Click();
        EXPECT_EQ(modal_gezeigt, 1);
    }
};

}  // namespace

// Reads the widgets without clicking anything, so it covers the way from record to dialog alone.
// The opposite way is covered by the save test that follows.
TEST_F(TEinstellTest, OpensWithTheBooksValuesOnEveryPage) {
    oeffnen([](TEinstell* e) {
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Einstellungen"));
        EXPECT_EQ(e->PageControl1->tabText(0), QStringLiteral("Einstellungen 1"));
        EXPECT_EQ(e->PageControl1->tabText(1), QStringLiteral("Zuzahlung"));
        EXPECT_EQ(e->PageControl1->tabText(2), QStringLiteral("Impfbuch"));
        EXPECT_EQ(e->PageControl1->tabText(3), QStringLiteral("Pfad zur Hausapotheke"));
        // No income calculator yet: "Berechnen" does nothing, so it is disabled.
        EXPECT_FALSE(e->Button5->isEnabled());
        EXPECT_EQ(e->RxSpinEdit1->value(), 5);
        EXPECT_TRUE(e->CheckBox1->isChecked());
        EXPECT_EQ(e->Edit9->text(), QStringLiteral("EUR"));
        EXPECT_EQ(e->RxSpinEdit2->value(), 24);
        EXPECT_EQ(e->RxSpinEdit4->value(), 80);
        EXPECT_FALSE(e->RxSpinEdit4->isEnabled());
        EXPECT_FALSE(e->CheckBox3->isChecked());
        // The stored direction is the list index plus one: 2 selects index 1, "absteigend", and 0
        // selects nothing.
        EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("absteigend"));
        EXPECT_TRUE(e->ToggleSwitch1->isChecked());
        EXPECT_EQ(e->ToggleSwitch1->text(), QStringLiteral("Ja"));
        // A whole amount is shown without decimals, while the gross income below always carries
        // two.
        EXPECT_EQ(e->CurrencyEdit1->text(), QStringLiteral("6.000"));
        EXPECT_EQ(e->CurrencyEdit2->text(), QStringLiteral("8.000"));
        EXPECT_EQ(e->CurrencyEdit4->text(), QStringLiteral("2"));
        EXPECT_EQ(e->RxSpinEdit3->value(), 1);
        EXPECT_EQ(e->CurrencyEdit3->text(), QStringLiteral("30.000,50"));
        for (QLabel* l : {e->Label7, e->Label15, e->Label16}) EXPECT_EQ(l->text(), QStringLiteral("EUR"));
        // The record's 2 selects the third option, which is also what enables the book field and
        // its chooser button checked below.
        EXPECT_TRUE(e->RadioButton3->isChecked());
        EXPECT_EQ(e->Edit22->text(), QStringLiteral("Oma"));
        EXPECT_TRUE(e->Edit22->isEnabled());
        EXPECT_TRUE(e->Button7->isEnabled());
        EXPECT_EQ(e->Edit2->text(), QStringLiteral("Charge"));
        EXPECT_EQ(e->Edit3->text(), QStringLiteral("Arzt"));
        EXPECT_EQ(e->Edit1->text(), QString());  // no link file yet
        EXPECT_FALSE(e->CheckBox2->isChecked());
    });
}

TEST_F(TEinstellTest, SaveStoresEachPagesFieldsAtTheirOffsets) {
    oeffnen([](TEinstell* e) {
        e->RxSpinEdit1->setValue(14);
        e->CheckBox1->setChecked(false);
        // No step here types into the currency field, so the euro sign expected at offset 443
        // comes from this click.
        e->Button4->click();
        e->RxSpinEdit2->setValue(30);
        e->RadioButton4->setChecked(true);
        e->RxSpinEdit4->setValue(100);
        e->CheckBox3->setChecked(true);
        e->ComboBox1->setCurrentIndex(0);
        e->ToggleSwitch1->setChecked(false);
        // The dot groups thousands and the comma starts the decimals: "1.234" must arrive as
        // 1234.0, not as 1.234, and "42.500,75" as 42500.75. "5000" shows that the dots may be
        // left out.
        e->CurrencyEdit1->setText(QStringLiteral("1.234"));
        e->CurrencyEdit2->setText(QStringLiteral("5000"));
        e->CurrencyEdit4->setText(QStringLiteral("1"));
        e->RxSpinEdit3->setValue(3);
        e->CurrencyEdit3->setText(QStringLiteral("42.500,75"));
        // Stored as 1 at offset 468. It also takes the choice away from the other-book option,
        // which is why "Oma" has to survive below.
        e->RadioButton2->setChecked(true);
        e->Edit2->setText(QStringLiteral("Impfstoff"));
        e->Edit3->setText(QStringLiteral("Ärztin"));
        e->Edit1->setText(QStringLiteral("/opt/Pharmelune"));
        e->Button1->click();
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join("|").toStdString();
    const QByteArray b = sti();
    // An assertion that stops the test, since the reads below use fixed offsets and need the full
    // record length.
    ASSERT_EQ(b.size(), 1440);
    struct Ganz { int offset; qint32 wert; };
    // Pairs of byte offset and expected value. Because raw offsets are compared and not struct
    // members, a field that moves within the record fails here even if the dialog could still read
    // back its own value.
    for (const Ganz& g : {Ganz{460, 14}, Ganz{480, 0}, Ganz{472, 30}, Ganz{1360, 100}, Ganz{484, 1}, Ganz{1348, 1},
                          Ganz{1356, 0}, Ganz{564, 1}, Ganz{560, 3}, Ganz{468, 1}})
        EXPECT_EQ(i32_bei(b, g.offset), g.wert) << "offset " << g.offset;
    struct Zahl { int offset; double wert; };
    for (const Zahl& z : {Zahl{496, 1234.0}, Zahl{504, 5000.0}, Zahl{512, 42500.75}})
        EXPECT_EQ(f64_bei(b, z.offset), z.wert) << "offset " << z.offset;
    EXPECT_EQ(text_bei(b, 443), QByteArray("\x80  "));       // "€  " in Windows-1252
    EXPECT_EQ(text_bei(b, 971), QByteArray("Impfstoff"));
    // The umlaut is a single byte in the file. The hex escape ends at the "r" because that is no
    // hex digit; a text going on with a letter from a to f would need a split literal.
    EXPECT_EQ(text_bei(b, 1002), QByteArray("\xC4rztin"));
    EXPECT_EQ(text_bei(b, 878), QByteArray("Oma"));  // kept: the other book is stored only with its option
    EXPECT_EQ(text_bei(b, 0), QByteArray("Muster"));  // the owner is left as it was
    // The home-pharmacy path went into the link record.
    const QByteArray h = datei_lesen(kHausDatei);
    ASSERT_EQ(h.size(), 1528);
    EXPECT_EQ(text_bei(h, 0), QByteArray("/opt/Pharmelune"));
}

// A cleared day count and a cleared percentage leave the old 5 and 2 in the record. Other fields
// treat an empty text differently: an allowance is stored as 0, and the column height is refused
// as a bad number.
TEST_F(TEinstellTest, EmptyFieldsThatAreStoredOnlyWhenFilledKeepTheirValues) {
    oeffnen([](TEinstell* e) {
        e->RxSpinEdit1->clear();
        e->CurrencyEdit4->setText(QString());
        e->RadioButton3->setChecked(true);
        e->Button1->click();
    });
    const QByteArray b = sti();
    EXPECT_EQ(i32_bei(b, 460), 5);
    EXPECT_EQ(i32_bei(b, 564), 2);
    EXPECT_EQ(i32_bei(b, 468), 2);
    EXPECT_EQ(text_bei(b, 878), QByteArray("Oma"));
}

// Saving is all or nothing: one unreadable field keeps the dialog open, names that field in a
// single message and leaves the files and the record in memory untouched.
TEST_F(TEinstellTest, ABadNumberChangesNothingAndSaysSo) {
    struct Fall {
        const char* feld;
        std::function<void(TEinstell*)> setzen;
        // The text the message quotes, as the field shows it and not as it was set: "10000000"
        // comes back as "10.000.000".
        QString text;
    };
    const Fall faelle[] = {
        {"Freibetrag für nicht mitverdienenden Ehepartner", [](TEinstell* e) { e->CurrencyEdit1->setText("12a"); }, "12a"},
        {"Anrechenbarer Freibetrag für Kinder", [](TEinstell* e) { e->CurrencyEdit2->setText("-5"); }, "-5"},
        {"Maximale Zuzahlung in Prozent", [](TEinstell* e) { e->CurrencyEdit4->setText("x"); }, "x"},
        {"Anrechenbarer Bruttoverdienst", [](TEinstell* e) { e->CurrencyEdit3->setText("1,2,3"); }, "1,2,3"},
        // Beyond what a money field stores and shows to the cent.
        {"Freibetrag für nicht mitverdienenden Ehepartner",
         [](TEinstell* e) { e->CurrencyEdit1->setText("123456789012345678901234,56"); }, "123456789012345678901234,56"},
        {"Anrechenbarer Freibetrag für Kinder", [](TEinstell* e) { e->CurrencyEdit2->setText("10000000"); },
         "10.000.000"},
        {"Spaltenhöhe in Tabellen", [](TEinstell* e) { e->RxSpinEdit2->clear(); }, ""},
    };
    const QByteArray vorher = sti();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        meldungen.gezeigt.clear();
        // Copied anew in each round, before the dialog opens, so the comparison covers exactly one
        // refused save.
        const TStamm_satz im_speicher = stamm_satz;
        oeffnen([&](TEinstell* e) {
            // Two valid changes come with the bad one. A save that wrote field by field before
            // checking them all would leave the 99 or the new text behind and fail the
            // comparisons.
            e->RxSpinEdit1->setValue(99);
            e->Edit2->setText(QStringLiteral("geändert"));
            f.setzen(e);
            e->Button1->click();
            EXPECT_TRUE(e->result() == 0);  // the dialog stays open
            EXPECT_EQ(meldungen.texte(), QStringList{zahl_fehler_text(QString::fromUtf8(f.feld), f.text)});
            // Compares the whole record byte by byte, so a change in a field the test does not
            // name is noticed too.
            EXPECT_EQ(std::memcmp(&stamm_satz, &im_speicher, sizeof stamm_satz), 0);
            e->Button2->click();
        });
        EXPECT_EQ(sti(), vorher);
        // Neither the refused save nor closing creates the link file as long as its check box is
        // not touched.
        EXPECT_FALSE(existiert(kHausDatei));
    }
    // The cases above compare with this function's own output, so the wording is pinned down once
    // here as a literal.
    EXPECT_EQ(zahl_fehler_text("Anzahl", "x"),
              QStringLiteral("\n  \"x\" ist keine gültige Zahl für \"Anzahl\".  \n  Es wurde nichts gespeichert.  \n"));
}

TEST_F(TEinstellTest, ButtonWidthOutsideItsRangeIsShownAndStoredAs70) {
    struct Fall { qint32 gespeichert, gezeigt; };
    // The values on both sides of each limit: 41 and 119 are kept, while 40 and 120 are replaced
    // by 70.
    for (const Fall& f : {Fall{40, 70}, Fall{41, 41}, Fall{119, 119}, Fall{120, 70}}) {
        SCOPED_TRACE(f.gespeichert);
        TStamm_satz s = beispiel();
        s.knopf_breite = f.gespeichert;
        buch_anlegen(s);
        QList<int> gesetzt;
        // Starts from the hooks already set and replaces one, so the others stay in force.
        EinstellHaken h = einstell_haken();
        h.knopfbreite = [&gesetzt](int b) { gesetzt << b; };
        einstell_haken_setzen(h);
        oeffnen([&](TEinstell* e) {
            EXPECT_EQ(e->RxSpinEdit4->value(), f.gezeigt);
            EXPECT_FALSE(e->RxSpinEdit4->isEnabled());
            e->RadioButton4->setChecked(true);
            EXPECT_TRUE(e->RxSpinEdit4->isEnabled());
            e->Button1->click();
        });
        // Saving without touching the number writes the corrected value: a book stored with 40
        // holds 70 afterwards.
        EXPECT_EQ(i32_bei(sti(), 1360), f.gezeigt);
        // A change of the field sets the main window's buttons at once.
        gesetzt.clear();
        // The second opening is closed without saving. The 90 still reaches the hook and the
        // record in memory, because the field acts on each change and not on the save button.
        oeffnen([](TEinstell* e) {
            e->RadioButton4->setChecked(true);
            e->RxSpinEdit4->setValue(90);
            e->Button2->click();
        });
        ASSERT_FALSE(gesetzt.isEmpty());
        EXPECT_EQ(gesetzt.last(), 90);
        EXPECT_EQ(stamm_satz.knopf_breite, 90);
    }
}

// The record opens with the third option chosen, so the loop really switches away from it before
// the test switches back. The field and its button must follow the choice in both directions.
TEST_F(TEinstellTest, OnlyTheOtherBookOptionEnablesTheBookFieldAndStoresIt) {
    oeffnen([](TEinstell* e) {
        for (QRadioButton* r : {e->RadioButton1, e->RadioButton2}) {
            r->setChecked(true);
            EXPECT_FALSE(e->Edit22->isEnabled());
            EXPECT_FALSE(e->Button7->isEnabled());
        }
        e->RadioButton3->setChecked(true);
        EXPECT_TRUE(e->Edit22->isEnabled());
        EXPECT_TRUE(e->Button7->isEnabled());
        // Read-only stops typing but not setText, which is how the test can fill in "Opa"
        // directly.
        EXPECT_TRUE(e->Edit22->isReadOnly());
        e->Edit22->setText(QStringLiteral("Opa"));
        e->Button1->click();
    });
    EXPECT_EQ(i32_bei(sti(), 468), 2);
    EXPECT_EQ(text_bei(sti(), 878), QByteArray("Opa"));
}

// The page "Zuzahlung" is walked by Tab from top to bottom, as it is laid out.
TEST_F(TEinstellTest, TabWalksTheCoPaymentPageFromTopToBottom) {
    oeffnen([](TEinstell* e) {
        // Tab reaches only widgets that are visible and enabled, so the page must be in front, and
        // the book field and the calculate button must be enabled before the walk.
        e->PageControl1->setCurrentWidget(e->TabSheet2);
        e->RadioButton3->setChecked(true);
        e->Button5->setEnabled(true);  // enabled where the calculator is installed
        // The three options are one stop, their arrows choose among them.
        EXPECT_EQ(tab_gang(e->ToggleSwitch1, 9).join(u','),
                  "CurrencyEdit1,CurrencyEdit2,CurrencyEdit4,RxSpinEdit3,CurrencyEdit3,Button5,Button6,RadioButton1,"
                  "Edit22");
        e->Button2->click();
    });
}

TEST_F(TEinstellTest, AllowancesAboveZeroBecomeTheCoPaymentDefaults) {
    oeffnen([](TEinstell* e) {
        e->CurrencyEdit1->setText(QStringLiteral("6.500"));
        // An emptied allowance is saved as 0 and replaces the 8000 of the record, but that 0 does
        // not become a default.
        e->CurrencyEdit2->setText(QString());
        e->Button1->click();
    });
    const QByteArray z = datei_lesen(QStringLiteral("Zuza_Stamm.zst"));
    // The defaults live in a file of their own: the spouse's allowance at offset 0, the child's at
    // offset 8.
    ASSERT_EQ(z.size(), 40);
    EXPECT_EQ(f64_bei(z, 0), 6500.0);
    EXPECT_EQ(f64_bei(z, 8), 0.0);  // a child allowance of 0 is not taken over
    EXPECT_EQ(f64_bei(sti(), 504), 0.0);

    // "Freibeträge einfügen, falls nicht vorhanden" brings them back.
    modal_gezeigt = 0;
    oeffnen([](TEinstell* e) {
        // Emptied first, so that the 6500 read after the click can only have come from the
        // defaults file.
        e->CurrencyEdit1->setText(QString());
        e->Button6->click();
        EXPECT_EQ(e->CurrencyEdit1->value(), 6500.0);
        EXPECT_EQ(e->CurrencyEdit2->value(), 0.0);
        e->Button2->click();
    });
}

// The calculate button saves the co-payment values by itself. The dialog is then closed without
// saving, so what is found on disk was written by that click.
TEST_F(TEinstellTest, CalculateStoresTheCoPaymentValuesAndHandsThemOn) {
    std::optional<EinkommenVorgabe> vorgabe;
    EinstellHaken h = einstell_haken();
    // With this hook installed the button is enabled. The values are copied out so that they can
    // be checked after the dialog has closed.
    h.einkommen_berechnen = [&vorgabe](const EinkommenVorgabe& v) { vorgabe = v; };
    einstell_haken_setzen(h);
    oeffnen([](TEinstell* e) {
        e->RxSpinEdit3->setValue(2);
        e->CurrencyEdit2->setText(QStringLiteral("3000"));
        // A field of another page, changed to show that the click stores the co-payment values
        // alone; "Charge" must still be in the file.
        e->Edit2->setText(QStringLiteral("nicht gespeichert"));
        EXPECT_TRUE(e->Button5->isEnabled());
        e->Button5->click();
        e->Button2->click();
    });
    ASSERT_TRUE(vorgabe);
    EXPECT_EQ(vorgabe->waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(vorgabe->kinder_text, QStringLiteral("2 Kinder"));
    // The allowance is multiplied by the number of children: 2 × 3000 = 6000. The record itself
    // keeps the 3000 for one child.
    EXPECT_EQ(vorgabe->kinder_freibetrag, 6000.0);
    EXPECT_EQ(i32_bei(sti(), 560), 2);
    EXPECT_EQ(f64_bei(sti(), 504), 3000.0);
    EXPECT_EQ(text_bei(sti(), 971), QByteArray("Charge"));
}

// A result from the calculator may be negative and is still saved, but it is bound by the same
// size limit as a typed amount. The limit shows at saving, not when the result arrives.
TEST_F(TEinstellTest, EveryResultOfTheCalculatorIsStoredAsTheFieldShowsIt) {
    struct Fall {
        QString ergebnis, gezeigt;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"-12000", "-12.000,00", true},
        {"8000", "8.000,00", true},
        {"-9999999", "-9.999.999,00", true},
        {"-12000000", "-12.000.000,00", false},  // beyond a money field: the message quotes the field
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis.toStdString());
        // A fresh book for each case, since the refused one expects to find the original 30000.5.
        buch_anlegen(beispiel());
        meldungen.gezeigt.clear();
        EinstellHaken h = einstell_haken();
        // The hook answers before the click returns, so the field already holds the result when it
        // is read on the next line.
        h.einkommen_berechnen = [&f](const EinkommenVorgabe& v) { v.ergebnis(f.ergebnis); };
        einstell_haken_setzen(h);
        bool offen = false;
        oeffnen([&](TEinstell* e) {
            e->Button5->click();
            EXPECT_EQ(e->CurrencyEdit3->text(), f.gezeigt);
            e->Button1->click();
            // A result of 0 means the save was refused. Only then is the dialog closed by the
            // other button; after a successful save it is already closed.
            offen = e->result() == 0;
            if (offen) e->Button2->click();
        });
        if (f.gespeichert) {
            EXPECT_FALSE(offen);
            EXPECT_TRUE(meldungen.gezeigt.empty());
            EXPECT_EQ(f64_bei(sti(), 512), waehrung_lesen(f.ergebnis).value());
        } else {
            EXPECT_TRUE(offen);
            EXPECT_EQ(meldungen.texte(),
                      QStringList{zahl_fehler_text(QStringLiteral("Anrechenbarer Bruttoverdienst"), f.gezeigt)});
            EXPECT_EQ(f64_bei(sti(), 512), 30000.5);
        }
    }
}

// The plural starts at 2, so none is written like one: "0 Kind".
TEST_F(TEinstellTest, ChildrenText) {
    EXPECT_EQ(TEinstell::kinder_text(0), QStringLiteral("0 Kind"));
    EXPECT_EQ(TEinstell::kinder_text(1), QStringLiteral("1 Kind"));
    EXPECT_EQ(TEinstell::kinder_text(2), QStringLiteral("2 Kinder"));
}

// Three changes with three different fates: the switch alters the record in memory, the typed path
// is dropped, and the check box is written to the link file although the dialog is closed without
// saving.
TEST_F(TEinstellTest, CloseStoresNothingButTheHomePharmacyFlag) {
    const QByteArray vorher = sti();
    oeffnen([](TEinstell* e) {
        e->ToggleSwitch1->setChecked(false);
        e->Edit1->setText(QStringLiteral("/nicht/gespeichert"));
        e->CheckBox2->setChecked(true);
        e->Button2->click();
    });
    EXPECT_EQ(sti(), vorher);
    EXPECT_EQ(stamm_satz.zuzahlung_kriterien, 0);  // the switch changes the record in memory only
    const QByteArray h = datei_lesen(kHausDatei);
    ASSERT_EQ(h.size(), 1528);
    EXPECT_EQ(i32_bei(h, 1460), 1);
    EXPECT_EQ(text_bei(h, 0), QByteArray());
    EXPECT_EQ(h.count('\0'), 1528 - 1);  // the flag's one byte, everything else zero
}

TEST_F(TEinstellTest, OpensOnThePageItIsCalledFor) {
    // Must be set before the command runs, because the page is chosen while the dialog is being
    // filled.
    einstellungen_seite = 4;
    oeffnen([](TEinstell* e) {
        EXPECT_EQ(e->PageControl1->currentWidget(), e->TabSheet3);
        e->Button2->click();
    });
    // 2 turns a dialog back to "Einstellungen 1"; other values leave the page.
    TEinstell e;
    // Here the dialog is filled directly and never shown. Starting from the second page makes both
    // outcomes visible: 0 stays there, 2 moves to the first.
    e.PageControl1->setCurrentWidget(e.TabSheet2);
    einstellungen_seite = 0;
    e.fuellen();
    EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet2);
    einstellungen_seite = 2;
    e.fuellen();
    EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet1);
}

TEST_F(TEinstellTest, SortDirectionIsStoredAndTheThreeSortsRun) {
    // The button is held as a pointer to member because the table is built before a dialog exists;
    // e->*a.knopf finds the real button later.
    struct Art { const Dateiart* art; QPushButton* TEinstell::* knopf; const char* frage; };
    const Art arten[] = {
        {&dateiart::sal, &TEinstell::Button8,
         " Möchten Sie das aktive Salvorantesbuch \n     \"Buch.sal\" nach Datum sortieren? \n"
         "Machen Sie bitte zuvor eine Datensicherung.\n"},
        {&dateiart::med, &TEinstell::Button9,
         " Möchten Sie die aktive Medikamentendatei \n     \"Buch.med\" nach Datum sortieren? \n"
         "Machen Sie bitte zuvor eine Datensicherung.\n"},
        {&dateiart::lab, &TEinstell::Button10,
         " Möchten Sie die aktiven Laborwerte \n     \"Buch.lab\" nach Datum sortieren? \n"
         "Machen Sie bitte zuvor eine Datensicherung.\n"},
    };
    // Builds three records with their dates out of order and a letter in the last byte of each: a
    // is 03.01., b is 01.01. and c is 02.01. The letters make the order readable after a sort.
    auto inhalt_von = [](const Dateiart& a) {
        QByteArray inhalt;
        int nr = 0;
        for (const char* d : {"03.01.2024", "01.01.2024", "02.01.2024"}) {
            QByteArray s(a.satzgroesse, 0);
            const QByteArray t(d);
            // The date is stored as a length byte followed by its characters, so "03.01.2024"
            // starts with 10.
            s[a.datum_offset] = static_cast<char>(t.size());
            std::memcpy(s.data() + a.datum_offset + 1, t.constData(), static_cast<std::size_t>(t.size()));
            s[a.satzgroesse - 1] = static_cast<char>('a' + nr++);
            inhalt += s;
        }
        return inhalt;
    };
    // Reads the last byte of each complete record in file order, so "abc" means the file is as it
    // was written.
    auto marken = [this](const Dateiart& a) {
        const QString name = QStringLiteral("Buch") + QString::fromLatin1(a.endung);
        QString r;
        const QByteArray b = datei_lesen(name);
        for (int i = 1; i * a.satzgroesse <= b.size(); ++i) r += QChar::fromLatin1(b[i * a.satzgroesse - 1]);
        return r;
    };
    for (const Art& a : arten)
        datei_schreiben(QStringLiteral("Buch") + QString::fromLatin1(a.art->endung), inhalt_von(*a.art));

    // No direction chosen: the message of the sorts, nothing asked, nothing sorted.
    TStamm_satz s = beispiel();
    // Without a direction the list shows no selection, and the sorts have nothing to go by.
    s.sortierung = 0;
    buch_anlegen(s);
    oeffnen([&](TEinstell* e) {
        EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
        for (const Art& a : arten) {
            meldungen.gezeigt.clear();
            (e->*a.knopf)->click();
            EXPECT_EQ(meldungen.texte(), QStringList{kSortRichtungFehlt});
            EXPECT_EQ(marken(*a.art), QStringLiteral("abc"));
        }
        // "aufsteigend": stored at once, then each sort asks first; No leaves the file.
        e->ComboBox1->setCurrentIndex(0);
        for (const Art& a : arten) {
            SCOPED_TRACE(a.art->endung);
            meldungen.gezeigt.clear();
            // The answer has to be queued before the click, because the question is asked and
            // answered while the click runs.
            meldungen.antworten = {Antwort::Nein};
            (e->*a.knopf)->click();
            EXPECT_EQ(meldungen.texte(), QStringList{QString::fromUtf8(a.frage)});
            EXPECT_EQ(marken(*a.art), QStringLiteral("abc"));
            EXPECT_EQ(i32_bei(sti(), 1348), 1);
            meldungen.antworten = {Antwort::Ja};
            (e->*a.knopf)->click();
            // Ascending puts 01.01. (b) before 02.01. (c) and 03.01. (a). The descending run
            // further down gives a, c, b.
            EXPECT_EQ(marken(*a.art), QStringLiteral("bca"));
            EXPECT_EQ(e->Label30->text(), kSortiertText);
        }
        // "absteigend" reverses them.
        e->ComboBox1->setCurrentIndex(1);
        for (const Art& a : arten) {
            meldungen.antworten = {Antwort::Ja};
            (e->*a.knopf)->click();
            EXPECT_EQ(marken(*a.art), QStringLiteral("acb"));
        }
        EXPECT_EQ(i32_bei(sti(), 1348), 2);
        e->Button2->click();
    });
}

TEST_F(TEinstellTest, CoPaymentBookChooserListsTheBooksAndFillsTheField) {
    oeffnen([this](TEinstell* e) {
        e->RadioButton3->setChecked(true);
        meldungen.gezeigt.clear();
        // With no co-payment book in the folder a message appears, and the chooser stays hidden
        // instead of opening with an empty list.
        e->Button7->click();
        EXPECT_EQ(meldungen.texte(), QStringList{kKeineZuzahlungsbuecher});
        EXPECT_FALSE(TBtnRightDlg2::instanz()->isVisible());

        // Created while the dialog is open, so the second click has to search the folder again.
        // The endings differ in case and both must be found; "Oma" is written first but listed
        // second.
        datei_schreiben(QStringLiteral("Oma.Zuz"), {});
        datei_schreiben(QStringLiteral("Anna.zuz"), {});
        e->Button7->click();
        TBtnRightDlg2* w = TBtnRightDlg2::instanz();
        // The click returns with the chooser still open, so the test can work it here and the
        // settings dialog stays up behind it.
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Zuzahlungsbuch auswählen"));
        ASSERT_EQ(w->ListBox1->count(), 2);
        EXPECT_EQ(w->ListBox1->item(0)->text(), QStringLiteral("Anna"));
        EXPECT_EQ(w->ListBox1->item(1)->text(), QStringLiteral("Oma"));
        w->ListBox1->setCurrentRow(0);
        w->Button1->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(e->Edit22->text(), QStringLiteral("Anna"));
        EXPECT_EQ(fenster_offen, 1);  // the settings dialog is still open
        e->Button1->click();
    });
    // Stored because the other-book option was chosen at the start; with another option the old
    // name would have been kept.
    EXPECT_EQ(text_bei(sti(), 878), QByteArray("Anna"));
}

TEST_F(TEinstellTest, TheWindowsHaveTheirHelpPages) {
    TEinstell e;
    EXPECT_EQ(e.hilfe_kontext(), 2700);
    for (int kontext : {2700, kHilfeSicherung, kHilfeWiederherstellung}) {
        // Help pages are found by their context number, so 2700 needs the file Hilfe/2700.html. A
        // new number without its page fails here.
        const QString seite = QStringLiteral(PROGRAM_DATA_DIR "/Hilfe/%1.html").arg(kontext);
        QFile f(seite);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seite.toStdString();
        EXPECT_TRUE(f.readAll().contains("lang=\"de\"")) << kontext;
    }
}
