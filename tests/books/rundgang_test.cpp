// The walk of a new user through the main window's menu: a first book with its owner's data,
// its password, a second book, switching back and deleting the second book.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPushButton>

#include "platform/gui/hilfe.h"

#include "books/tdat_anlegen.h"
#include "books/tloeschen.h"
#include "books/tpagesdlg.h"
#include "books/tpassw.h"
#include "books/twechseln.h"
#include "mainwindow/hauptfenster.h"
#include "mainwindow/tpasswort.h"
#include "tests/books/buecher_hilfen.h"

namespace {

// Runs the book commands through the real main window instead of calling them directly, so the
// actions, their enabled state and the status line are tested too. The test body is one long
// sequence: each part relies on the books and the active book that the part before it left behind.
class RundgangTest : public BuecherTest {
protected:
    void SetUp() override {
        BuecherTest::SetUp();
        // The help page, the help folder and the options are in place before TForm1 is built, so
        // the window starts with all three.
        QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
        datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html><body>Inhalt</body></html>");
        hilfe_ordner_setzen(pfad(QStringLiteral("Hilfe")));
        optionen_lesen();
        form = std::make_unique<TForm1>();
        form->show();
    }
    void TearDown() override {
        // The window goes first, while the folder and the state set up by the base class still
        // exist. Resetting it after BuecherTest::TearDown would run its destructor without them.
        form.reset();
        hilfe_ordner_setzen(QString());
        BuecherTest::TearDown();
    }
    // ASSERT leaves only this helper, not the test that called it. Callers therefore check with
    // offen that the expected dialog is there. The test of isEnabled matters because trigger does
    // nothing on a disabled action, which would otherwise show up only later as a missing window.
    void menue(const QString& handler) {
        QAction* a = form->menue_aktion(handler);
        ASSERT_NE(a, nullptr) << handler.toStdString();
        ASSERT_TRUE(a->isEnabled()) << handler.toStdString();
        a->trigger();
    }
    // On success the creation dialog is gone and the master-data dialog is open. The caller has to
    // fetch that one and close it.
    void neues_buch(const QString& name) {
        menue(QStringLiteral("NeueDateianlegen1Click"));
        Tdat_anlegen* d = offen<Tdat_anlegen>();
        ASSERT_NE(d, nullptr);
        tippen(d->Edit1, name);
        d->Button1->click();
    }

    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(RundgangTest, AnlegenSchuetzenZweitesBuchWechselnLoeschen) {
    // The first book and its owner.
    neues_buch(QStringLiteral("Anna"));
    TPagesDlg* stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_EQ(stammdaten->windowTitle(), QStringLiteral("Bitte geben Sie Ihre Stammdaten ein."));
    tippen(stammdaten->Edit1, QStringLiteral("Muster"));
    tippen(stammdaten->Edit2, QStringLiteral("Anna"));
    stammdaten->PageControl1->setCurrentIndex(1);
    tippen(stammdaten->Edit12, QStringLiteral("AOK Bayern"));
    stammdaten->Button1->click();
    // The stored record is looked up by book name, so this shows that Button1 wrote the fields of
    // both pages, the visible one and the one left before.
    EXPECT_EQ(stamm(QStringLiteral("Anna")).name.get(), QStringLiteral("Muster"));
    EXPECT_EQ(stamm(QStringLiteral("Anna")).krankenkasse.get(), QStringLiteral("AOK Bayern"));
    EXPECT_EQ(form->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  Anna"));

    // Its password.
    menue(QStringLiteral("Passwort1Click"));
    TPassw* passw = offen<TPassw>();
    ASSERT_NE(passw, nullptr);
    tippen(passw->Edit1, QStringLiteral("Sommer"));
    tippen(passw->Edit2, QStringLiteral("Sommer"));
    passw->Button1->click();
    // The stored text is not the password as typed: "Sommer" has 6 characters, the field holds 44.
    EXPECT_EQ(stamm(QStringLiteral("Anna")).passwort.get().size(), 44);

    // A second book: it starts without Anna's owner and password, also when its master-data
    // dialog is left without storing.
    neues_buch(QStringLiteral("Bernd"));
    stammdaten = offen<TPagesDlg>();
    ASSERT_NE(stammdaten, nullptr);
    EXPECT_TRUE(stammdaten->Edit1->text().isEmpty());
    EXPECT_TRUE(stammdaten->Edit12->text().isEmpty());
    // Button2 leaves without storing. The book was already made and activated by the creation
    // dialog, so Bernd stays active with an empty owner, and Anna's record must be unchanged.
    stammdaten->Button2->click();
    EXPECT_EQ(aktives_buch, QStringLiteral("Bernd"));
    EXPECT_EQ(form->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  Bernd"));
    EXPECT_TRUE(stamm(QStringLiteral("Bernd")).name.get().isEmpty());
    EXPECT_EQ(stamm(QStringLiteral("Bernd")).passwort.len(), 0u);
    EXPECT_EQ(stamm(QStringLiteral("Anna")).name.get(), QStringLiteral("Muster"));

    // Back to Anna: her password is asked.
    schritte.push_back([](QDialog* d) {
        // The steps are used up in the order in which the modal dialogs appear, so the list comes
        // first and the password query second. Both must be queued before the menu command, which
        // returns only when the dialogs are done.
        auto* w = qobject_cast<TWechseln*>(d);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waehlen(w->FileListBox1, QStringLiteral("Anna.Sal")));
        w->Button1->click();
    });
    schritte.push_back([](QDialog* d) {
        auto* p = qobject_cast<TPasswort*>(d);
        ASSERT_NE(p, nullptr);
        tippen(p->Edit1, QStringLiteral("Sommer"));
        p->Button1->click();
    });
    menue(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(modal_gezeigt, (QStringList{QStringLiteral("TWechseln"), QStringLiteral("TPasswort")}));
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    // The record in memory has to follow the switch as well; after Bernd's empty one it holds
    // Anna's owner again.
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Muster"));
    EXPECT_EQ(form->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  Anna"));
    EXPECT_EQ(enden, 0);

    // Bernd is deleted; Anna stays active.
    menue(QStringLiteral("Salvorantesbuchloeschen1Click"));
    Tloeschen* loeschen = offen<Tloeschen>();
    ASSERT_NE(loeschen, nullptr);
    ASSERT_TRUE(waehlen(loeschen->FileListBox1, QStringLiteral("Bernd.Sal")));
    // The deletion asks one question, and without a queued answer it would count as No. No
    // password step is needed, because Bernd never got one.
    meldungen.antworten = {Antwort::Ja};
    loeschen->Button1->click();
    // Creating a book makes eight files, but only six endings are tested here: deleting leaves
    // ".pef" and ".tem" in place.
    for (const char* endung : {".Sal", ".sti", ".zuz", ".blt", ".blz", ".gew"})
        EXPECT_FALSE(existiert(QStringLiteral("Bernd") + QString::fromLatin1(endung))) << endung;
    EXPECT_TRUE(existiert(QStringLiteral("Anna.Sal")));
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(stamm(QStringLiteral("Anna")).passwort.get().size(), 44);
    // Each command that prepared the main window must have released it again, so the state is back
    // at 0 after the whole walk.
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_EQ(enden, 0);
    if (const QString bilder = qEnvironmentVariable("SALVORANTES_BILDER"); !bilder.isEmpty())
        form->grab().save(bilder + QStringLiteral("/rundgang_hauptfenster.png"));
}
