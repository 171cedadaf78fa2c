/*
 * Drives the master-data dialog from opening to saving and checks what reaches the book's record
 * on disk. The fixture writes a known record for one book, activates that book and opens the
 * dialog through the same command the program uses. Each test then edits fields, presses Button1
 * to save or Button2 to leave, and compares the stored record or the raw file bytes with what was
 * there before. Refused input must leave the file, the record in memory and the open dialog as
 * they were, with exactly one message collected in meldungen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "books/tpagesdlg.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "storage/stamm.h"
#include "tests/books/buecher_hilfen.h"
#include "tests/support/fenster_hilfen.h"

namespace {

class StammdatenTest : public BuecherTest {
protected:
    // The base set-up must run first, and both files must exist before aktivieren is called for
    // the book. The hint flag is cleared last, so every test begins with it at 0.
    void SetUp() override {
        BuecherTest::SetUp();
        // The braces value-initialise the record, so the fields not set below do not carry stray
        // stack bytes into the file through roh(s).
        TStamm_satz s{};
        s.name.set(QStringLiteral("Muster"));
        s.vorname.set(QStringLiteral("Anna"));
        s.krankenkasse.set(QStringLiteral("AOK"));
        s.kasse_email.set(QStringLiteral("post@aok.example"));
        s.koerpergroesse = 1.68;
        s.beitragssatz = 14.6;
        s.geburtsdatum.set(QStringLiteral("03.04.1950"));
        // This value and the next two are not typed into the dialog by any test here. The save
        // test reads them back to show that saving keeps fields the user did not touch.
        s.passwort.set(QStringLiteral("kodiert"));
        s.blutdruck_oben[0] = 130;
        s.datenbildschirm = 1;
        datei_schreiben(QStringLiteral("Anna.Sal"), {});
        datei_schreiben(QStringLiteral("Anna.sti"), roh(s));
        aktivieren(QStringLiteral("Anna"));
        neuanlage_hinweis = 0;
    }
    // Uses EXPECT because a fatal ASSERT is not allowed in a function that returns a value. The
    // result can therefore be null, and each caller must check it with ASSERT_NE before using it.
    TPagesDlg* oeffnen() {
        EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("StammdatenPasswort1Click")));
        TPagesDlg* d = offen<TPagesDlg>();
        EXPECT_NE(d, nullptr);
        return d;
    }
};

}  // namespace

TEST_F(StammdatenTest, ZeigtDenSatzAufDreiSeiten) {
    TPagesDlg* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Stammdaten"));
    EXPECT_EQ(d->PageControl1->count(), 3);
    EXPECT_EQ(d->PageControl1->tabText(0), QStringLiteral("Stammdaten Inhaber"));
    EXPECT_EQ(d->PageControl1->tabText(1), QStringLiteral("Krankenkassendaten 1"));
    EXPECT_EQ(d->PageControl1->tabText(2), QStringLiteral("Krankenkassendaten 2"));
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("Muster"));
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("Anna"));
    EXPECT_EQ(d->Edit12->text(), QStringLiteral("AOK"));
    EXPECT_EQ(d->Edit11->text(), QStringLiteral("post@aok.example"));
    // The record holds 1.68 as a double; the field shows it with a decimal comma and two places.
    // In the same way 14.6 becomes "14,60" below.
    EXPECT_EQ(d->CurrencyEdit1->text(), QStringLiteral("1,68"));
    EXPECT_EQ(d->CurrencyEdit2->text(), QStringLiteral("14,60"));
    EXPECT_EQ(d->DateEdit1->text(), QStringLiteral("03.04.1950"));
    EXPECT_EQ(d->Edit16->maxLength(), 30);
    // Fatal on purpose: the next lines index the list, which would be out of bounds if it were
    // empty.
    ASSERT_EQ(d->beschriftungen().size(), 13);
    EXPECT_EQ(d->beschriftungen()[0]->text(), QStringLiteral(" Name"));
    EXPECT_EQ(d->beschriftungen()[0]->palette().color(QPalette::Window), farbe(farb_satz.eingabe_farbe));
    EXPECT_EQ(fenster_offen, 1);
    d->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(StammdatenTest, SpeichernKuerztUndBehaeltDieUebrigenFelder) {
    // Taken before the dialog opens, so the later comparison is against the state the save started
    // from.
    const TStamm_satz vorher = stamm(QStringLiteral("Anna"));
    TPagesDlg* d = oeffnen();
    ASSERT_NE(d, nullptr);
    d->Edit1->setText(QStringLiteral("Ein sehr langer Familienname mit 35")); // 35 characters
    d->Edit13->setText(QStringLiteral("A123456789B123456789C1234"));         // 25
    d->Edit21->setText(QStringLiteral("Frau Beispiel"));
    d->CurrencyEdit1->setText(QString());                                    // keeps the stored height
    d->CurrencyEdit2->setText(QStringLiteral("15,5"));
    d->DateEdit1->setText(QStringLiteral("1.2.1960"));
    d->Button1->click();
    // A successful save also closes the dialog, so no visible one is found any more.
    EXPECT_EQ(offen<TPagesDlg>(), nullptr);
    const TStamm_satz s = stamm(QStringLiteral("Anna"));
    // The first 30 of the 35 characters remain, which cuts "mit 35" down to "m". The insurance
    // number below is cut from 25 to 20 characters in the same silent way, without a message.
    EXPECT_EQ(s.name.get(), QStringLiteral("Ein sehr langer Familienname m"));
    EXPECT_EQ(s.versicherungsnummer.get(), QStringLiteral("A123456789B123456789"));
    EXPECT_EQ(s.ansprechpartner.get(), QStringLiteral("Frau Beispiel"));
    EXPECT_DOUBLE_EQ(s.koerpergroesse, 1.68);
    EXPECT_DOUBLE_EQ(s.beitragssatz, 15.5);
    // Day and month are padded to two digits, so "1.2.1960" is stored as "01.02.1960".
    EXPECT_EQ(s.geburtsdatum.get(), QStringLiteral("01.02.1960"));
    EXPECT_EQ(s.passwort.get(), QStringLiteral("kodiert"));
    EXPECT_EQ(s.blutdruck_oben[0], 130);
    EXPECT_EQ(s.datenbildschirm, vorher.datenbildschirm);
    EXPECT_EQ(s.kasse_email.get(), QStringLiteral("post@aok.example"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// The birth date typed short, left with Tab and saved by a mouse click, or ended with Enter and
// saved by a click that takes no focus (as a shortcut does): the record holds the full date.
TEST_F(StammdatenTest, KurzGetipptesGeburtsdatumWirdVollGespeichert) {
    // Two-digit years are completed to different centuries: 80 becomes 1980 and 26 becomes 2026.
    // Each row also names the key that ends the typing, since Tab and Enter take different routes
    // to the save.
    const struct {
        const char* getippt;
        Qt::Key danach;
        const char* gespeichert;
    } faelle[] = {
        {"1.1.80", Qt::Key_Tab, "01.01.1980"},
        {"28.12.26", Qt::Key_Return, "28.12.2026"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        TPagesDlg* d = oeffnen();
        ASSERT_NE(d, nullptr);
        feld_tippen(d->DateEdit1, QString::fromLatin1(f.getippt), f.danach);
        // After Tab the field has lost the focus and must already show the full date. After Enter
        // only the stored value is checked, because click() on the button does not move the focus
        // out of the field.
        if (f.danach == Qt::Key_Tab) {
            EXPECT_EQ(d->DateEdit1->displayText(), QLatin1String(f.gespeichert));
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        } else {
            d->Button1->click();
        }
        EXPECT_EQ(offen<TPagesDlg>(), nullptr);
        // Both passes save into the same book. The second starts from the date the first one
        // stored, so a match here can only come from the save of its own pass.
        EXPECT_EQ(stamm(QStringLiteral("Anna")).geburtsdatum.get(), QLatin1String(f.gespeichert));
        EXPECT_TRUE(meldungen.gezeigt.empty());
    }
}

// An emptied date is accepted, but it is stored as kLeeresDatum, so code that reads the record
// must compare with that constant.
TEST_F(StammdatenTest, LeeresGeburtsdatumWirdAlsLeereMaskeGespeichert) {
    TPagesDlg* d = oeffnen();
    ASSERT_NE(d, nullptr);
    d->DateEdit1->setText(QString());
    // The changed height shows that the save really took place: 1.68 must have become 1.75.
    d->CurrencyEdit1->setText(QStringLiteral("1,75"));
    d->Button1->click();
    EXPECT_EQ(stamm(QStringLiteral("Anna")).geburtsdatum.get(), kLeeresDatum);
    EXPECT_DOUBLE_EQ(stamm(QStringLiteral("Anna")).koerpergroesse, 1.75);
}

TEST_F(StammdatenTest, KeineZahlImBetragSpeichertNichts) {
    const QByteArray vorher = datei_lesen(QStringLiteral("Anna.sti"));
    TPagesDlg* d = oeffnen();
    ASSERT_NE(d, nullptr);
    // A valid change on its own. It must be dropped together with the bad amount, because a save
    // takes over either all fields or none.
    d->Edit1->setText(QStringLiteral("Neu"));
    d->CurrencyEdit2->setText(QStringLiteral("12,5,5"));
    d->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("\n  \"12,5,5\" ist kein gültiger Zahlenwert.  \n")});
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), vorher);
    EXPECT_EQ(offen<TPagesDlg>(), d);
    // The dialog opens on its first page, so finding TabSheet2 in front shows that the refusal
    // switched pages.
    EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet2);
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Muster"));
}

TEST_F(StammdatenTest, UnmoeglichesGeburtsdatumSpeichertNichts) {
    const QByteArray vorher = datei_lesen(QStringLiteral("Anna.sti"));
    // February never has 31 days, 1961 is no leap year, and the third date has four blanks in
    // place of its year.
    for (const char* falsch : {"31.02.1960", "29.02.1961", "12.03.    "}) {
        SCOPED_TRACE(falsch);
        // The messages add up over the passes, and the check below expects exactly one.
        meldungen.gezeigt.clear();
        TPagesDlg* d = oeffnen();
        ASSERT_NE(d, nullptr);
        d->Edit1->setText(QStringLiteral("Neu"));
        d->DateEdit1->setText(QString::fromLatin1(falsch));
        d->Button1->click();
        EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n")});
        EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), vorher);
        EXPECT_EQ(offen<TPagesDlg>(), d);
        EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet1);
        // The refused dialog is still open and has to be closed, so that the next pass works on a
        // fresh one.
        d->Button2->click();
    }
}

// Leaving with Button2 drops the edit without a message check or a question: the file stays the
// same byte for byte.
TEST_F(StammdatenTest, BeendenSpeichertNichts) {
    const QByteArray vorher = datei_lesen(QStringLiteral("Anna.sti"));
    TPagesDlg* d = oeffnen();
    ASSERT_NE(d, nullptr);
    d->Edit1->setText(QStringLiteral("Anders"));
    d->Button2->click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), vorher);
    EXPECT_EQ(offen<TPagesDlg>(), nullptr);
}
