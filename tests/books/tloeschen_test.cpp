/*
 * Checks what deleting a book removes, what it spares and which window comes next. The fixture
 * sets up three books with related names, and loeschen takes one of them through the dialog up to
 * the click; the question is answered from the message queue, password queries by queued steps.
 * What follows depends on the book: deleting one that is not active changes nothing else, deleting
 * the active one opens the list of those left, and deleting the last one opens the creation
 * dialog. Some cases replace functions of the main window and put the former set back afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QPointer>

#include "books/tbuchpasswort.h"
#include "books/tdat_anlegen.h"
#include "books/tloeschen.h"
#include "books/twechseln.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "storage/passwort.h"
#include "tests/books/buecher_hilfen.h"

namespace {

// Compared as a whole, including spaces and line breaks, so a change to the wording in the program
// has to be repeated here.
const QString kFrageBernd = QStringLiteral(
    "Wollen Sie das Salvorantesbuch  >  Bernd <  wirklich  l ö s c h e n  ??\n\n"
    "       Es werden dabei auch alle Dateien für Blutdruck, Blutzucker\n"
    "             Körpergewicht, Laborwerte und Medikamentendaten\n"
    "                 mit Namen diese Salvorantesbuches gelöscht.");

// "Berndt" begins with "Bernd", so a deletion that matched by prefix alone would be noticed. Each
// buch call adds a ".Sal" and a ".sti" file; these 6 and the 14 written below make the 20 files
// that the tests count.
class LoeschenTest : public BuecherTest {
protected:
    void SetUp() override {
        BuecherTest::SetUp();
        buch(QStringLiteral("Anna"), QString(), QStringLiteral("Anna A"), true);
        buch(QStringLiteral("Bernd"), QString(), QStringLiteral("Bernd B"));
        buch(QStringLiteral("Berndt"), QString(), QStringLiteral("Berndt C"));
        for (const char* d : {"Anna.blt", "Bernd.zuz", "Bernd.lab", "Bernd.med", "Bernd.trm", "Bernd.blt", "Bernd_Juni.blt",
                              "Bernd.blz", "Bernd.gew", "Bernd.tem", "Bernd.pef", "Berndt.blt", "Berndt_2.blz", "Berndt.gew"})
            datei_schreiben(QString::fromUtf8(d), "x");
    }
    // Opens the delete dialog, chooses the book and presses "Löschen !!".
    void loeschen(const QString& datei) {
        // The command leaves the dialog open and returns, so the book can be chosen directly,
        // without a queued step. The dialog closes after the click in every case, also when the
        // question is declined or the password is wrong.
        ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Salvorantesbuchloeschen1Click")));
        Tloeschen* d = offen<Tloeschen>();
        ASSERT_NE(d, nullptr);
        liste = zeilen(d->FileListBox1);
        frei_vorher = d->Button1->isEnabled();
        ASSERT_TRUE(waehlen(d->FileListBox1, datei));
        EXPECT_TRUE(d->Button1->isEnabled());
        d->Button1->click();
        EXPECT_EQ(offen<Tloeschen>(), nullptr);
    }
    QStringList dateien() const {
        QStringList l;
        // Takes only files of the test's books, so others in the folder, such as the options, do
        // not disturb the counts. The prefix "Bernd" covers Berndt as well.
        for (const QString& d : QDir(ordner.path()).entryList(QDir::Files))
            if (d.startsWith(QStringLiteral("Anna")) || d.startsWith(QStringLiteral("Bernd"))) l << d;
        l.sort();
        return l;
    }

    QStringList liste;
    bool frei_vorher = true;
};

}  // namespace

TEST_F(LoeschenTest, DialogZeigtDieBuecherUndRotenText) {
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Salvorantesbuchloeschen1Click")));
    Tloeschen* d = offen<Tloeschen>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Salvorantesbuch löschen !!"));
    EXPECT_EQ(zeilen(d->FileListBox1),
              (QStringList{QStringLiteral("Anna.Sal"), QStringLiteral("Bernd.Sal"), QStringLiteral("Berndt.Sal")}));
    // Nothing is chosen yet, and without a choice the delete button stays disabled.
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_EQ(d->Button1->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(d->FileListBox1->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(fenster_offen, 1);
    d->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_EQ(dateien().size(), 20);
}

TEST_F(LoeschenTest, AnderesBuchVerliertSeineDateienUndNurSeineReihen) {
    meldungen.antworten = {Antwort::Ja};
    loeschen(QStringLiteral("Bernd.Sal"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0].text, kFrageBernd);
    EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Warnung);
    EXPECT_EQ(meldungen.gezeigt[0].vorgabe, Vorgabe::Nein);  // a careless Enter deletes nothing
    // Ten of the 20 files remain. "Bernd_Juni.blt" is gone because name and underscore mark a
    // series of Bernd's, while "Berndt_2.blz" belongs to the other book. "Bernd.pef" and
    // "Bernd.tem" are not among the endings that are deleted.
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Anna.Sal"), QStringLiteral("Anna.blt"), QStringLiteral("Anna.sti"),
                                      QStringLiteral("Bernd.pef"), QStringLiteral("Bernd.tem"),
                                      QStringLiteral("Berndt.Sal"), QStringLiteral("Berndt.blt"),
                                      QStringLiteral("Berndt.gew"), QStringLiteral("Berndt.sti"),
                                      QStringLiteral("Berndt_2.blz")}));
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Anna"));
    EXPECT_EQ(buecher_anzahl, 2);
    EXPECT_EQ(offen<TWechseln>(), nullptr);
}

TEST_F(LoeschenTest, OhneJaBleibtAlles) {
    // No answer is queued; the default button decides, so the files and the active book must be as
    // before.
    meldungen.enter = true;  // Enter takes the default button, "Abbrechen"
    loeschen(QStringLiteral("Bernd.Sal"));
    EXPECT_EQ(meldungen.texte(), QStringList{kFrageBernd});
    EXPECT_EQ(dateien().size(), 20);
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
}

TEST_F(LoeschenTest, GeschuetztesAnderesBuchFragtZuerstSeinPasswort) {
    // The record is read, given a password and written back, so the owner stays as the fixture set
    // it.
    TStamm_satz s = stamm(QStringLiteral("Bernd"));
    s.passwort.set(passwort_digest(QStringLiteral("Sommer")));
    datei_schreiben(QStringLiteral("Bernd.sti"), roh(s));
    auto eingabe = [](const QString& text) {
        return [text](QDialog* d) {
            auto* p = qobject_cast<TBuchPasswort*>(d);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->buch(), QStringLiteral("Bernd"));
            tippen(p->Edit1, text);
            p->Button1->click();
        };
    };
    // Queued once for both attempts. The wrong password ends the first with a plain message before
    // any question, so the Yes is still there for the second. The deletion question therefore
    // comes only after the password.
    meldungen.antworten = {Antwort::Ja};
    schritte.push_back(eingabe(QStringLiteral("Winter")));
    loeschen(QStringLiteral("Bernd.Sal"));
    EXPECT_EQ(meldungen.texte(), QStringList{kLoeschenPasswortFalsch});
    EXPECT_EQ(dateien().size(), 20);
    EXPECT_EQ(enden, 0);

    meldungen.gezeigt.clear();
    schritte.push_back(eingabe(QStringLiteral("Sommer")));
    loeschen(QStringLiteral("Bernd.Sal"));
    EXPECT_EQ(meldungen.texte(), QStringList{kFrageBernd});
    EXPECT_FALSE(existiert(QStringLiteral("Bernd.Sal")));
    EXPECT_EQ(modal_gezeigt, (QStringList{QStringLiteral("TBuchPasswort"), QStringLiteral("TBuchPasswort")}));
}

// Anna is the active book and so already open. No step is queued for a query; the one question is
// enough, and modal_gezeigt stays empty.
TEST_F(LoeschenTest, DasAktiveGeschuetzteBuchFragtKeinPasswort) {
    TStamm_satz s = stamm(QStringLiteral("Anna"));
    s.passwort.set(passwort_digest(QStringLiteral("Sommer")));
    datei_schreiben(QStringLiteral("Anna.sti"), roh(s));
    meldungen.antworten = {Antwort::Ja};
    loeschen(QStringLiteral("Anna.Sal"));
    EXPECT_TRUE(modal_gezeigt.isEmpty());
    EXPECT_FALSE(existiert(QStringLiteral("Anna.Sal")));
}

TEST_F(LoeschenTest, AktivesBuchGeloeschtOeffnetDieListeDerUebrigen) {
    // The current set of functions is copied, one entry is replaced and the former set is put
    // back. That has to happen before the test ends, because the replacement holds a reference to
    // a local variable.
    const Hauptfensterdienste vorher = hauptfenster_dienste();
    Hauptfensterdienste d = vorher;
    QStringList eingelesen;  // the active book at each rebuild of the main table
    // Notes the active book at the moment of the call. The single empty entry expected below shows
    // that the table was rebuilt once, and only after the deleted book had been deactivated.
    d.tabelle_einlesen = [&eingelesen] { eingelesen << aktives_buch; };
    hauptfenster_dienste_setzen(d);
    meldungen.antworten = {Antwort::Ja};
    loeschen(QStringLiteral("Anna.Sal"));
    hauptfenster_dienste_setzen(vorher);
    EXPECT_EQ(eingelesen, QStringList{QString()});  // no row of the deleted book stays
    EXPECT_FALSE(existiert(QStringLiteral("Anna.Sal")));
    EXPECT_FALSE(existiert(QStringLiteral("Anna.blt")));
    EXPECT_TRUE(aktives_buch.isEmpty());
    EXPECT_TRUE(optionen_buch().isEmpty());
    // The list of the remaining books opens without waiting, so it is found here as an open window
    // and is used directly. The main window stays prepared until a book has been chosen.
    TWechseln* w = offen<TWechseln>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bitte eine neue Datendatei auswählen."));
    EXPECT_EQ(zeilen(w->FileListBox1), (QStringList{QStringLiteral("Bernd.Sal"), QStringLiteral("Berndt.Sal")}));
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_EQ(fenster_offen, 1);

    ASSERT_TRUE(waehlen(w->FileListBox1, QStringLiteral("Berndt.Sal")));
    w->Button1->click();
    EXPECT_EQ(aktives_buch, QStringLiteral("Berndt"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Berndt"));
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Berndt C"));
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(LoeschenTest, DoppelklickAufEinGeschuetztesBuchNachDemLoeschenDesAktiven) {
    // The list without waiting is freed when it closes; the password query runs an event loop
    // of its own, in which that happens. A double click must not leave the list's handler
    // working on a freed window.
    TStamm_satz s = stamm(QStringLiteral("Bernd"));
    s.passwort.set(passwort_digest(QStringLiteral("Sommer")));
    datei_schreiben(QStringLiteral("Bernd.sti"), roh(s));
    const Hauptfensterdienste vorher = hauptfenster_dienste();
    Hauptfensterdienste d = vorher;
    int abfragen = 0;
    // Takes the place of the password query. It carries out the pending deferred deletions, as the
    // event loop of a real query could, and then reports the password as correct.
    d.passwort_abfrage = [&abfragen] {
        ++abfragen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        passwort_ok = 1;
        return true;
    };
    hauptfenster_dienste_setzen(d);

    meldungen.antworten = {Antwort::Ja};
    loeschen(QStringLiteral("Anna.Sal"));
    TWechseln* w = offen<TWechseln>();
    ASSERT_NE(w, nullptr);
    // A QPointer becomes null when its object is destroyed, so it can be asked about the window
    // after w itself must no longer be used.
    const QPointer<TWechseln> fenster(w);
    const auto treffer = w->FileListBox1->findItems(QStringLiteral("Bernd.Sal"), Qt::MatchFixedString);
    ASSERT_EQ(treffer.size(), 1);
    // visualItemRect gives coordinates of the viewport, so the mouse events have to go there and
    // not to the list widget.
    const QPoint punkt = w->FileListBox1->visualItemRect(treffer.front()).center();
    QTest::mouseClick(w->FileListBox1->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(w->FileListBox1->viewport(), Qt::LeftButton, {}, punkt);
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly, because processEvents alone may leave them pending
    // and the window would then still exist at the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hauptfenster_dienste_setzen(vorher);

    // The single click only selects, and the double click opens the book once, so there is just
    // one query.
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Bernd"));
    EXPECT_TRUE(fenster.isNull());
}

TEST_F(LoeschenTest, LetztesBuchGeloeschtOeffnetDasAnlegen) {
    // One Yes for each of the three deletions.
    meldungen.antworten = {Antwort::Ja, Antwort::Ja, Antwort::Ja};
    loeschen(QStringLiteral("Bernd.Sal"));
    loeschen(QStringLiteral("Berndt.Sal"));
    // Anna is still active after the first two deletions, so no other window has opened. Only the
    // third removes the active book, and as none is left, the creation dialog comes up in place of
    // the list.
    EXPECT_EQ(offen<Tdat_anlegen>(), nullptr);
    loeschen(QStringLiteral("Anna.Sal"));
    EXPECT_EQ(buecher_anzahl, 0);
    EXPECT_TRUE(aktives_buch.isEmpty());
    EXPECT_TRUE(optionen_buch().isEmpty());
    EXPECT_NE(offen<Tdat_anlegen>(), nullptr);
    EXPECT_EQ(offen<TWechseln>(), nullptr);
    // Only the two files whose endings are never deleted remain. Anna had none of these, so
    // nothing of hers is left.
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Bernd.pef"), QStringLiteral("Bernd.tem")}));
}
