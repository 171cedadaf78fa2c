/*
 * Drives the watcher window and its settings dialog by clicking their buttons, with the date, the
 * data folder and the melody player supplied by the test. A test writes its appointments and
 * settings first, since opening reads them, and then opens the window. It follows the run through
 * the panel texts, the count of programm_beenden signals, the recorded melodies and messages, and
 * the files left in the folder. The dialog is opened from the window and acts back on it: its
 * buttons can change fonts and colours, move on to the next appointment or end the run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "platform/gui/dialoge.h"
#include "tests/support/satz_testhilfe.h"
#include "tests/watcher/waechter_hilfen.h"
#include "watcher/einstellungen.h"
#include "watcher/start.h"
#include "watcher/tanzeigen.h"
#include "watcher/stil_dialog.h"

namespace {

using namespace waechter;
using namespace waechter_test;

class TanzeigenTest : public WaechterTest {
protected:
    void TearDown() override {
        // The window goes before the base class tidies up, because it was opened on the folder and
        // the melody recorder.
        fenster.reset();
        WaechterTest::TearDown();
    }

    // Opens the watcher on the appointment file as the program does; false when nothing is due.
    bool oeffnen() {
        // Assigning also destroys the window of an earlier round, but not until the new one has
        // been built. Tests that open several times in a loop rely on this.
        fenster = waechter_oeffnen(ordner_(), heute, &melodie);
        if (!fenster) return false;
        // Counting starts afresh with each window, so an end signalled by the previous one does
        // not carry over.
        beendet = 0;
        QObject::connect(fenster.get(), &Tanzeigen::programm_beenden, [this] { ++beendet; });
        return true;
    }
    void drei_termine() {
        // The second argument is the lead in days. Here it equals the distance from today (0, 1
        // and 3 days), so all three are due at once and come up in this order.
        termine_schreiben({termin(tag(heute), 0, "Erster"), termin(tag(heute.addDays(1)), 1, "Zweiter"),
                           termin(tag(heute.addDays(3)), 3, "Dritter")});
    }
    // The panels are labels found by object name; a number without such a label would dereference
    // null.
    QString wert(int panel) const { return fenster->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel))->text(); }
    QPushButton* knopf(const char* name) const { return fenster->findChild<QPushButton*>(QLatin1String(name)); }
    // The click returns with the dialog still open, so the test can go on working with it. The
    // window supplies the pointer, and the caller must not delete it.
    TForm15* dialog_oeffnen() {
        knopf("Button4")->click();
        return fenster->form15();
    }

    std::unique_ptr<Tanzeigen> fenster;
    int beendet = 0;
};

TEST_F(TanzeigenTest, NaechsterZeigtDieTermineNacheinanderUndEndetNachDemLetzten) {
    drei_termine();
    programm_datei_schreiben("termin.wav", "RIFF");
    // The same file name in the data folder is a decoy: the path checked at the end must be the
    // one in the program folder.
    datei_schreiben("termin.wav", "nicht diese");
    ASSERT_TRUE(oeffnen());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Heute ist Montag der  07.04.2025");
    EXPECT_EQ(wert(3), "Erster");
    EXPECT_EQ(wert(5), "07.04.2025     >>    09:30");
    EXPECT_EQ(wert(7), "Dr. Weber");
    EXPECT_EQ(wert(9), "nüchtern kommen");
    knopf("Button1")->click();
    EXPECT_EQ(wert(3), "Zweiter");
    knopf("Button1")->click();
    EXPECT_EQ(wert(3), "Dritter");
    EXPECT_EQ(beendet, 0);
    // The third click finds no further appointment, so it signals the end once and hides the
    // window.
    knopf("Button1")->click();
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(melodie.gespielt, QStringList{programm_pfad("termin.wav")});
}

TEST_F(TanzeigenTest, MelodieEinmalNurWennEingeschaltetUndVorhanden) {
    struct Fall {
        int melodie_aus;
        bool datei;
        int gespielt;
    };
    // The melody plays when it is switched on and the file exists; each of the other two cases
    // takes away one of these conditions.
    for (const Fall& f : {Fall{0, true, 1}, Fall{1, true, 0}, Fall{0, false, 0}}) {
        drei_termine();
        TTerm_cfg_satz e{};
        einstellungen_grundwerte(e);
        e.melodie_aus = f.melodie_aus;
        datei_schreiben("Sal_term.cfg", roh(e));
        // The file of the previous round would otherwise still be there in the case without one.
        QFile::remove(programm_pfad("termin.wav"));
        if (f.datei) programm_datei_schreiben("termin.wav", "RIFF");
        melodie.gespielt.clear();
        ASSERT_TRUE(oeffnen());
        // Moving through the second and third appointments would expose a melody played per
        // appointment instead of once per run.
        knopf("Button1")->click();
        knopf("Button1")->click();
        EXPECT_EQ(melodie.gespielt.size(), f.gespielt) << f.melodie_aus << f.datei;
    }
}

TEST_F(TanzeigenTest, NichtsFaelligGibtKeinFenster) {
    EXPECT_FALSE(oeffnen());
    // Without lead, yesterday's appointment is past and tomorrow's is not due yet, so neither
    // opens a window.
    termine_schreiben({termin(tag(heute.addDays(-1)), 0), termin(tag(heute.addDays(1)), 0)});
    programm_datei_schreiben("termin.wav", "RIFF");
    EXPECT_FALSE(oeffnen());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    EXPECT_TRUE(melodie.gespielt.isEmpty());
}

TEST_F(TanzeigenTest, UnbekannterOderLeererStilGibtWindowsUndDerDurchgangLaeuft) {
    // Reading the style file hands an unknown name through unchanged, so the fall back to
    // "Windows" has to happen while the watcher opens.
    for (const QByteArray& stil : {QByteArray("Gibt es nicht"), QByteArray("")}) {
        datei_schreiben("Styledat1.txt", stil);
        drei_termine();
        ASSERT_TRUE(oeffnen()) << stil.constData();
        EXPECT_EQ(fenster->sitzung().stil, "Windows");
        EXPECT_EQ(QApplication::style()->name(), "windows");
        EXPECT_EQ(wert(3), "Erster");
    }
}

TEST_F(TanzeigenTest, BeendenUndSchliessenEndenSofort) {
    // Both ways out are tried on the first of three appointments: the two still to come must not
    // hold up the end, and it is signalled exactly once.
    for (const bool knopf_beenden : {true, false}) {
        drei_termine();
        ASSERT_TRUE(oeffnen());
        beendet = 0;
        if (knopf_beenden)
            knopf("Button3")->click();
        else
            fenster->close();
        EXPECT_EQ(beendet, 1);
        EXPECT_EQ(fenster->durchgang().zustand(), Durchgang::Zustand::Ende);
    }
}

TEST_F(TanzeigenTest, DialogWegeVoran) {
    // Two appointments are enough: one step by "Beenden" reaches the second, and the step made by
    // saving then runs past the last.
    termine_schreiben({termin(tag(heute), 0, "Erster"), termin(tag(heute), 0, "Zweiter")});
    ASSERT_TRUE(oeffnen());
    // The close box only closes the dialog.
    QPointer<TForm15> d = dialog_oeffnen();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Farb- und Schriftwahl");
    d->close();
    // Closing merely schedules the dialog's deletion, and no event loop runs here, so the test
    // delivers it before checking that the pointer has become null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);
    EXPECT_EQ(wert(3), "Erster");
    // "Beenden" goes on as "Nächster" does.
    dialog_oeffnen()->knopf(2)->click();
    EXPECT_EQ(wert(3), "Zweiter");
    EXPECT_EQ(beendet, 0);
    // "Speichern >>" on the last appointment ends the watcher.
    dialog_oeffnen()->knopf(1)->click();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(existiert("Sal_term.cfg"));
}

TEST_F(TanzeigenTest, DialogOeffnetAufDerSchriftseiteUndSpeichertDieGewaehltenWerte) {
    drei_termine();
    ASSERT_TRUE(oeffnen());
    EXPECT_FALSE(existiert("Sal_term.cfg"));
    EXPECT_FALSE(existiert("Styledat1.txt"));
    TForm15* d = dialog_oeffnen();
    EXPECT_EQ(d->seite(), 2);
    EXPECT_EQ(d->label(1)->text(), "Aktive Schrift");
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit5")->text(), "Book Antiqua");
    EXPECT_EQ(d->findChild<QSpinBox*>("RxSpinEdit1")->value(), 18);
    EXPECT_EQ(d->findChild<QSpinBox*>("RxSpinEdit2")->value(), 10);
    auto* box = d->findChild<QCheckBox*>("CheckBox1");
    EXPECT_EQ(box->text(), "Melodie ausschalten");
    box->setChecked(true);
    // The caption names what the next click would do, so it flips with the tick.
    EXPECT_EQ(box->text(), "Melodie einschalten");

    d->findChild<QSpinBox*>("RxSpinEdit1")->setValue(22);
    d->findChild<QLineEdit*>("Edit5")->setText(QStringLiteral("Eine Schrift mit sehr langem Namen 35"));
    d->knopf(1)->click();
    const QByteArray cfg = datei_lesen("Sal_term.cfg");
    // No file existed before, so there are no trailing bytes and the size is that of the bare
    // record.
    ASSERT_EQ(cfg.size(), 172);
    EXPECT_EQ(cfg.mid(0, 4), satz_test::le32(22));
    EXPECT_EQ(cfg.mid(24, 31), satz_test::ss(30, "Eine Schrift mit sehr langem N"));
    EXPECT_EQ(cfg.mid(56, 4), satz_test::le32(1));
    // Saving applies the font to the open window straight away, with the family name already cut
    // to the 30 characters stored.
    EXPECT_EQ(fenster->findChild<QLabel*>("Label1")->font().pointSize(), 22);
    EXPECT_EQ(fenster->findChild<QLabel*>("Label1")->font().family(), "Eine Schrift mit sehr langem N");
    EXPECT_EQ(wert(3), "Zweiter");
}

TEST_F(TanzeigenTest, GrundeinstellungSchreibt172BytesUndLavenderClassico) {
    drei_termine();
    TTerm_cfg_satz e{};
    einstellungen_grundwerte(e);
    // 30 differs from the default of 18, so both the reset in the dialog and the unchanged window
    // font can be seen.
    e.schriftgroesse_titel = 30;
    datei_schreiben("Sal_term.cfg", roh(e) + "alt");
    ASSERT_TRUE(oeffnen());
    TForm15* d = dialog_oeffnen();
    EXPECT_EQ(d->findChild<QSpinBox*>("RxSpinEdit1")->value(), 30);
    d->knopf(3)->click();
    // The trailing "alt" is gone: resetting leaves just the 172 default bytes, whereas an ordinary
    // write keeps what follows the record.
    EXPECT_EQ(datei_lesen("Sal_term.cfg"), grundwerte_bytes());
    EXPECT_EQ(datei_lesen("Styledat1.txt"), "Lavender Classico");
    EXPECT_EQ(fenster->sitzung().stil, "Lavender Classico");
    EXPECT_EQ(d->findChild<QSpinBox*>("RxSpinEdit1")->value(), 18);
    // The watcher window keeps its fonts until the next start.
    EXPECT_EQ(fenster->findChild<QLabel*>("Label1")->font().pointSize(), 30);
    // Unlike saving, resetting does not move on to the next appointment.
    EXPECT_EQ(wert(3), "Erster");
}

TEST_F(TanzeigenTest, StilseiteSpeichertDenGewaehltenEintragDoppelklickAufSchriftenNicht) {
    drei_termine();
    ASSERT_TRUE(oeffnen());
    TForm15* d = dialog_oeffnen();
    auto* liste = d->findChild<QListWidget*>("ListBox1");
    ASSERT_GT(liste->count(), 0);
    // On the font page the list holds fonts, so a double click there must not store the entry as a
    // style.
    liste->setCurrentRow(0);
    d->ListBox1DblClick();
    EXPECT_FALSE(existiert("Styledat1.txt"));
    EXPECT_EQ(fenster->sitzung().stil, "Windows");

    // Switches the same list and edit field over to styles, with the font size locked meanwhile.
    d->knopf(5)->click();
    EXPECT_EQ(d->label(1)->text(), "Aktiver Style");
    EXPECT_FALSE(d->findChild<QSpinBox*>("RxSpinEdit1")->isEnabled());
    const QList<QListWidgetItem*> treffer = liste->findItems(QStringLiteral("Fusion"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    liste->setCurrentItem(treffer[0]);
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit5")->text(), "Fusion");
    d->knopf(1)->click();
    EXPECT_EQ(datei_lesen("Styledat1.txt"), "Fusion");
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    // Saving from the style page writes the settings record too, not just the style file.
    EXPECT_EQ(datei_lesen("Sal_term.cfg").mid(8, 4), satz_test::le32(1));
}

TEST_F(TanzeigenTest, FarbknoepfeFaerbenSofortUndFuehrenFarbTxt) {
    drei_termine();
    ASSERT_TRUE(oeffnen());
    // The script is local, so the previous one must be back before this test returns. No ASSERT
    // stands between the swap and the restore, so the restore is reached.
    DialogSkript skript;
    DialogSkript* alt = dialog_skript_setzen(&skript);
    TForm15* d = dialog_oeffnen();

    // Cancelled: nothing changes, no "farb.txt"; confirmed: the file is created.
    skript.farben.push_back(std::nullopt);
    d->farbknopf(3)->click();
    EXPECT_FALSE(existiert("farb.txt"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    skript.farben.push_back(QColor(1, 2, 3));
    d->farbknopf(3)->click();
    EXPECT_TRUE(existiert("farb.txt"));

    // Known contents show whether later choices keep what is already in the file.
    datei_schreiben("farb.txt", "[Eigene]\r\nColorA=00ff00\r\n");
    struct Fall {
        int nr;
        const char* ziel;
    };
    // Button n colours one label of the watcher and the dialog's own label 3 + n, so button 2
    // changes Label3 and label 5. The red part, 10 times n, keeps the three colours apart.
    for (const Fall& f : {Fall{1, "Label1"}, Fall{2, "Label3"}, Fall{3, "Panel3"}}) {
        const QColor neu(10 * f.nr, 20, 30);
        skript.farben.push_back(neu);
        d->farbknopf(f.nr)->click();
        EXPECT_EQ(fenster->findChild<QLabel*>(QLatin1String(f.ziel))->palette().color(QPalette::WindowText), neu);
        EXPECT_EQ(d->label(3 + f.nr)->palette().color(QPalette::WindowText), neu);
    }
    EXPECT_TRUE(datei_lesen("farb.txt").startsWith("[Eigene]\r\nColorA=00ff00\r\n"));
    // Changes reach the settings file only with "Speichern >>".
    EXPECT_FALSE(existiert("Sal_term.cfg"));
    dialog_skript_setzen(alt);
}

TEST_F(TanzeigenTest, AendernOhneStartbaresProgrammMeldetUndBleibt) {
    struct Fall {
        bool datei;
        const char* text;
    };
    // The order matters: the file written in the second round is not removed, so the case without
    // it has to come first.
    for (const Fall& f : {Fall{false, "Datei wurde nicht gefunden."},
                          Fall{true,
                               "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in "
                               "der EXE-Datei."}}) {
        // In the data folder it does not count: the main program is started from the program folder.
        datei_schreiben("Salvorantes", "kein Programm");
        if (f.datei) programm_datei_schreiben("Salvorantes", "kein Programm");
        drei_termine();
        ASSERT_TRUE(oeffnen());
        // Messages add up over the rounds, and the comparison below expects exactly one.
        meldungen.gezeigt.clear();
        knopf("Button2")->click();
        EXPECT_EQ(meldungen.texte(), QStringList{QString::fromUtf8(f.text)});
        EXPECT_EQ(wert(3), "Erster");
        EXPECT_EQ(beendet, 0);
    }
}

}  // namespace
