/*
 * Drives the dialog for a new book from the typed name to the files on disk, the active book, the
 * options and the master-data dialog that follows. The fixture opens the dialog through the same
 * command as the program, types into it and clicks; messages are recorded and answered from a
 * queue, and modal password queries are handled by steps queued beforehand. Both queues must
 * therefore be filled before the click that needs them. The cases differ mainly in what already
 * lies in the folder: nothing, files of the same name, a protected book or a folder in place of a
 * file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "books/tbuchpasswort.h"
#include "books/tdat_anlegen.h"
#include "books/tpagesdlg.h"
#include "storage/buchverwaltung.h"
#include "storage/stamm.h"
#include "tests/books/buecher_hilfen.h"

namespace {

// The order follows the creation table, because answers are matched to files by position: ".Sal"
// is 0, ".zuz" 1, ".sti" 2, ".blz" 4 and ".tem" 7. Changing the table means changing this list and
// the answer lists below.
const QStringList kDateien = {"Anna.Sal", "Anna.zuz", "Anna.sti", "Anna.blt",
                              "Anna.blz", "Anna.pef", "Anna.gew", "Anna.tem"};

class AnlegenTest : public BuecherTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result may
    // thus be null, and every caller tests it before use. The dialog is not modal, so it is still
    // open when this returns.
    Tdat_anlegen* oeffnen() {
        EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("NeueDateianlegen1Click")));
        Tdat_anlegen* d = offen<Tdat_anlegen>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Opens the dialog, types the name and presses "Anlegen >>".
    void anlegen(const QString& name) {
        Tdat_anlegen* d = oeffnen();
        ASSERT_NE(d, nullptr);
        tippen(d->Edit1, name);
        d->Button1->click();
    }
    // Every file of book Anna with one byte of content.
    void alle_dateien_vorhanden() {
        // One byte is enough to tell the outcomes apart: a kept file has size 1, a newly made one
        // size 0.
        for (const QString& d : kDateien) datei_schreiben(d, "x");
    }
    // The questions of the creation table, in order.
    static QStringList fragen() {
        // The expected texts come from the program's own table. Comparing them with the recorded
        // messages shows that each question is asked once and in table order, not how it is
        // worded.
        QStringList r;
        for (int i = 0; i < kBuchdateienNeu; ++i) r << QString::fromUtf8(buchdateien_neu()[i].frage);
        return r;
    }
};

}  // namespace

TEST_F(AnlegenTest, ErstesBuchBekommtAchtLeereDateienUndDieStammdaten) {
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Ein neues Salvorantesbuch anlegen."));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Bitte einen Dateinamen mit max. 20  Zeichen"));
    EXPECT_EQ(anlege_art, 1);
    EXPECT_EQ(neuanlage_hinweis, 1);
    EXPECT_EQ(fenster_offen, 1);
    tippen(d->Edit1, QStringLiteral("Anna"));
    enter_druecken(d->Edit1);  // Enter confirms as "Anlegen >>" does

    // Questions are asked only for files that already exist, and the folder has none of Anna's, so
    // creation runs through without a message.
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.texte().join(u'|').toStdString();
    for (const QString& datei : kDateien) {
        EXPECT_TRUE(existiert(datei)) << datei.toStdString();
        EXPECT_EQ(groesse(datei), 0) << datei.toStdString();
    }
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Anna"));
    EXPECT_EQ(dokumente_pfad, QStringLiteral("Anna/"));
    EXPECT_TRUE(QDir(pfad(QStringLiteral("Anna"))).exists());
    // The creation dialog has closed itself and the master-data dialog has taken its place. That
    // one is not modal either, so modal_gezeigt stays empty below.
    EXPECT_EQ(offen<Tdat_anlegen>(), nullptr);

    TPagesDlg* stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_EQ(stammdaten->windowTitle(), QStringLiteral("Bitte geben Sie Ihre Stammdaten ein."));
    EXPECT_EQ(stammdaten->PageControl1->currentWidget(), stammdaten->TabSheet1);
    EXPECT_TRUE(modal_gezeigt.isEmpty());
    // The main window stays prepared (data panel hidden) while the master data are open.
    EXPECT_EQ(fenster_offen, 1);
    stammdaten->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(AnlegenTest, JaZuJederFrageLeertAlleAchtDateien) {
    alle_dateien_vorhanden();
    // One answer for each of the eight files. A shorter queue would make the remaining questions
    // count as No and keep those files.
    for (int i = 0; i < 8; ++i) meldungen.antworten.push_back(Antwort::Ja);
    anlegen(QStringLiteral("Anna"));
    EXPECT_EQ(meldungen.texte(), fragen());
    for (const auto& e : meldungen.gezeigt) {
        EXPECT_TRUE(e.frage);
        EXPECT_EQ(e.art, MeldungArt::Warnung);
    }
    for (const QString& datei : kDateien) EXPECT_EQ(groesse(datei), 0) << datei.toStdString();
    EXPECT_EQ(optionen_buch(), QStringLiteral("Anna"));
}

TEST_F(AnlegenTest, NeinBehaeltDieDateienUndDieOptionenDenFruherenNamen) {
    // Bernd is the active book and the one named in the options, so the checks below can tell
    // whether either of them changed.
    buch(QStringLiteral("Bernd"), QString(), QStringLiteral("Bernd Alt"), true);
    alle_dateien_vorhanden();
    TStamm_satz alt{};
    alt.name.set(QStringLiteral("Anna Alt"));
    // Has to come after alle_dateien_vorhanden, which would overwrite the record with "x". A real
    // record is needed because the kept master data are read and shown at the end.
    datei_schreiben(QStringLiteral("Anna.sti"), roh(alt));
    anlegen(QStringLiteral("Anna"));  // the empty queue answers No
    EXPECT_EQ(meldungen.texte(), fragen());
    for (const QString& datei : kDateien)
        if (datei != QStringLiteral("Anna.sti")) {
            EXPECT_EQ(datei_lesen(datei), "x") << datei.toStdString();
        }
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), roh(alt));
    // The two names part here: the book becomes active even though every file was kept, while the
    // options change only when ".Sal" is made anew.
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(optionen_buch(), QStringLiteral("Bernd"));
    // The kept master data are shown.
    TPagesDlg* stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_EQ(stammdaten->Edit1->text(), QStringLiteral("Anna Alt"));
}

TEST_F(AnlegenTest, NurDieBejahteDateiWirdNeuAngelegt) {
    alle_dateien_vorhanden();
    // The answers go by position in the table: the second is for ".zuz", the eighth for ".tem".
    // The first, for ".Sal", is No, so the options must not name Anna either.
    meldungen.antworten = {Antwort::Nein, Antwort::Ja, Antwort::Nein, Antwort::Nein,
                           Antwort::Nein, Antwort::Nein, Antwort::Nein, Antwort::Ja};
    anlegen(QStringLiteral("Anna"));
    for (const QString& datei : kDateien) {
        const bool neu = datei == QStringLiteral("Anna.zuz") || datei == QStringLiteral("Anna.tem");
        EXPECT_EQ(groesse(datei), neu ? 0 : 1) << datei.toStdString();
    }
    EXPECT_NE(optionen_buch(), QStringLiteral("Anna"));  // ".Sal" kept: the options are not written
}

TEST_F(AnlegenTest, ZwanzigZeichenGehenDasEinundzwanzigsteNicht) {
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    tippen(d->Edit1, QStringLiteral("Zwanzig Zeichen Name"));
    ASSERT_EQ(d->Edit1->text().size(), 20);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // The text typed before stays, so "X" would be character 21. The key is dropped and a message
    // shown; the name keeps its 20 characters.
    tippen(d->Edit1, QStringLiteral("X"));
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("Zwanzig Zeichen Name"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0].text, QStringLiteral("Es sind nur 20 Zeichen zugelassen."));
    EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Fehler);
    EXPECT_EQ(meldungen.gezeigt[0].titel, QStringLiteral("Hinweis"));
    // Backspace has to work although the field is full. It leaves 19 characters, and the book is
    // then created under that shorter name.
    rueckschritt(d->Edit1);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("Zwanzig Zeichen Nam"));
    d->Button1->click();
    EXPECT_TRUE(existiert(QStringLiteral("Zwanzig Zeichen Nam.Sal")));

    // A longer name that arrives by pasting is refused at "Anlegen >>".
    d = oeffnen();
    ASSERT_NE(d, nullptr);
    // setText goes past the key handling, as pasting does, so 21 characters get into the field.
    // The messages are cleared afterwards so that only the click's own message is compared.
    d->Edit1->setText(QStringLiteral("Einundzwanzig Zeichen"));
    meldungen.gezeigt.clear();
    d->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Es sind nur 20 Zeichen zugelassen.")});
    EXPECT_FALSE(existiert(QStringLiteral("Einundzwanzig Zeichen.Sal")));
    // The same dialog object is still open after the refusal, so the name can be corrected.
    EXPECT_EQ(offen<Tdat_anlegen>(), d);
}

TEST_F(AnlegenTest, LeererNameWirdAngemahnt) {
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    d->Button1->click();
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Bitte geben Sie einen Dateinamen ein.  ")});
    EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
    EXPECT_EQ(offen<Tdat_anlegen>(), d);
    EXPECT_TRUE(dateien_auflisten(daten_pfad, QStringLiteral("*.Sal")).isEmpty());
}

TEST_F(AnlegenTest, UnzulaessigeNamenLegenNichtsAn) {
    // The data folder is moved one level down, so a name such as "../Anna" that got through would
    // leave its files inside ordner, where the check at the end can find them.
    QDir(ordner.path()).mkpath(QStringLiteral("unter"));
    daten_pfad = ordner.path() + QStringLiteral("/unter/");
    // Covers path separators, a drive prefix, wildcards, quotes, angle brackets and the pipe, the
    // two dot names, a leading space, a trailing dot, letters of another script and a control
    // character.
    const QStringList namen = {QStringLiteral("../Anna"), QStringLiteral("a/b"),  QStringLiteral("C:Anna"),
                               QStringLiteral("An*na"),   QStringLiteral("Wer?"), QStringLiteral("\"A\""),
                               QStringLiteral("<A>"),     QStringLiteral("A|B"),  QStringLiteral("."),
                               QStringLiteral(".."),      QStringLiteral(" Anna"), QStringLiteral("Anna."),
                               QStringLiteral("Ἀννα"),    QStringLiteral("A\tB")};
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    for (const QString& name : namen) {
        // One dialog serves all names. Clearing the list each time makes the count of exactly one
        // message belong to the current name.
        meldungen.gezeigt.clear();
        d->Edit1->setText(name);
        d->Button1->click();
        ASSERT_EQ(meldungen.gezeigt.size(), 1u) << name.toStdString();
        EXPECT_TRUE(meldungen.gezeigt[0].text.contains(QStringLiteral("Der Name enthält unzulässige Zeichen.")));
        EXPECT_EQ(offen<Tdat_anlegen>(), d);
    }
    // The filter looks for ".Sal" anywhere in the name and ignores case, so a file made under an
    // altered name would be found too.
    EXPECT_TRUE(QDir(daten_pfad).entryList(QDir::Files).filter(QStringLiteral(".Sal"), Qt::CaseInsensitive).isEmpty());
    EXPECT_FALSE(existiert(QStringLiteral("Anna.Sal")));
    EXPECT_TRUE(aktives_buch.isEmpty());
}

TEST_F(AnlegenTest, GeschuetzterNameFragtZuerstDasPasswort) {
    buch(QStringLiteral("Bernd"), QString(), QStringLiteral("Bernd"), true);
    alle_dateien_vorhanden();
    TStamm_satz geschuetzt{};
    geschuetzt.name.set(QStringLiteral("Anna Alt"));
    // The record holds the digest, while the query is given the plain word; the dialog has to
    // compare the two in digest form.
    geschuetzt.passwort.set(passwort_digest(QStringLiteral("Sommer")));
    datei_schreiben(QStringLiteral("Anna.sti"), roh(geschuetzt));

    // Builds a queued step for a given password. The text is captured by value because the step
    // runs later, when the argument of eingabe no longer exists.
    auto eingabe = [](const QString& text) {
        return [text](QDialog* dlg) {
            auto* p = qobject_cast<TBuchPasswort*>(dlg);
            ASSERT_NE(p, nullptr);
            // The query shows the name as typed. The files are called "Anna", so the existing book
            // is found without regard to case.
            EXPECT_EQ(p->buch(), QStringLiteral("anna"));
            tippen(p->Edit1, text);
            p->Button1->click();
        };
    };
    // Wrong password: no question, nothing touched, the dialog stays.
    schritte.push_back(eingabe(QStringLiteral("Winter")));
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    tippen(d->Edit1, QStringLiteral("anna"));
    d->Button1->click();
    EXPECT_EQ(modal_gezeigt, QStringList{QStringLiteral("TBuchPasswort")});
    EXPECT_EQ(meldungen.texte(), QStringList{kAnlegenPasswortFalsch});
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), roh(geschuetzt));
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    EXPECT_EQ(offen<Tdat_anlegen>(), d);

    // "Abbrechen": nothing either, and no message.
    meldungen.gezeigt.clear();
    schritte.push_back([](QDialog* dlg) { qobject_cast<TBuchPasswort*>(dlg)->Button2->click(); });
    // The name is still in the field from the first attempt, so another click is enough to bring
    // up the query again.
    d->Button1->click();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));

    // The right password: then the questions; "Yes" to the master data empties them.
    meldungen.gezeigt.clear();
    // The third answer is for ".sti". The five questions after it find the queue empty and count
    // as No, so only the master data are emptied, and with them the password.
    meldungen.antworten = {Antwort::Nein, Antwort::Nein, Antwort::Ja};
    schritte.push_back(eingabe(QStringLiteral("Sommer")));
    d->Button1->click();
    EXPECT_EQ(meldungen.texte(), fragen());
    EXPECT_EQ(groesse(QStringLiteral("Anna.sti")), 0);
    EXPECT_EQ(aktives_buch, QStringLiteral("anna"));
    EXPECT_EQ(stamm_satz.passwort.len(), 0u);
    // The three queries are the wrong password, the cancelled one and the right one. Opening the
    // book after its creation must not add a fourth.
    EXPECT_EQ(modal_gezeigt.size(), 3);  // no second query of the book opened
}

TEST_F(AnlegenTest, NeuesBuchUebernimmtWederInhaberNochPasswort) {
    buch(QStringLiteral("Bernd"), passwort_digest(QStringLiteral("Sommer")), QStringLiteral("Bernd Alt"), true);
    // Changed only in the record in memory. It is still 133 after the creation, while name and
    // password are empty: the new book starts from the former settings but not from the former
    // owner.
    stamm_satz.blutdruck_oben[0] = 133;  // a setting of the book that was active
    anlegen(QStringLiteral("Anna"));
    TPagesDlg* stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_EQ(stammdaten->Edit1->text(), QString());
    stammdaten->Button2->click();  // "Beenden" without storing
    EXPECT_EQ(stamm_satz.name.get(), QString());
    EXPECT_EQ(stamm_satz.passwort.len(), 0u);
    EXPECT_EQ(stamm_satz.blutdruck_oben[0], 133);
    // Reading the record again, now for the new book, must not bring Bernd's owner or password
    // back.
    ASSERT_TRUE(stamm_lesen());
    EXPECT_EQ(stamm_satz.name.get(), QString());
    EXPECT_EQ(stamm_satz.passwort.len(), 0u);

    // Stored from the dialog, the record is the new book's own.
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("StammdatenPasswort1Click")));
    stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_EQ(stammdaten->windowTitle(), QStringLiteral("Bitte geben Sie Ihre Stammdaten ein."));
    stammdaten->Edit1->setText(QStringLiteral("Anna Neu"));
    stammdaten->Button1->click();
    EXPECT_EQ(stamm(QStringLiteral("Anna")).name.get(), QStringLiteral("Anna Neu"));
    EXPECT_EQ(stamm(QStringLiteral("Anna")).passwort.len(), 0u);
    EXPECT_EQ(stamm(QStringLiteral("Bernd")).name.get(), QStringLiteral("Bernd Alt"));
    // Opening the creation dialog sets this to 1; after the master data have been stored it is 0
    // again.
    EXPECT_EQ(neuanlage_hinweis, 0);
}

TEST_F(AnlegenTest, EineNichtAnlegbareDateiWirdGenanntDieAnderenEntstehen) {
    // The name counts as existing, so this one file brings up a question. After the Yes it still
    // cannot be made, which gives the second message. The table goes on regardless, the other
    // seven files are created and the book becomes active.
    QDir(ordner.path()).mkpath(QStringLiteral("Anna.blz"));  // a folder stands where the file belongs
    meldungen.antworten = {Antwort::Ja};
    anlegen(QStringLiteral("Anna"));
    ASSERT_EQ(meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(meldungen.gezeigt[0].text, QString::fromUtf8(buchdateien_neu()[4].frage));
    EXPECT_EQ(meldungen.gezeigt[1].text, QStringLiteral("\n  Die Datei \"Anna.blz\" konnte nicht angelegt werden.  \n"));
    for (const QString& datei : kDateien)
        if (datei != QStringLiteral("Anna.blz")) {
            EXPECT_TRUE(existiert(datei)) << datei.toStdString();
        }
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
}

TEST_F(AnlegenTest, AbbrechenLegtNichtsAn) {
    Tdat_anlegen* d = oeffnen();
    ASSERT_NE(d, nullptr);
    tippen(d->Edit1, QStringLiteral("Anna"));
    // Closing by Button2 also has to release the main window, which opening the dialog had set to
    // 1.
    d->Button2->click();
    EXPECT_FALSE(existiert(QStringLiteral("Anna.Sal")));
    EXPECT_EQ(offen<Tdat_anlegen>(), nullptr);
    EXPECT_EQ(fenster_offen, 0);
}
