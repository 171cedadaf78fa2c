// Every book window shows its texts whole and keeps its controls inside the window. With
// SALVORANTES_BILDER set to a folder, each window is also saved there as a PNG.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "books/tbuchpasswort.h"
#include "books/tdat_anlegen.h"
#include "books/tloeschen.h"
#include "books/tpagesdlg.h"
#include "books/tpassw.h"
#include "books/twechseln.h"
#include "tests/books/buecher_hilfen.h"
#include "tests/support/fenster_hilfen.h"

namespace {

// Three books are made, with Anna as the active one, so that the lists of the switch and delete
// dialogs have rows to show when they are checked.
class FensterTest : public BuecherTest {
protected:
    void SetUp() override {
        BuecherTest::SetUp();
        buch(QStringLiteral("Anna"), QString(), QStringLiteral("Muster"), true);
        buch(QStringLiteral("Bernd"));
        buch(QStringLiteral("Großmutter Erika"));
    }
    // Checks the shown window and saves its picture; a button may be 10 pixels under its size hint.
    static void pruefen(QWidget* w, const QString& name) {
        fenster_pruefen(w, name, [](const QAbstractButton* b) { return b->sizeHint().width() - 10; });
    }
};

}  // namespace

TEST_F(FensterTest, AnlegenWechselnLoeschen) {
    befehl_ausfuehren(QStringLiteral("NeueDateianlegen1Click"));
    Tdat_anlegen* a = offen<Tdat_anlegen>();
    ASSERT_NE(a, nullptr);
    tippen(a->Edit1, QStringLiteral("Carla"));
    pruefen(a, QStringLiteral("tdat_anlegen"));
    // Button2 leaves a dialog without carrying out its action. Carla is therefore not created, and
    // the next command starts without this window.
    a->Button2->click();

    // The switch dialog is modal, so befehl_ausfuehren returns only after it has closed. Its
    // handling has to be queued beforehand, and the step must end with a click that closes the
    // dialog, or the call would not come back.
    schritte.push_back([this](QDialog* d) {
        auto* w = qobject_cast<TWechseln*>(d);
        waehlen(w->FileListBox1, QStringLiteral("Bernd.Sal"));
        pruefen(w, QStringLiteral("twechseln"));
        w->Button2->click();
    });
    befehl_ausfuehren(QStringLiteral("Salvorantesbuchwechseln1Click"));
    EXPECT_EQ(modal_gezeigt.size(), 1);

    befehl_ausfuehren(QStringLiteral("Salvorantesbuchloeschen1Click"));
    Tloeschen* l = offen<Tloeschen>();
    ASSERT_NE(l, nullptr);
    waehlen(l->FileListBox1, QStringLiteral("Bernd.Sal"));
    pruefen(l, QStringLiteral("tloeschen"));
    l->Button2->click();

    // This query is built directly, since no book here has a password that would make a command
    // ask for one. It gets the longest of the three book names, 16 characters.
    TBuchPasswort p(QStringLiteral("Großmutter Erika"));
    tippen(p.Edit1, QStringLiteral("geheim"));
    pruefen(&p, QStringLiteral("tbuchpasswort"));
}

TEST_F(FensterTest, PasswortUndStammdaten) {
    befehl_ausfuehren(QStringLiteral("Passwort1Click"));
    TPassw* p = offen<TPassw>();
    ASSERT_NE(p, nullptr);
    p->CheckBox1->setChecked(true);
    tippen(p->Edit1, QStringLiteral("Sommer"));
    pruefen(p, QStringLiteral("tpassw"));
    p->Button2->click();

    befehl_ausfuehren(QStringLiteral("StammdatenPasswort1Click"));
    TPagesDlg* s = offen<TPagesDlg>();
    ASSERT_NE(s, nullptr);
    const char* namen[] = {"tpagesdlg_1", "tpagesdlg_2", "tpagesdlg_3"};
    // A tab widget shows one page at a time, so each page is made current and checked by itself.
    // Index 0 gives the picture name tpagesdlg_1, index 2 gives tpagesdlg_3.
    for (int i = 0; i < 3; ++i) {
        s->PageControl1->setCurrentIndex(i);
        pruefen(s, QString::fromLatin1(namen[i]));
    }
}
