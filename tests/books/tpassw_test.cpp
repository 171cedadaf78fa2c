/*
 * Checks how a book's password is set, removed and then asked for when books are switched. One
 * dialog serves both directions: with no password stored, two equal entries set one, and with a
 * password stored, entering it twice removes it. The stored field therefore decides what a press
 * of Button1 means, and the tests run their saves in an order that builds on this. Results are
 * read from the messages and from the password field of the book's record.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "books/tpassw.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/books/buecher_hilfen.h"

namespace {

class PasswTest : public BuecherTest {
protected:
    void SetUp() override {
        BuecherTest::SetUp();
        buch(QStringLiteral("Anna"), QString(), QStringLiteral("Anna A"), true);
    }
    // Can return null, since only non-fatal checks are possible in a function with a return value;
    // callers test the pointer themselves.
    TPassw* oeffnen() {
        EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Passwort1Click")));
        TPassw* d = offen<TPassw>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Opens the dialog, types both entries and presses "Speichern".
    void speichern(const QString& e1, const QString& e2) {
        TPassw* d = oeffnen();
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_NE(d, nullptr);
        tippen(d->Edit1, e1);
        tippen(d->Edit2, e2);
        d->Button1->click();
        // The dialog closes after every outcome used here: password set, removed, wrong, entries
        // different or both empty.
        EXPECT_EQ(offen<TPassw>(), nullptr);
    }
    // Fetches the record anew on each call, so a test can compare the field before and after a
    // save.
    QString feld() const { return stamm(QStringLiteral("Anna")).passwort.get(); }
};

}  // namespace

// Runs through one password's life in a fixed order: set it, see the changed labels, fail to
// remove it, enter nothing, then remove it. Each stage needs the state the one before left behind.
TEST_F(PasswTest, SetzenUndEntfernen) {
    TPassw* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Stammdaten & Passwort"));
    EXPECT_EQ(d->Label4->text(), QStringLiteral("Kein Passwort vorhanden"));
    EXPECT_EQ(d->Label6->text(), QStringLiteral("Neues Passwort eingeben und wiederholen."));
    EXPECT_TRUE(d->CheckBox1->isChecked());  // masked from the start
    EXPECT_EQ(fenster_offen, 1);
    tippen(d->Edit1, QStringLiteral("Geheim-123456789"));  // the 16th character is not taken
    tippen(d->Edit2, QStringLiteral("Geheim-12345678"));
    // "Geheim-" has 7 characters and nine digits follow, 16 in all. The last digit is dropped,
    // which makes the first entry equal to the second one, and the masked display shows 15 signs.
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("Geheim-12345678"));
    EXPECT_EQ(d->Edit1->displayText(), QString(15, u'#'));
    d->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortGespeichert});
    // The length does not depend on the password: the three letters of "neu" in a later test give
    // 44 characters as well. The field is compared through passwort_pruefen, not with the typed
    // text.
    EXPECT_EQ(feld().size(), 44);
    EXPECT_TRUE(passwort_pruefen(QStringLiteral("Geheim-12345678"), feld()));
    EXPECT_EQ(neuanlage_hinweis, 0);
    EXPECT_EQ(fenster_offen, 0);

    d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Label4->text(), QStringLiteral("     Passwort vorhanden"));
    EXPECT_EQ(d->Label6->text(), QStringLiteral("Zum ändern des Passwortes bitte das gültige Passwort 2 x eingeben:"));
    d->Button2->click();  // "Beenden"

    meldungen.gezeigt.clear();
    const QString gesetzt = feld();
    // The two entries agree with each other but lack the last digit of the stored password.
    // Agreement alone must not remove it.
    speichern(QStringLiteral("Geheim-1234567"), QStringLiteral("Geheim-1234567"));
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortFalschNichtGeloescht});
    EXPECT_EQ(feld(), gesetzt);

    meldungen.gezeigt.clear();
    speichern(QString(), QString());  // empty twice: nothing at all
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(feld(), gesetzt);

    // No clearing is needed before this save, because the empty entries above left the message
    // list empty.
    speichern(QStringLiteral("Geheim-12345678"), QStringLiteral("Geheim-12345678"));
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortRichtigGeloescht});
    EXPECT_TRUE(feld().isEmpty());
    // Removing the password writes this fixed value and empties the password field, while the name
    // in the same record is kept.
    EXPECT_EQ(stamm(QStringLiteral("Anna")).passwort_festwert[0].get(), kPasswortFestwert1);
    EXPECT_EQ(stamm(QStringLiteral("Anna")).name.get(), QStringLiteral("Anna A"));
}

// The entries are compared with each other, and a difference ends the save before anything is
// stored.
TEST_F(PasswTest, VerschiedeneEingabenSpeichernNichts) {
    speichern(QStringLiteral("Sommer"), QStringLiteral("Sonne"));
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswoerterVerschieden});
    EXPECT_TRUE(feld().isEmpty());
}

TEST_F(PasswTest, VerdeckteEingabeZeigtRauten) {
    TPassw* d = oeffnen();
    ASSERT_NE(d, nullptr);
    d->CheckBox1->setChecked(true);
    tippen(d->Edit1, QStringLiteral("ab"));
    // Editing has to work on the real text behind the mask: "ab" loses its "b", gains a "c" and is
    // "ac", while the display shows just two signs.
    rueckschritt(d->Edit1);
    tippen(d->Edit1, QStringLiteral("c"));
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("ac"));
    EXPECT_EQ(d->Edit1->displayText(), QStringLiteral("##"));
    d->CheckBox1->setChecked(false);
    EXPECT_EQ(d->Edit1->displayText(), QStringLiteral("ac"));
}

TEST_F(PasswTest, AltesKodiertesPasswortWirdEntferntUndNeuGesetzt) {
    TStamm_satz s = stamm(QStringLiteral("Anna"));
    // Puts a password into the record in the form passwort_verschluesseln produces, which the
    // dialog must still recognise when it is entered.
    s.passwort.set(passwort_verschluesseln(QStringLiteral("alt")));
    datei_schreiben(QStringLiteral("Anna.sti"), roh(s));
    speichern(QStringLiteral("alt"), QStringLiteral("alt"));
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortRichtigGeloescht});
    EXPECT_TRUE(feld().isEmpty());
    // The field is empty after the removal, so the same two entries now set a password, and it is
    // stored in the 44-character form.
    speichern(QStringLiteral("neu"), QStringLiteral("neu"));
    EXPECT_EQ(feld().size(), 44);
}

TEST_F(PasswTest, GesetztesPasswortGiltBeimWechsel) {
    buch(QStringLiteral("Bernd"));
    // Only Anna gets a password. Bernd has none, so switching to him brings up no query.
    speichern(QStringLiteral("Sommer"), QStringLiteral("Sommer"));
    // To Bernd, and back to Anna with her new password.
    for (const QString& datei : {QStringLiteral("Bernd.Sal"), QStringLiteral("Anna.Sal")})
        schritte.push_back([datei](QDialog* d) {
            // The steps are queued before the commands run, because each modal dialog is worked
            // while its command is still executing. One step is used up per dialog, in the order
            // of the queue.
            auto* liste = d->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
            ASSERT_TRUE(waehlen(liste, datei));
            d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
    schritte.push_back([](QDialog* d) {
        // This step must meet the password query and not another list, which the class name
        // confirms before anything is typed.
        EXPECT_EQ(QString::fromLatin1(d->metaObject()->className()), QStringLiteral("TPasswort"));
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        tippen(e, QStringLiteral("Sommer"));
        d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(passwort_ok, 1);
    EXPECT_EQ(enden, 0);
    // Two switch lists and one password query, the latter for the return to Anna.
    EXPECT_EQ(modal_gezeigt.size(), 3);
}
