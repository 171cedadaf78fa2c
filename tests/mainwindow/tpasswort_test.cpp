/*
 * Runs the password query TPasswort::abfragen() against books with and without a password, with no
 * person at the dialog. SetUp installs a modal driver that receives the dialog, notes its title
 * and whether Button3 can be used, hands it to the test's handlung and returns its result.
 * abfrage() makes a book the active one, counts ends of the program through a hook and returns the
 * query's answer. Since the dialog is opened and answered inside that one call, handlung has to be
 * set before it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/tpasswort.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/mainwindow/hauptfenster_hilfen.h"

namespace {

class PasswortAbfrageTest : public HauptfensterBasis {
protected:
    void SetUp() override {
        HauptfensterBasis::SetUp();
        modal_treiber_setzen([this](QDialog* d) {
            ++gezeigt;
            auto* p = qobject_cast<TPasswort*>(d);
            // Another kind of dialog is answered with 0 and never reaches handlung, but gezeigt
            // has already counted it.
            if (!p) return 0;
            titel = p->windowTitle();
            // Read before handlung acts, so it tells what the user finds on opening and not what
            // the clicks leave behind.
            wechsel_frei = p->Button3->isEnabled();
            if (handlung) handlung(p);
            return d->result();
        });
    }
    // Opens the book and runs the query.
    bool abfrage(const QString& buch) {
        aktives_buch = buch;
        enden = 0;
        // The hook only counts, so the test outlives an end of the program and can tell one end
        // from two.
        programm_ende_setzen([this] { ++enden; });  // a fresh run of the program
        return TPasswort::abfragen();
    }

    int gezeigt = 0;
    QString titel;
    bool wechsel_frei = false;
    std::function<void(TPasswort*)> handlung;
};

void eingeben_und_weiter(TPasswort* p, const QString& text, bool mit_enter = false) {
    tippen(p->Edit1, text);
    if (mit_enter) enter_druecken(p->Edit1);  // Enter confirms as "Weiter >>" does
    else p->Button1->click();
}

}  // namespace

// The query itself has to set passwort_ok here, as no dialog is there to do it.
TEST_F(PasswortAbfrageTest, OhnePasswortKeinDialog) {
    buch_anlegen(QStringLiteral("Anna"));
    EXPECT_TRUE(abfrage(QStringLiteral("Anna")));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(passwort_ok, 1);
    EXPECT_EQ(enden, 0);
}

// A stored password may be a digest or the encrypted form, and the same entry field has to match
// both. A wrong entry is final: one dialog, one message, one end of the program, no second try.
TEST_F(PasswortAbfrageTest, EingabenGegenBeideFormen) {
    struct Fall {
        QString feld;
        QString eingabe;
        bool richtig;
        bool mit_enter = false;
    };
    const QString sommer = passwort_digest(QStringLiteral("Sommer"));
    // This digest covers all 16 characters, but the field passes on only "Geheim-12345678", so
    // even the right word is refused. The row before it is the reverse: a digest of those 15
    // characters accepts 16 typed ones, because the last is dropped.
    const QString sechzehn = passwort_digest(QStringLiteral("Geheim-123456789"));  // the entry keeps 15
    const Fall faelle[] = {
        {sommer, QStringLiteral("Sommer"), true},
        {sommer, QStringLiteral("Sommer"), true, true},
        {sommer, QStringLiteral("sommer"), false},
        {sommer, QStringLiteral("sommer"), false, true},
        {sommer, QString(), false},
        {passwort_verschluesseln(QStringLiteral("alt")), QStringLiteral("alt"), true},
        {passwort_verschluesseln(QStringLiteral("alt")), QStringLiteral("alt2"), false},
        {passwort_digest(QStringLiteral("Geheim-12345678")), QStringLiteral("Geheim-123456789"), true},
        {sechzehn, QStringLiteral("Geheim-123456789"), false},
    };
    // The rows share one fixture, so Anna is set up anew with the row's field, and counters and
    // messages are cleared; otherwise a message from a refused row would fail the next one.
    for (const Fall& f : faelle) {
        buch_anlegen(QStringLiteral("Anna"), f.feld);
        passwort_ok = 0;
        enden = 0;
        gezeigt = 0;
        meldungen.gezeigt.clear();
        // Capturing f by reference holds because the dialog runs within abfrage() of the same
        // pass.
        handlung = [&](TPasswort* p) { eingeben_und_weiter(p, f.eingabe, f.mit_enter); };
        EXPECT_EQ(abfrage(QStringLiteral("Anna")), f.richtig) << f.eingabe.toStdString();
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(titel, QStringLiteral("Salvorantes -Master Zugangskontrolle"));
        EXPECT_EQ(enden, f.richtig ? 0 : 1);
        EXPECT_EQ(meldungen.texte(), f.richtig ? QStringList() : QStringList{kPasswortFalschAbbruch});
        EXPECT_EQ(fenster_offen, f.richtig ? 0 : 1);
    }
}

TEST_F(PasswortAbfrageTest, BeendenUndSchliessenEndenDasProgramm) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    // The right password is typed both times, so the refusal can come only from the way the dialog
    // is left, and no wrong-password message may appear.
    for (int weg = 0; weg < 2; ++weg) {
        enden = 0;
        handlung = [weg](TPasswort* p) {
            tippen(p->Edit1, QStringLiteral("Sommer"));
            if (weg == 0) p->Button2->click();
            else p->reject();  // the close box
        };
        EXPECT_FALSE(abfrage(QStringLiteral("Anna")));
        EXPECT_EQ(enden, 1);
        EXPECT_TRUE(meldungen.texte().isEmpty());
    }
}

TEST_F(PasswortAbfrageTest, TexteUndEingabefeld) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    // The checks run inside the driver, while the dialog is open. Of the 18 characters typed the
    // first 15 stay, and Button2 then closes the query.
    handlung = [](TPasswort* p) {
        EXPECT_EQ(p->Label1->text(), QStringLiteral("Bitte geben Sie das Passwort ein oder wählen Sie mit dem  "));
        EXPECT_EQ(p->Label2->text(), QStringLiteral("                Passwort vorhanden."));
        EXPECT_EQ(p->Label3->text(), QStringLiteral("Button >Datei wechseln< ein anderes Salvorantesbuch. "));
        EXPECT_EQ(p->Button1->text(), QStringLiteral("Weiter >>"));
        EXPECT_EQ(p->Button2->text(), QStringLiteral("Beenden"));
        EXPECT_EQ(p->Button3->text(), QStringLiteral("Datei wechseln"));
        EXPECT_EQ(p->Edit1->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(p->Edit1->text().isEmpty());
        tippen(p->Edit1, QStringLiteral("1234567890abcdefgh"));
        EXPECT_EQ(p->Edit1->text(), QStringLiteral("1234567890abcde"));
        p->Button2->click();
    };
    abfrage(QStringLiteral("Anna"));
}

TEST_F(PasswortAbfrageTest, DateiWechselnNurMitBuchwechsel) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    buch_anlegen(QStringLiteral("Bert"), QString(), false);
    // With no switch command registered Button3 is disabled and its click does nothing, so Button2
    // is needed to leave the dialog.
    handlung = [](TPasswort* p) { p->Button3->click(); p->Button2->click(); };
    abfrage(QStringLiteral("Anna"));
    EXPECT_FALSE(wechsel_frei);
    EXPECT_EQ(enden, 1);

    // The switch opens an unprotected book: the program goes on with it.
    befehl_registrieren(QStringLiteral("Salvorantesbuch wechseln"), [](QObject*) {
        // The order counts: stamm_lesen() is not told which book to read, so Bert has to be the
        // active one before it runs.
        aktives_buch = QStringLiteral("Bert");
        stamm_lesen();
    });
    enden = 0;
    passwort_ok = 0;
    // Only Button3 is clicked, so the switch alone has to finish the query.
    handlung = [](TPasswort* p) { p->Button3->click(); };
    EXPECT_TRUE(abfrage(QStringLiteral("Anna")));
    EXPECT_TRUE(wechsel_frei);
    EXPECT_EQ(enden, 0);
    EXPECT_EQ(aktives_buch, QStringLiteral("Bert"));

    // The book list left with "Abbrechen": the protected book stays closed, the program ends.
    befehl_registrieren(QStringLiteral("Salvorantesbuch wechseln"), [](QObject*) {});
    // handlung still clicks Button3, but the command now does nothing, so Anna stays the active
    // book.
    passwort_ok = 0;
    EXPECT_FALSE(abfrage(QStringLiteral("Anna")));
    EXPECT_EQ(enden, 1);
}
