/*
 * Checks the switch from one book to another, with and without a password on the target book. Each
 * test queues steps in schritte, one for each modal dialog it expects, and then runs the switch
 * command or the password query, which works through them in order. The outcome is read from
 * shared program state: the active book, the password flags, the count of program ends and the
 * names of the dialogs shown. A book that is protected but not unlocked must end the program
 * rather than leave the user in it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include "books/twechseln.h"
#include "mainwindow/tpasswort.h"
#include "storage/passwort.h"
#include "tests/books/buecher_hilfen.h"

namespace {

class WechselnTest : public BuecherTest {
protected:
    // Both books start without a password, and Anna is the active one. Tests that need protection
    // add it with schuetzen before they run a command.
    void SetUp() override {
        BuecherTest::SetUp();
        buch(QStringLiteral("Anna"), QString(), QStringLiteral("Anna A"), true);
        buch(QStringLiteral("Bernd"), QString(), QStringLiteral("Bernd B"));
    }
    // A step that chooses `datei` in the switch list and presses "Wechseln >>".
    Schritt wechseln_zu(const QString& datei) {
        // The step runs later, when the dialog appears, so the file name is captured by value. It
        // also writes to the fixture through this, which outlives the queued steps of its test.
        return [this, datei](QDialog* d) {
            auto* w = qobject_cast<TWechseln*>(d);
            ASSERT_NE(w, nullptr);
            // List, title and button state are noted before the choice is made, as the press below
            // ends the dialog.
            liste = zeilen(w->FileListBox1);
            titel = w->windowTitle();
            frei_vorher = w->Button1->isEnabled();
            ASSERT_TRUE(waehlen(w->FileListBox1, datei));
            EXPECT_TRUE(w->Button1->isEnabled());
            w->Button1->click();
        };
    }
    // Touches no member of the fixture and can be static. The text is copied into the step, since
    // the argument may be gone when the dialog opens.
    static Schritt passwort_eingeben(const QString& text) {
        return [text](QDialog* d) {
            auto* p = qobject_cast<TPasswort*>(d);
            ASSERT_NE(p, nullptr);
            tippen(p->Edit1, text);
            p->Button1->click();
        };
    }
    // Changes only the password field of an existing record and writes the whole record back. The
    // digest is stored, not the plain text, so the query has to check the typed password against
    // it.
    void schuetzen(const QString& buch_name, const QString& passwort) {
        TStamm_satz s = stamm(buch_name);
        s.passwort.set(passwort_digest(passwort));
        datei_schreiben(buch_name + QStringLiteral(".sti"), roh(s));
    }

    // Filled by the step from wechseln_zu. When a test queues several of them, the last one run
    // overwrites the earlier values.
    QStringList liste;
    QString titel;
    // Starts as true so that the check for false fails if the step never ran.
    bool frei_vorher = true;
};

}  // namespace

TEST_F(WechselnTest, OhnePasswortWirdDasBuchSofortAktiv) {
    datei_schreiben(QStringLiteral(" Leer.Sal"), {});  // no valid book name: not listed
    // Reset so that the 1 found afterwards must come from this switch.
    buch_geaendert = 0;
    schritte.push_back(wechseln_zu(QStringLiteral("Bernd.Sal")));
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click")));
    EXPECT_EQ(titel, QStringLiteral("Bitte wählen Sie ein neues Salvorantebuch aus."));
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Anna.Sal"), QStringLiteral("Bernd.Sal")}));
    EXPECT_FALSE(frei_vorher);
    EXPECT_EQ(modal_gezeigt, QStringList{QStringLiteral("TWechseln")});
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    // The choice is also written to the options, besides being active in memory. The series name
    // and the documents path follow the book too, and its folder exists after the switch.
    EXPECT_EQ(optionen_buch(), QStringLiteral("Bernd"));
    EXPECT_EQ(messreihe_name, QStringLiteral("Bernd"));
    EXPECT_EQ(dokumente_pfad, QStringLiteral("Bernd/"));
    EXPECT_TRUE(QDir(pfad(QStringLiteral("Bernd"))).exists());
    EXPECT_EQ(buch_geaendert, 1);
    // A book without a password sets both flags: there is none, and access counts as granted.
    EXPECT_EQ(kein_passwort, 1);
    EXPECT_EQ(passwort_ok, 1);
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Bernd B"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(WechselnTest, DoppelklickWechseltEbenso) {
    schritte.push_back([](QDialog* d) {
        auto* w = qobject_cast<TWechseln*>(d);
        ASSERT_TRUE(waehlen(w->FileListBox1, QStringLiteral("Bernd.Sal")));
        // The signal is sent directly, without a mouse event. It carries the current item, so the
        // selection must be made first; Button1 is not pressed at all.
        emit w->FileListBox1->itemDoubleClicked(w->FileListBox1->currentItem());
    });
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
}

// Leaving the list through Button2 changes neither the active book, nor the options, nor the
// loaded record.
TEST_F(WechselnTest, AbbrechenBehaeltDasBuch) {
    schritte.push_back([](QDialog* d) { qobject_cast<TWechseln*>(d)->Button2->click(); });
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Anna"));
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Anna A"));
}

TEST_F(WechselnTest, GeschuetztesBuchFragtSeinPasswort) {
    schuetzen(QStringLiteral("Bernd"), QStringLiteral("Sommer"));
    schritte.push_back(wechseln_zu(QStringLiteral("Bernd.Sal")));
    // Must be queued after the list step, because the query opens only once the protected book has
    // been chosen.
    schritte.push_back(passwort_eingeben(QStringLiteral("Sommer")));
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(modal_gezeigt, (QStringList{QStringLiteral("TWechseln"), QStringLiteral("TPasswort")}));
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    EXPECT_EQ(passwort_ok, 1);
    // Tells this case from an open book: access is granted here too, but a password exists.
    EXPECT_EQ(kein_passwort, 0);
    EXPECT_EQ(enden, 0);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(WechselnTest, FalschesPasswortBeendetDasProgramm) {
    schuetzen(QStringLiteral("Bernd"), QStringLiteral("Sommer"));
    schritte.push_back(wechseln_zu(QStringLiteral("Bernd.Sal")));
    // Differs from the stored password only in its first letter, so upper and lower case matter.
    schritte.push_back(passwort_eingeben(QStringLiteral("sommer")));
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(passwort_ok, 0);
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortFalschAbbruch});
}

TEST_F(WechselnTest, DateiWechselnInDerAbfrageOeffnetDieListe) {
    schuetzen(QStringLiteral("Anna"), QStringLiteral("Sommer"));
    // Puts the program into the state before any login, so access cannot carry over from the
    // set-up.
    passwort_ok = 0;
    schritte.push_back([](QDialog* d) { qobject_cast<TPasswort*>(d)->Button3->click(); });
    schritte.push_back(wechseln_zu(QStringLiteral("Bernd.Sal")));
    // Calls the query directly instead of a command. It succeeds although Anna's password is never
    // typed, because Button3 leads to the list and Bernd, who has no password, is opened there.
    EXPECT_TRUE(TPasswort::abfragen());
    EXPECT_EQ(modal_gezeigt, (QStringList{QStringLiteral("TPasswort"), QStringLiteral("TWechseln")}));
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    EXPECT_EQ(enden, 0);
}

TEST_F(WechselnTest, ListeVerlassenOhneBuchBeendetDasProgrammAuchNachFruehererAnmeldung) {
    // Anna is open (passwort_ok is 1); Bernd is protected. In Bernd's query the user goes to
    // the list and leaves it: Bernd was never opened, so the program ends.
    schuetzen(QStringLiteral("Bernd"), QStringLiteral("Sommer"));
    schritte.push_back(wechseln_zu(QStringLiteral("Bernd.Sal")));
    schritte.push_back([](QDialog* d) { qobject_cast<TPasswort*>(d)->Button3->click(); });
    // The second list was opened from the query, not by the command, and leaving it therefore has
    // another effect than in AbbrechenBehaeltDasBuch, where the program simply goes on with the
    // old book.
    schritte.push_back([](QDialog* d) { qobject_cast<TWechseln*>(d)->Button2->click(); });
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(modal_gezeigt,
              (QStringList{QStringLiteral("TWechseln"), QStringLiteral("TPasswort"), QStringLiteral("TWechseln")}));
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(passwort_ok, 0);
}
