/*
 * Exercises the lab windows from entry and editing to list, label picker, value series and period
 * search, by driving their widgets and comparing both what they show and what lies in Buch.lab. A
 * typical test writes records with schreiben(), points the global labor_satz_nr at one of them,
 * opens a window, works its buttons and reads the records back with alle() or the raw bytes with
 * datei_lesen(). Messages, file dialogs and modal dialogs are answered by scripts, so expected
 * answers must be queued before the click that asks. The windows are shared instances and much of
 * their state is global, so the fixture releases them after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstring>
#include <memory>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "labs/tlab_aend.h"
#include "labs/tlab_anz.h"
#include "labs/tlab_erf.h"
#include "labs/tlabor.h"
#include "labs/tlaborwerte.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_labor.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/modal.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/auswahllisten.h"
#include "storage/medlab.h"
#include "storage/stamm.h"
#include "tests/support/csv_lesen.h"
#include "tests/labs/labor_hilfen.h"
#include "tests/support/fenster_hilfen.h"
#include "visits/besuch_labor.h"
#include "appearance/tcolorbutton.h"
#include "visits/tkh_bearbeiten.h"
#include "storage/satz/buch_satz.h"

namespace {

// Adds to LaborTest what the windows need: empty selection lists, default colours, the patient
// Anna Muster and a scripted file dialog. The patient's names reach the tests through the entry's
// window title and its patient field, so changing them here breaks those expectations.
class LaborFensterTest : public LaborTest {
protected:
    void SetUp() override {
        LaborTest::SetUp();
        auswahl::alle_leeren();
        farben_grundwerte(farb_satz);
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        stamm_satz.name.set(QStringLiteral("Muster"));
        vorgabe_patient = QStringLiteral("Anna");
        // The script is a member of this fixture, so the global pointer to it must not outlive the
        // test. The previous pointer is kept here and put back in TearDown.
        dialog_alt = dialog_skript_setzen(&dialoge);
        stilmanager_einrichten();  // the windows take their colours as in the program
    }
    // Undoes the setup in reverse dependency order. The modal driver goes first because the tests'
    // drivers capture local variables by reference, which are gone by now. The window instances
    // are released before the base class tears down what they work on.
    void TearDown() override {
        modal_treiber_setzen({});
        fenster_faerber_setzen({});
        dialog_skript_setzen(dialog_alt);
        TLab_erf::freigeben();
        TLab_aend::freigeben();
        Tlab_anz::freigeben();
        TLabor::freigeben();
        LaborTest::TearDown();
    }
    // Saves a picture of the window only when the environment variable names a folder; otherwise
    // it returns at once, so normal runs write no pictures. Pending events are processed before
    // the grab so that outstanding layout and paint work is in the picture.
    static void bild(QWidget* w, const QString& name) {
        const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
        if (ordner.isEmpty()) return;
        QCoreApplication::processEvents();
        w->grab().save(ordner + u'/' + name + QStringLiteral(".png"));
    }
    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

}  // namespace

// Follows two records through one entry window. The window shows entries 1 to 50 in the same
// fields, and the record holds them at indexes 0 to 49, so entry 50 is checked at
// laborbezeichnung[49]. The second save proves that nothing typed for the first leaks into it,
// apart from the visit id.
TEST_F(LaborFensterTest, EntryPagesFiftyEntriesCutsFieldsAndStoresTheRemark) {
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    EXPECT_EQ(e->windowTitle(), "Laborwerte erfassen für Anna Muster");
    EXPECT_EQ(e->Label6->text(), "0");
    EXPECT_EQ(e->Edit[3]->text(), "Anna");
    EXPECT_EQ(e->GroupBox1->title(), "Fachrichtung");

    // The typing limits of the fields: the label takes 20 characters.
    tippen(e->Edit[5], QString(21, u'a'));
    // Of 21 typed characters the last is refused with a message, and the first 20 stay in the
    // field.
    EXPECT_EQ(e->Edit[5]->text(), QString(20, u'a'));
    EXPECT_EQ(meldungen.letzter(), "\n  Es sind nur 20 Zeichen möglich.  \n");
    e->Edit[5]->clear();
    e->ButtonZurueck->click();  // "<" on entry 1 does nothing
    EXPECT_EQ(e->Label13->text(), "1");
    e->Edit[5]->setText(QStringLiteral("Cholesterin"));
    // Text set by the program meets the same limit of 20: the cut falls inside "weniger" and
    // leaves its "w". The cut text is also what the record must hold later.
    e->Edit[6]->setText(QStringLiteral("bis 200 mg/dl oder weniger"));  // 26 characters
    EXPECT_EQ(e->Edit[6]->text(), "bis 200 mg/dl oder w");
    e->Edit[7]->setText(QStringLiteral("198"));
    // Jumping from entry 1 to entry 50 has to keep the typed texts of entry 1 and show the empty
    // fields of entry 50. The way back with ButtonErster proves that they were kept.
    e->ButtonLetzter->click();
    EXPECT_EQ(e->Label13->text(), "50");
    EXPECT_TRUE(e->Edit[5]->text().isEmpty());
    e->ButtonVor->click();  // ">" on entry 50 keeps it and shows the label list
    EXPECT_EQ(e->Label13->text(), "50");
    EXPECT_EQ(e->gezeigte_liste(), 5);
    e->Edit[5]->setText(QStringLiteral("Glukose"));
    e->ButtonErster->click();
    EXPECT_EQ(e->Edit[5]->text(), "Cholesterin");
    // The third header text, the patient, is empty here. The saved record still names Anna, so an
    // empty patient in the header does not wipe the one already in the field.
    e->kopf_uebernehmen({"Innere", "Dr. Berg", "", "Kontrolle", "05.01.2024", 17});
    // 6000 characters are more than the remark can store: 5000 characters and a closing zero byte,
    // 5001 bytes in all.
    e->Memo1->setPlainText(QString(6000, u'x'));

    e->Button1Click();
    ASSERT_EQ(alle().size(), 1u);
    const TLabor_satz s = alle()[0];
    EXPECT_EQ(s.laborbezeichnung[0].get(), "Cholesterin");
    EXPECT_EQ(s.referenzwert[0].get(), "bis 200 mg/dl oder w");
    EXPECT_EQ(s.laborbezeichnung[49].get(), "Glukose");
    EXPECT_EQ(s.arzt.get(), "Dr. Berg");
    EXPECT_EQ(s.patient.get(), "Anna");
    EXPECT_EQ(s.kennung, 17);
    // Compares the whole buffer by length instead of as a C string, so that the zero at index 5000
    // is checked too. A remark filling all 5001 bytes would have no end mark.
    EXPECT_EQ(QByteArray(s.bemerkung, 5001), QByteArray(5000, 'x') + QByteArray(1, '\0'));

    // The window stays, emptied; its close request is refused until "Beenden".
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->Edit[3]->text().isEmpty());
    e->close();
    EXPECT_TRUE(e->isVisible());

    // A second save holds only what was typed after the first; an empty remark is zeros.
    e->Edit[5]->setText(QStringLiteral("HbA1c"));
    e->CheckBox1->setChecked(true);
    e->Button1Click();
    EXPECT_FALSE(e->isVisible());  // the check box closes it after the save
    ASSERT_EQ(alle().size(), 2u);
    const TLabor_satz z = alle()[1];
    EXPECT_TRUE(z.patient.get().isEmpty());
    EXPECT_EQ(z.kennung, 17);  // the id of the visit stays for its next record
    EXPECT_EQ(z.laborbezeichnung[0].get(), "HbA1c");
    // Entry 50 held "Glukose" in the first record. Empty here, it shows that the save cleared all
    // the entries the window keeps and not just the visible fields.
    EXPECT_TRUE(z.laborbezeichnung[49].get().isEmpty());
    // The buffer is zero to its last byte, so none of the 5000 "x" of the first remark remains
    // behind an early end mark.
    EXPECT_EQ(QByteArray(z.bemerkung, 5001), QByteArray(5001, '\0'));
}

// A failed save must not cost the user the typed text: the label stays in its field, a message
// appears and the counter of stored entries does not rise.
TEST_F(LaborFensterTest, EntryKeepsTheFieldsWhenTheStoreFails) {
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    // A folder in the place of the file: it can be neither created nor written.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Buch.lab")));
    e->Edit[5]->setText(QStringLiteral("Cholesterin"));
    e->Button1Click();
    EXPECT_EQ(e->Edit[5]->text(), "Cholesterin");
    EXPECT_FALSE(meldungen.gezeigt.empty());
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 0);
}

// Runs the same wrong dates through both windows. One date has a day that February lacks, the
// other a year left blank in the mask. Nothing may be written, so the file is compared byte for
// byte with its state before the attempts.
TEST_F(LaborFensterTest, EntryAndEditorRefuseAnImpossibleDate) {
    auto a = lab("01.01.2024", {{"Chol", "", "200", ""}}, "A");
    schreiben({a.get()});
    const QByteArray vorher = datei_lesen("Buch.lab");
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    TLab_aend* w = TLab_aend::instanz();
    labor_satz_nr = 1;
    w->vorbereiten();
    for (const char* falsch : {"31.02.2024", "12.03.    "}) {
        SCOPED_TRACE(falsch);
        // The messages are emptied for each date, because the check below expects exactly two: one
        // from the entry window and one from the editor.
        meldungen.gezeigt.clear();
        e->Edit[5]->setText(QStringLiteral("Cholesterin"));
        e->DateEdit1->setText(QString::fromLatin1(falsch));
        e->Button1Click();
        w->DateEdit1->setText(QString::fromLatin1(falsch));
        w->Button1Click();
        EXPECT_EQ(meldungen.texte(), QStringList(2, labor_text::kFalschesDatum));
        EXPECT_EQ(e->Edit[5]->text(), "Cholesterin");
        EXPECT_EQ(datei_lesen("Buch.lab"), vorher);
    }
}

// A date typed short, key by key, left with Tab and saved by a click, in the entry and in the
// editor: the record holds the full date the field shows.
TEST_F(LaborFensterTest, EntryAndEditorStoreADateTypedShortInFull) {
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    feld_tippen(e->Edit[5], QStringLiteral("Cholesterin"));
    feld_tippen(e->DateEdit1, QStringLiteral("1.1.26"));
    EXPECT_EQ(e->DateEdit1->displayText(), "01.01.2026");
    // A real mouse click is used instead of calling Button1Click(), so the save comes through the
    // button as it does for a user.
    QTest::mouseClick(e->Button1, Qt::LeftButton);
    ASSERT_EQ(alle().size(), 1u);
    EXPECT_EQ(alle()[0].datum.get(), "01.01.2026");
    e->hide();

    TLab_aend* w = TLab_aend::instanz();
    labor_satz_nr = 1;
    w->vorbereiten();
    feld_tippen(w->DateEdit1, QStringLiteral("28.12.26"));
    EXPECT_EQ(w->DateEdit1->displayText(), "28.12.2026");
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    // Still one record: the editor has changed the stored one in place and added no second.
    ASSERT_EQ(alle().size(), 1u);
    EXPECT_EQ(alle()[0].datum.get(), "28.12.2026");
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// The records lie in date order A, B, C, and each doctor's name tells which record is shown or
// where it lies in the file. The test moves through them, tries an invalid id and then changes a
// date so that the order must change.
TEST_F(LaborFensterTest, EditorNavigatesChangesAndRefusesANonNumericId) {
    auto a = lab("01.01.2024", {{"Chol", "", "200", ""}}, "A"), b = lab("03.01.2024", {{"Chol", "", "210", ""}}, "B"),
         c = lab("05.01.2024", {{"Chol", "", "190", ""}}, "C");
    schreiben({a.get(), b.get(), c.get()});
    TLab_aend* e = TLab_aend::instanz();
    labor_satz_nr = 1;
    e->vorbereiten();
    EXPECT_EQ(e->Label16->text(), "1");
    EXPECT_EQ(e->Label17->text(), "3");
    // Packs the enabled state of the four navigation buttons into one string of zeros and ones, in
    // the order Button10 to Button13. On the first of three records this gives "0011": the two
    // backward buttons are off, the two forward ones on.
    const auto nav = [e] {
        return QString("%1%2%3%4")
            .arg(e->Button10->isEnabled())
            .arg(e->Button11->isEnabled())
            .arg(e->Button12->isEnabled())
            .arg(e->Button13->isEnabled());
    };
    EXPECT_EQ(nav(), "0011");
    e->Button13->click();
    EXPECT_EQ(e->Edit[2]->text(), "C");
    EXPECT_EQ(nav(), "1100");
    // One step back from record 3 leads to record 2, which has neighbours on both sides, so all
    // four buttons are on.
    e->Button11->click();
    EXPECT_EQ(nav(), "1111");

    // The id is read-only until Alt+F9; a non-number is refused and nothing is written.
    EXPECT_TRUE(e->Edit9->isReadOnly());
    // The key event is sent to the window itself and not to a field, so the shortcut is tested
    // without depending on the focus.
    QKeyEvent alt_f9(QEvent::KeyPress, Qt::Key_F9, Qt::AltModifier);
    QApplication::sendEvent(e, &alt_f9);
    EXPECT_FALSE(e->Edit9->isReadOnly());
    EXPECT_EQ(meldungen.letzter(), labor_text::kKennungFrei);
    e->Edit9->setText(QStringLiteral("zwölf"));
    // Taken after the id was typed and just before the save, so that any write by the refused save
    // would show in the comparison.
    const QByteArray vorher = datei_lesen("Buch.lab");
    e->Button1Click();
    EXPECT_EQ(meldungen.letzter(), labor_text::kKennungKeineZahl);
    EXPECT_EQ(datei_lesen("Buch.lab"), vorher);

    // The oldest record gets the newest date: it moves to the end, the count stays.
    e->Button10->click();
    // Showing another record locks the id again. The release by Alt+F9 holds only for the record
    // it was given on.
    EXPECT_TRUE(e->Edit9->isReadOnly());
    // The new date lies after 05.01.2024, the date of C, so A must move from place 1 to place 3
    // and the doctors read B, C, A.
    e->DateEdit1->setText(QStringLiteral("09.01.2024"));
    e->Memo1->setPlainText(QStringLiteral("nüchtern\nmorgens"));
    e->Button1Click();
    EXPECT_EQ(aerzte(), (QStringList{"B", "C", "A"}));
    // The file holds one byte per character, with "ü" as FC, and a line break as CR LF, while the
    // window works with a single line feed. The literal is split after \xFC because the "c" that
    // follows is itself a hex digit and would be taken into the escape.
    EXPECT_EQ(QByteArray(alle()[2].bemerkung), QByteArray("n\xFC"
                                                          "chtern\r\nmorgens"));
    // The changed record now lies third and must be addressed there. Reading it back has to turn
    // CR LF into the single line feed again.
    labor_satz_nr = 3;
    e->vorbereiten();
    EXPECT_EQ(e->Memo1->toPlainText(), "nüchtern\nmorgens");
}

TEST_F(LaborFensterTest, EditorEmptyingTheLastEntryUnlinksAndDeleteAsksFirst) {
    // B has id 6 but no entries. A has a single entry, so that emptying it below leaves a record
    // without any.
    auto a = lab("01.01.2024", {{"Chol", "", "200", ""}}, "A", 5), b = lab("03.01.2024", {}, "B", 6);
    schreiben({a.get(), b.get()});
    TLab_aend* e = TLab_aend::instanz();
    labor_satz_nr = 2;
    e->vorbereiten();
    // A record without any entry is announced and shown unlinked.
    EXPECT_EQ(meldungen.letzter(), labor_text::kKeinEintragMehr);
    EXPECT_EQ(e->Edit9->text(), "0");

    // Queues "no" for the delete question of the next Button2Click(). The file must then stay as
    // it is, although the observers are still told once.
    meldungen.antworten = {Antwort::Nein};
    const QByteArray vorher = datei_lesen("Buch.lab");
    // The observer stays registered for the rest of the program: it owns its counter.
    auto beobachtet = std::make_shared<int>(0);
    labor_beobachter_hinzufuegen([beobachtet] { ++*beobachtet; });
    e->Button2Click();
    EXPECT_EQ(datei_lesen("Buch.lab"), vorher);
    EXPECT_EQ(*beobachtet, 1);  // the visit editor recolours its button all the same

    labor_satz_nr = 1;
    e->vorbereiten();
    e->show();
    // Empties the entry shown, which is the only one of A. The record stays in the file, but its
    // id goes from 5 to 0, so no visit is linked with it any more, and the editor closes with its
    // own message for this case.
    e->SpeedButton1Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(alle()[0].kennung, 0);
    EXPECT_TRUE(alle()[0].laborbezeichnung[0].get().isEmpty());
    EXPECT_EQ(meldungen.letzter(), labor_text::kKeinEintragMehrGeleert);

    meldungen.antworten = {Antwort::Ja};
    labor_satz_nr = 1;
    e->vorbereiten();
    e->Button2Click();
    EXPECT_EQ(aerzte(), QStringList{"B"});
}

// The texts of a lab record hold "#", a quote and a line break: the list's and the series'
// exports keep each in its cell.
TEST_F(LaborFensterTest, ExportsKeepTextsWithHashQuoteAndLineBreakInTheirCells) {
    ASSERT_TRUE(stamm_anlegen());
    auto a = lab("05.01.2024", {{"Chol", csv_schwer("<200"), "198", csv_schwer("mg")}}, csv_schwer("Dr. B"), 3);
    csv_schwer_setzen(a->patient, a->fachrichtung, a->diagnose);
    schreiben({a.get()});
    befehle_labor_einrichten();
    Laborwerteanzeigen2Click();
    Tlab_anz* l = Tlab_anz::instanz();
    // The name is chosen without an extension; the export adds ".csv", as the file read below
    // shows.
    dialoge.dateien = {ordner.filePath("liste")};
    l->Button4Click();
    QList<QStringList> saetze = csv_datei_lesen(ordner.filePath("liste.csv"));
    // Two records, the caption line and one data line: the line breaks inside the cells must not
    // be counted as line ends. A simple split at "\n" would find more, so the helper has to read
    // quoted cells.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 6);
    EXPECT_EQ(saetze[1], (QStringList{a->patient.get(), a->fachrichtung.get(), a->arzt.get(), a->diagnose.get(),
                                      "05.01.2024", "3"}));
    l->close();

    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->oeffnen(6));
    p->ListBox1->setCurrentRow(0);
    p->Button1Click();
    TLaborwerte* w = nullptr;
    // The picker opens the series window itself and hands back no pointer, so the test looks for
    // the visible TLaborwerte among the top-level windows. The visibility check keeps hidden ones
    // from being taken.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TLaborwerte*>(t); x && x->isVisible()) w = x;
    ASSERT_NE(w, nullptr);
    dialoge.dateien = {ordner.filePath("reihe")};
    w->Button4Click();
    saetze = csv_datei_lesen(ordner.filePath("reihe.csv"));
    ASSERT_EQ(saetze.size(), 2);
    EXPECT_EQ(saetze[1].mid(0, 3), (QStringList{"1", "05.01.2024", "Chol"}));
    EXPECT_TRUE(saetze[1].contains(a->arzt.get()));
    EXPECT_TRUE(saetze[1].contains(a->referenzwert[0].get()));
    w->Button2Click();
}

// The file order is Zora, Anna, which is also the order newest first. Sorting by patient turns it
// round, so a mix-up between the row in the grid and the record in the file would show at once. In
// zelle() the column comes first, then the row, and row 0 holds the captions.
TEST_F(LaborFensterTest, ListShowsEveryRecordItsDetailAndExportsColumnsOneToSix) {
    auto a = lab("05.01.2024", {{"Chol", "<200", "198", "mg/dl"}}, "Dr. Berg", 3);
    a->patient.set(QStringLiteral("Zora"));
    auto b = lab("03.01.2024", {{"HbA1c", "", "5.4", "%"}}, "Dr. Amsel");
    b->patient.set(QStringLiteral("Anna"));
    bemerkung_setzen(*b, QStringLiteral("Kontrolle"));
    schreiben({a.get(), b.get()});
    befehle_labor_einrichten();
    Laborwerteanzeigen2Click();
    Tlab_anz* l = Tlab_anz::instanz();
    ASSERT_TRUE(l->isVisible());
    // Three rows for two records, because the caption row is counted.
    EXPECT_EQ(l->FilterGrid1->zeilen_anzahl(), 3);
    // Newest first; the picked row's detail below.
    EXPECT_EQ(l->FilterGrid1->zelle(0, 1).trimmed(), "1");
    EXPECT_EQ(labor_satz_nr, 1);
    EXPECT_EQ(l->FilterGrid2->zelle(1, 1), "Chol");
    // The third column joins value and unit with a space: "198" and "mg/dl" become one text.
    EXPECT_EQ(l->FilterGrid2->zelle(1, 3), "198 mg/dl");
    EXPECT_EQ(l->FilterGrid2->zelle(0, 1), "Bezeichnung");
    bild(l, QStringLiteral("laborliste"));

    // Sorting by "Patient" reorders the rows; the detail and the picked record stay.
    l->FilterGrid1->sortier_spalten_setzen(QStringLiteral("Patient"));
    l->FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    l->FilterGrid1->sortieren();
    EXPECT_EQ(l->FilterGrid1->zelle(0, 1).trimmed(), "2");
    EXPECT_EQ(labor_satz_nr, 1);
    EXPECT_EQ(l->FilterGrid2->zelle(1, 1), "Chol");
    // Row 1 after sorting is Anna, the second record of the file. The click must therefore set
    // labor_satz_nr to 2 by the record's number and not to 1 by its row.
    l->FilterGrid1->zeile_waehlen(1);
    l->FilterGrid1Click();
    EXPECT_EQ(labor_satz_nr, 2);
    EXPECT_EQ(l->Memo1->toPlainText(), "Kontrolle");

    dialoge.dateien = {ordner.filePath("export")};
    l->Button4Click();
    // The export follows the order on the screen, so Anna comes before Zora although she lies
    // second in the file. The number column 0 is left out, each field is closed by "#", even an
    // empty one, and lines end in CR LF.
    EXPECT_EQ(datei_lesen("export.csv"), QByteArray("Patient#Fachrichtung#Arzt#Beschwerden#Datum#Kennnummer#\r\n"
                                                    "Anna##Dr. Amsel##03.01.2024#0#\r\n"
                                                    "Zora##Dr. Berg##05.01.2024#3#\r\n"));
    EXPECT_EQ(meldungen.letzter(), kExportiert);

    // "Bearbeiten >>" opens the editor on the picked record.
    int geoeffnet = 0;
    // The driver stands in for running the dialog. It inspects the editor and returns at once, so
    // no event loop waits for a user.
    modal_treiber_setzen([&](QDialog* d) {
        auto* e = qobject_cast<TLab_aend*>(d);
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_EQ(e->Edit[2]->text(), "Dr. Amsel");
        }
        ++geoeffnet;
        return 0;
    });
    l->Button1Click();
    EXPECT_EQ(geoeffnet, 1);
}

// Without any lab record both ways in give their own message and leave their window closed, and
// the count of open windows stays at 0.
TEST_F(LaborFensterTest, ListAndPickerWithoutLabValuesSayTheirMessage) {
    befehle_labor_einrichten();
    Laborwerteanzeigen2Click();
    EXPECT_EQ(meldungen.letzter(), labor_text::kKeineLaborwerte);
    EXPECT_FALSE(Tlab_anz::instanz()->isVisible());
    EXPECT_FALSE(TLabor::instanz()->oeffnen(6));
    EXPECT_EQ(meldungen.letzter(), labor_text::kKeineBezeichnung);
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(LaborFensterTest, PickerOpensTheSeriesWithItsChartAndTheSwitchIsStored) {
    ASSERT_TRUE(stamm_anlegen());
    // One record carries the same label twice with different units, the second record once, and
    // the third spells it in lower case. The picker merges the spellings into one label, but the
    // series takes the chosen spelling alone: two rows from a and one from b, none from c.
    auto a = lab("05.01.2024", {{"Cholesterin", "<200", "198", "mg/dl"}, {"Cholesterin", "", "5.4", "mmol/l"}});
    auto b = lab("03.02.2024", {{"Cholesterin", "<200", "< 5", "mg/dl"}}, "Dr. Berg");
    auto c = lab("01.03.2024", {{"cholesterin", "", "1", ""}});
    schreiben({a.get(), b.get(), c.get()});
    stamm_satz.diagramm_labor = 1;
    stamm_satz.diagramm_typ = 2;
    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->oeffnen(6));
    EXPECT_EQ(p->ListBox1->count(), 1);  // one label for both spellings
    bild(p, QStringLiteral("laborauswahl"));

    // "Weiter >>" without a mark.
    p->Button1Click();
    // Nothing is selected yet, so the picker refuses to go on. The later part opens it again and
    // selects row 0 before clicking.
    EXPECT_EQ(meldungen.letzter(), labor_text::kEintragMarkieren);

    ASSERT_TRUE(p->oeffnen(6));
    p->ListBox1->setCurrentRow(0);
    EXPECT_EQ(gewaehlte_bezeichnung, "Cholesterin");
    EXPECT_TRUE(p->Button1->isEnabled());
    p->Button1Click();
    TLaborwerte* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TLaborwerte*>(t); x && x->isVisible()) w = x;
    ASSERT_NE(w, nullptr);
    // Four rows are the captions plus three values.
    EXPECT_EQ(w->FilterGrid1->zeilen_anzahl(), 4);                   // the exact label only
    EXPECT_EQ(w->FilterGrid1->zelle(1, 1).trimmed(), "03.02.2024");  // newest first
    EXPECT_EQ(w->FilterGrid1->zelle(3, 1).trimmed(), "< 5 mg/dl");
    EXPECT_EQ(w->FilterGrid1->titel(5), "Arzt");  // the doctor field's label, its name while none is set
    const Diagramm& d = w->diagramm();
    EXPECT_EQ(d.titel, "Cholesterin.");
    ASSERT_EQ(d.reihen.size(), 1u);
    // With diagramm_typ 2 the series is drawn as a line; the period fill draws bars with the same
    // setting. The chart holds two points for the three rows of the grid, so rows and points must
    // not be taken as equal in number.
    EXPECT_EQ(d.reihen[0].art, DiagrammArt::Linie);
    EXPECT_EQ(d.reihen[0].punkte.size(), 2u);
    EXPECT_TRUE(w->Chart1->isVisible());
    EXPECT_EQ(datensatz_nr, 2);
    EXPECT_TRUE(w->Button1->isEnabled());
    bild(w, QStringLiteral("laborwerte_reihe"));

    // The switch is stored in the master data and holds for the next opening.
    w->CheckBox1->setChecked(false);
    EXPECT_FALSE(w->Chart1->isVisible());
    EXPECT_EQ(w->CheckBox1->text(), "Diagramm einschalten");
    // A wrong value is put into memory first, so that the 0 seen after stamm_lesen() can only come
    // from the file and not from what the check box left behind.
    stamm_satz.diagramm_labor = 7;
    ASSERT_TRUE(stamm_lesen());
    EXPECT_EQ(stamm_satz.diagramm_labor, 0);

    // A name that already ends in ".csv" is used as it is, without a second extension.
    dialoge.dateien = {ordner.filePath("reihe.csv")};
    w->Button4Click();
    const QList<QByteArray> zeilen = datei_lesen("reihe.csv").split('\n');
    // Each field is closed by "#", so nine of them mean nine columns. The first data line begins
    // with 2, the number of the newest record in the file.
    EXPECT_EQ(zeilen[0].count('#'), 9);
    EXPECT_TRUE(zeilen[1].startsWith("2#03.02.2024#Cholesterin#< 5 mg/dl#<200#Dr. Berg#"));
    w->Button2Click();
}

// Both dates lie in a January, but only the one of 2023 matches month 01 and year 2023 together.
// The search fields are globals and must be set before daten_suchen().
TEST_F(LaborFensterTest, PeriodFillTakesTheRecordsOfThePeriodAsBars) {
    auto a = lab("31.01.2023", {{"Chol", "", "5.4", "mmol/l"}}), b = lab("15.01.2024", {{"Chol", "", "6", ""}});
    schreiben({a.get(), b.get()});
    gewaehlte_bezeichnung = QStringLiteral("Chol");
    stamm_satz.diagramm_typ = 2;
    such_modus = 2;
    such_monat = QStringLiteral("01");
    such_jahr = 2023;
    auto* w = laborwerte_neu();
    w->CheckBox_lesen();
    ASSERT_TRUE(w->daten_suchen());
    EXPECT_EQ(treffer_anzahl, 1);
    EXPECT_EQ(w->FilterGrid1->titel(2), "Laborbezeichnung");
    // The stored "5.4" is shown with a decimal comma in the period fill.
    EXPECT_EQ(w->FilterGrid1->zelle(3, 1).trimmed(), "5,4 mmol/l");
    EXPECT_EQ(w->diagramm().reihen[0].art, DiagrammArt::Balken);
    such_jahr = 2022;
    // No record lies in January 2022, so the search returns false and gives the message for an
    // empty period.
    EXPECT_FALSE(w->daten_suchen());
    EXPECT_EQ(meldungen.letzter(), labor_text::kZeitraumLeer);
    // laborwerte_neu() gives a new window that was never shown here, so the test deletes it
    // itself.
    delete w;
}

TEST_F(LaborFensterTest, SeriesCaptionsAreTheVisitLabelsOverTheirOwnFieldsThePeriodFillsAreFixed) {
    // The labels are global and overwritten for each case, so the whole record is kept here and
    // put back at the end for the tests that follow.
    const TDaten_menue_satz labels_vorher = daten_menue_satz;
    auto a = lab("05.01.2024", {{"HbA1c", "<6,5", "5.9", "%"}}, "Dr. Schön");
    a->fachrichtung.set(QStringLiteral("Innere Medizin"));
    a->diagnose.set(QStringLiteral("Check-up"));
    schreiben({a.get()});
    gewaehlte_bezeichnung = QStringLiteral("HbA1c");
    such_modus = 3;
    such_jahr = 2024;
    // The labels lie in a different order than the columns: column 5 takes slot 2, column 6 slot 1
    // and column 7 slot 3. Slot 0 is used by none of them, so the "Null" put there would reveal an
    // index that is off by one.
    struct Fall {
        const char* name;
        bool zeitraum;
        const char* slot0;  // the labels record's slot in front of the visit fields' labels
        const char* fachrichtung;
        QStringList erwartet;  // captions of columns 5, 6, 7
    };
    const std::vector<Fall> faelle = {
        {"series: the labels as set up", false, "", "Ärztliche Fachrichtung",
         {"Behandelnder Arzt", "Ärztliche Fachrichtung", "Beschwerden/Anlass"}},
        {"series: a label left blank reads as its field's name, the slot before stays unused", false, "Null", " ",
         {"Behandelnder Arzt", "Fachrichtung", "Beschwerden/Anlass"}},
        {"period: fixed captions whatever the labels", true, "Null", "Ärztliche Fachrichtung",
         {"Arzt", "Fachrichtung", "Diagnose"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears the record completely, so that no label of the case before shows through.
        std::memset(&daten_menue_satz, 0, sizeof daten_menue_satz);
        daten_menue_satz.beschriftung[0].set(QString::fromUtf8(f.slot0));
        daten_menue_satz.beschriftung[1].set(QString::fromUtf8(f.fachrichtung));
        daten_menue_satz.beschriftung[2].set(QStringLiteral("Behandelnder Arzt"));
        daten_menue_satz.beschriftung[3].set(QStringLiteral("Beschwerden/Anlass"));
        daten_menue_satz.beschriftung[4].set(QStringLiteral("Was wurde gemacht ?"));
        auto* w = laborwerte_neu();
        // Two fills of the same grid: daten_suchen() for the period with fixed captions,
        // daten_ansehen() for the series with the captions of the visit labels.
        ASSERT_TRUE(f.zeitraum ? w->daten_suchen() : w->daten_ansehen());
        const TFilterGrid* g = w->FilterGrid1;
        EXPECT_EQ((QStringList{g->titel(5), g->titel(6), g->titel(7)}), f.erwartet);
        // Each caption stands over its own field.
        EXPECT_EQ(g->zelle(5, 1).trimmed(), "Dr. Schön");
        EXPECT_EQ(g->zelle(6, 1).trimmed(), "Innere Medizin");
        EXPECT_EQ(g->zelle(7, 1).trimmed(), "Check-up");
        delete w;
    }
    daten_menue_satz = labels_vorher;
}

namespace {
// Mouse events straight to the remark's viewport at the caret place of text position `pos`;
// the event loop runs after each release, as it does between a user's clicks.
struct MemoMaus {
    QPlainTextEdit* m;
    // A cursor of its own on the same document finds the place, so looking it up does not move the
    // memo's caret. cursorRect() is in viewport coordinates, which is where the events are sent.
    QPoint punkt(int pos) const {
        QTextCursor c(m->document());
        c.setPosition(pos);
        return m->cursorRect(c).center();
    }
    void senden(QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gehalten) const {
        QMouseEvent e(typ, QPointF(p), QPointF(m->viewport()->mapToGlobal(p)), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(m->viewport(), &e);
        if (typ == QEvent::MouseButtonRelease) QCoreApplication::processEvents();
    }
    // The second button argument is the set still held down after the event: the button itself on
    // the press, none on the release.
    void klick(int pos, Qt::MouseButton knopf = Qt::LeftButton) const {
        senden(QEvent::MouseButtonPress, punkt(pos), knopf, knopf);
        senden(QEvent::MouseButtonRelease, punkt(pos), knopf, Qt::NoButton);
    }
};
}  // namespace

// Each case sets the remark, makes one gesture and compares the whole text. The limit is counted
// in stored bytes, where a line break takes two, so a break fits only if two bytes are left of the
// 5000.
TEST_F(LaborFensterTest, AClickIntoTheRemarkInsertsALineBreakAtTheCaretWhileTheRecordHoldsIt) {
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    const MemoMaus maus{e->Memo1};
    enum class Geste { Klick, RechterKlick, Doppelklick, Ziehen };
    struct Fall {
        const char* name;
        QString vorher;
        Geste geste;
        int pos;
        QString erwartet;
    };
    // 4998 plus 2 for the new break is exactly 5000 and fits. With one more "x" it would be 5001,
    // and the click inserts nothing.
    const QString fast_voll = QString(4998, u'x');                       // stored: 4998 of 5000
    // In the memo this is 3332 characters, but each "a" with its break is stored as three bytes:
    // 1666 times 3 is 4998. Counting the characters on the screen would wrongly leave plenty of
    // room.
    const QString mit_umbruechen = QStringLiteral("a\n").repeated(1666);  // 4998 characters stored
    const std::vector<Fall> faelle = {
        {"empty remark", {}, Geste::Klick, 0, QStringLiteral("\n")},
        {"at the caret, not at the end", QStringLiteral("nüchtern"), Geste::Klick, 3, QStringLiteral("nüc\nhtern")},
        {"the right button inserts nothing", QStringLiteral("nüchtern"), Geste::RechterKlick, 3,
         QStringLiteral("nüchtern")},
        {"a double-click inserts once", {}, Geste::Doppelklick, 0, QStringLiteral("\n")},
        {"a dragged selection is not replaced", QStringLiteral("nüchtern"), Geste::Ziehen, 0,
         QStringLiteral("nüchtern")},
        {"the break still fits exactly", fast_voll, Geste::Klick, 0, u'\n' + fast_voll},
        {"one more character: no break", fast_voll + u'x', Geste::Klick, 0, fast_voll + u'x'},
        {"stored line breaks count twice", mit_umbruechen, Geste::Klick, 0, u'\n' + mit_umbruechen},
        {"stored line breaks count twice, one more", mit_umbruechen + u'x', Geste::Klick, 0, mit_umbruechen + u'x'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        e->Memo1->setPlainText(f.vorher);
        e->EditClick(1);
        switch (f.geste) {
            case Geste::Klick: maus.klick(f.pos); break;
            case Geste::RechterKlick: maus.klick(f.pos, Qt::RightButton); break;
            case Geste::Doppelklick:
                maus.klick(f.pos);
                // Qt reports a double-click as press, release, double-click, release. The first
                // pair has already inserted the break, so the second one must not add another.
                maus.senden(QEvent::MouseButtonDblClick, maus.punkt(f.pos), Qt::LeftButton, Qt::LeftButton);
                maus.senden(QEvent::MouseButtonRelease, maus.punkt(f.pos), Qt::LeftButton, Qt::NoButton);
                break;
            case Geste::Ziehen:
                maus.senden(QEvent::MouseButtonPress, maus.punkt(f.pos), Qt::LeftButton, Qt::LeftButton);
                // During a move no button changes, so the event names none but lists the left one
                // as held. Four characters are selected this way, and the release must leave them
                // in place.
                maus.senden(QEvent::MouseMove, maus.punkt(f.pos + 4), Qt::NoButton, Qt::LeftButton);
                maus.senden(QEvent::MouseButtonRelease, maus.punkt(f.pos + 4), Qt::LeftButton, Qt::NoButton);
                break;
        }
        EXPECT_EQ(e->Memo1->toPlainText(), f.erwartet);
        // Holds for each gesture, also for those that insert nothing.
        EXPECT_TRUE(e->bemerkung_offen());
    }

    // Stored as CR LF, and a break that just fits leaves the remark's end in the record.
    e->Memo1->setPlainText(QStringLiteral("x").repeated(4997) + u'!');
    maus.klick(0);
    e->Button1Click();
    ASSERT_EQ(alle().size(), 1u);
    EXPECT_EQ(QByteArray(alle()[0].bemerkung, 5001), "\r\n" + QByteArray(4997, 'x') + "!" + QByteArray(1, '\0'));

    // The record editor's remark does the same.
    TLab_aend* b = TLab_aend::instanz();
    labor_satz_nr = 1;
    b->vorbereiten();
    b->show();
    b->Memo1->setPlainText(QStringLiteral("Kontrolle"));
    // Position 9 is behind the last letter of "Kontrolle", so the break lands at the end.
    MemoMaus{b->Memo1}.klick(9);
    EXPECT_EQ(b->Memo1->toPlainText(), "Kontrolle\n");
    // Set before close(), so that the window lets this close request through.
    schliessen_ok = 1;
    b->close();
}

// Checks no values. It walks through opening, filling and closing both windows, and leaves
// pictures when a folder for them is set.
TEST_F(LaborFensterTest, ScreenshotOfTheEntry) {
    auto a = lab("05.01.2024", {{"Cholesterin", "< 200", "198", "mg/dl"}}, "Dr. Berg");
    schreiben({a.get()});
    TLab_erf* e = TLab_erf::instanz();
    e->oeffnen();
    e->kopf_uebernehmen({"Innere Medizin", "Dr. Berg", "", "Kontrolle", "05.01.2024", 12});
    e->Edit[5]->setText(QStringLiteral("Cholesterin"));
    e->Edit[6]->setText(QStringLiteral("< 200"));
    e->Edit[7]->setText(QStringLiteral("198"));
    e->Edit[8]->setText(QStringLiteral("mg/dl"));
    e->Edit[5]->setFocus();
    // Lets the focus change and the new texts take effect before the picture is taken.
    QCoreApplication::processEvents();
    bild(e, QStringLiteral("laborwerte_erfassen"));
    schliessen_ok = 1;
    e->close();
    TLab_aend* b = TLab_aend::instanz();
    labor_satz_nr = 1;
    b->vorbereiten();
    b->show();
    bild(b, QStringLiteral("laborwerte_aendern"));
    schliessen_ok = 1;
    b->close();
    SUCCEED();
}

TEST_F(LaborFensterTest, VisitWindowsOpenTheEntryWithTheirHeaderOrTheEditorOnTheLinkedRecord) {
    auto a = lab("01.01.2024", {{"Chol", "", "200", ""}}, "A", 0),
         b = lab("03.01.2024", {{"Chol", "", "1", ""}}, "B", 42);
    schreiben({a.get(), b.get()});
    befehle_labor_einrichten();
    ASSERT_TRUE(besuch_labor_verfuegbar());

    // The header's texts go to the entry fields in the order speciality, doctor, patient,
    // complaint and date, and its last value, the visit's id 7, to Label6.
    besuch_labor_haken().erfassen({"Innere", "Dr. Berg", "", "Husten", "05.01.2024", 7}, false, false);
    TLab_erf* e = TLab_erf::instanz();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->Edit[1]->text(), "Innere");
    EXPECT_EQ(e->Edit[4]->text(), "Husten");
    EXPECT_EQ(e->DateEdit1->text(), "05.01.2024");
    EXPECT_EQ(e->Label6->text(), "7");
    EXPECT_EQ(aufruf_aus_editor, 1);
    // Opened from a visit its close request waits for its own buttons.
    e->close();
    EXPECT_TRUE(e->isVisible());
    e->Button2Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(fenster_offen, 1);

    // The stay entry fills only empty fields and then goes to the label.
    e->oeffnen();
    e->Edit[2]->setText(QStringLiteral("schon da"));
    besuch_labor_haken().erfassen({"Klinik", "Dr. Neu", "Anna", "Bruch", "02.02.2024", 8}, true, true);
    EXPECT_EQ(e->Edit[2]->text(), "Dr. Neu");  // the entry was opened afresh, so it was empty
    EXPECT_EQ(e->gezeigte_liste(), 5);

    // No record carries the id 99, so the hook returns false. The id 42 belongs to the second
    // record, which is why labor_satz_nr is 2 afterwards.
    EXPECT_FALSE(besuch_labor_haken().aendern(99, QString()));
    ASSERT_TRUE(besuch_labor_haken().aendern(42, QString()));
    TLab_aend* x = TLab_aend::instanz();
    EXPECT_TRUE(x->isVisible());
    EXPECT_EQ(labor_satz_nr, 2);
    EXPECT_EQ(x->Edit[2]->text(), "B");
    EXPECT_EQ(x->Edit9->text(), "42");
    schliessen_ok = 1;
    x->close();
}

// "Laborwerte" of the modal record editor: the lab entry (no linked record) or the lab editor
// (a linked one) becomes one of the editor's windows, in front of it, and takes the keys the
// user types while the editor stays open; closed, it stands on its own again.
TEST_F(LaborFensterTest, FromTheModalRecordEditorTheLabFormStandsInFrontAndTakesKeys) {
    auto verknuepft = lab("03.01.2024", {{"Chol", "", "1", ""}}, "B", 42);
    schreiben({verknuepft.get()});
    TypDatei<TBuch_satz> buch(pfad("Buch.Sal"));
    // The first book record has the id of the stored lab record and so leads to the lab editor.
    // For id 7 there is no lab record, so the second leads to the entry.
    for (int kennung : {42, 7}) {
        TBuch_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(QStringLiteral("03.01.2024"));
        s.arzt.set(QStringLiteral("Dr. Berg"));
        s.kennung = kennung;
        ASSERT_TRUE(buch.anhaengen(s));
    }
    befehle_labor_einrichten();
    Tkh_bearbeiten::freigeben();
    struct Fall {
        int nr;
        // A function pointer, not a window pointer, so that the instance is fetched only after the
        // click in the editor.
        LaborFormular* (*formular)();
        QString arzt;
    };
    const Fall faelle[] = {
        {1, [] { return static_cast<LaborFormular*>(TLab_aend::instanz()); }, "B"},
        {2, [] { return static_cast<LaborFormular*>(TLab_erf::instanz()); }, "Dr. Berg"},
    };
    for (const Fall& fall : faelle) {
        QWidget* eltern = nullptr;
        QString getippt;
        modal_treiber_setzen([&](QDialog* d) {
            auto* e = qobject_cast<Tkh_bearbeiten*>(d);
            if (!e) return 0;
            // The timer fires once exec() below has started its event loop, so the steps run while
            // the editor is truly modal. The captured locals stay valid because exec() does not
            // return before reject() is called in here.
            QTimer::singleShot(0, e, [&, e] {
                e->ColorButton[3]->click();
                LaborFormular* f = fall.formular();
                eltern = f->parentWidget();
                EXPECT_TRUE(f->isVisible());
                f->Edit[2]->setFocus();
                // Moves the caret to the end without selecting, so the typed keys are appended:
                // "B" becomes "Bxy".
                f->Edit[2]->end(false);
                QWindow* fenster = f->windowHandle();
                EXPECT_NE(fenster, nullptr);
                if (fenster)
                    for (char c : {'x', 'y'}) QTest::keyClick(fenster, c);
                getippt = f->Edit[2]->text();
                schliessen_ok = 1;
                f->close();
                EXPECT_EQ(f->parentWidget(), nullptr);
                // Ends the editor's event loop; without it exec() would never return and the test
                // would hang.
                e->reject();
            });
            return d->exec();
        });
        kh_bearbeiten_oeffnen(fall.nr, false);
        modal_treiber_setzen({});
        EXPECT_EQ(eltern, Tkh_bearbeiten::instanz()) << fall.nr;
        EXPECT_EQ(getippt, fall.arzt + "xy") << fall.nr;
    }
}

// The picker looks through the lab dates before it asks for a period. With only an empty and an
// impossible date there is nothing to choose from, so it gives a message and does not call the
// hook.
TEST_F(LaborFensterTest, PeriodCodesPreScanTheLabDatesBeforeThePeriodDialog) {
    auto undatiert = lab("  .  .    ", {{"Chol", "", "1", ""}}), falsch = lab("32.01.2024", {{"Chol", "", "2", ""}});
    schreiben({undatiert.get(), falsch.get()});
    std::vector<int> geoeffnet;
    LaborHaken h;
    h.zeitraum_dialog = [&](int code) { geoeffnet.push_back(code); };
    labor_haken_setzen(h);
    TLabor* p = TLabor::instanz();
    for (int code : {1, 8}) {
        ASSERT_TRUE(p->oeffnen(code));
        p->ListBox1->setCurrentRow(0);
        p->Button1Click();
        EXPECT_EQ(meldungen.letzter(), labor_text::kKeineDaten) << code;
    }
    EXPECT_TRUE(geoeffnet.empty());

    auto a = lab("05.03.2023", {{"Chol", "", "3", ""}}), b = lab("10.10.2024", {{"Chol", "", "4", ""}});
    // The newer record lies before the older one, and an undated one comes first. The earliest
    // date and the latest year can therefore not be taken from the first and last record of the
    // file.
    schreiben({undatiert.get(), b.get(), a.get()});
    for (int code : {1, 8}) {
        ASSERT_TRUE(p->oeffnen(code));
        p->ListBox1->setCurrentRow(0);
        p->Button1Click();
    }
    // The picker's codes 1 and 8 reach the dialog as 3 and 11, in the order they were opened.
    EXPECT_EQ(geoeffnet, (std::vector<int>{3, 11}));
    EXPECT_EQ(zeitraum_code, 11);
    EXPECT_EQ(erstes_datum, "05.03.2023");
    EXPECT_EQ(letztes_jahr, "2024");
    // The hook refers to the local vector, so it must be removed before the test ends.
    labor_haken_setzen({});
}

// Goes the whole way from the menu command through picker, pre-scan and period dialog to the
// series, without setting any of the search globals itself.
TEST_F(LaborFensterTest, PeriodSearchWalkFromTheMenuToTheSeriesOfThePeriod) {
    auto a = lab("31.01.2023", {{"Chol", "", "5.4", "mmol/l"}}), b = lab("15.06.2024", {{"Chol", "", "6", ""}});
    schreiben({a.get(), b.get()});
    befehle_labor_einrichten();
    ASSERT_TRUE(befehl_vorhanden(QStringLiteral("LaborwerteineinemfreiwhlbarenZeitraumsuchen1Click")));
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("LaborwerteineinemfreiwhlbarenZeitraumsuchen1Click")));
    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->isVisible());
    p->ListBox1->setCurrentRow(0);
    int dialoge_gezeigt = 0;
    // Plays the user in the period dialog: checks the prepared range, ticks CheckBox3, confirms
    // and returns 1 as the dialog's result. With the year at 2024 only the record of 15.06.2024
    // remains in the series.
    modal_treiber_setzen([&](QDialog* d) {
        auto* f = qobject_cast<TForm8*>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return 0;
        ++dialoge_gezeigt;
        // Prepared from the pre-scan: the range of the lab dates, the latest year.
        EXPECT_EQ(f->DateEdit1->text(), "31.01.2023");
        EXPECT_EQ(f->DateEdit2->text(), "15.06.2024");
        EXPECT_EQ(f->RxSpinEdit1->value(), 2024);
        f->CheckBox3->setChecked(true);
        f->Button1Click();
        return 1;
    });
    p->Button1Click();
    EXPECT_EQ(dialoge_gezeigt, 1);
    TLaborwerte* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TLaborwerte*>(t); x && x->isVisible()) w = x;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(treffer_anzahl, 1);
    EXPECT_EQ(w->FilterGrid1->zelle(1, 1).trimmed(), "15.06.2024");
    w->Button2Click();
}

TEST_F(LaborFensterTest, SortCommandAsksWithTheBookNameAndSortsOnYes) {
    // Without a doctor given, the records answer to their date in aerzte(), so the list of doctors
    // shows the file order directly.
    auto a = lab("05.01.2024"), b = lab("01.01.2024");
    schreiben({a.get(), b.get()});
    // The answers are used in turn: the first call is declined and leaves the order alone, the
    // second is confirmed and sorts.
    meldungen.antworten = {Antwort::Nein, Antwort::Ja};
    Laborwertesortieren1Click();
    EXPECT_EQ(aerzte(), (QStringList{"05.01.2024", "01.01.2024"}));
    Laborwertesortieren1Click();
    EXPECT_EQ(aerzte(), (QStringList{"01.01.2024", "05.01.2024"}));
    EXPECT_EQ(meldungen.gezeigt[0].text,
              QStringLiteral(" Möchten Sie die aktiven Laborwerte \n     \"Buch.lab\" nach Datum sortieren? \n"
                             "Machen Sie bitte zuvor eine Datensicherung.\n"));
    EXPECT_EQ(fenster_offen, 0);
}

// A record stored from the entry window before the one the editor shows moves it one place on:
// neither "Speichern" nor "Löschen" touches the record now at the editor's old place; the editor
// says so and shows the file anew, on its record at its new place. Enter on the delete question
// deletes nothing.
TEST_F(LaborFensterTest, EditorWritesNothingWhenItsRecordMovedMeanwhile) {
    auto a = lab("01.01.2024", {{"Chol", "", "200", ""}}, "A"), b = lab("03.01.2024", {{"Chol", "", "210", ""}}, "B");
    schreiben({a.get(), b.get()});
    TLab_aend* e = TLab_aend::instanz();
    labor_satz_nr = 2;
    e->vorbereiten();
    ASSERT_EQ(e->Edit[2]->text(), "B");
    // Stores a record the way the entry window does, through labor_speicher_satz and
    // lab_speichern(), behind the editor's back. The date goes into the doctor's name, so the
    // final list tells the added records apart.
    const auto frueher = [this](const QString& datum) {
        labor_speicher_satz = *lab(datum, {{"Chol", "", "150", ""}}, QStringLiteral("neu ") + datum);
        ASSERT_TRUE(lab_speichern());
    };
    frueher(QStringLiteral("01.12.2023"));
    const QByteArray stand = datei_lesen("Buch.lab");
    // This change is lost on purpose: the refused save reloads the record, and the field reads "B"
    // again.
    e->Edit[2]->setText(QStringLiteral("geändert"));
    e->Button1Click();
    EXPECT_EQ(datei_lesen("Buch.lab"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(e->Edit[2]->text(), "B");
    // The record of 01.12.2023 has been put in front of A, so B has moved from place 2 to place 3.
    EXPECT_EQ(e->Label16->text(), "3");
    EXPECT_EQ(e->Label17->text(), "3");

    // Answers with Enter, which takes the preset button. The preset must be "no", so the file
    // stays unchanged.
    meldungen.enter = true;
    e->Button2Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen("Buch.lab"), stand);

    // This date falls between the record added first and A, which pushes B on to place 4. Even a
    // confirmed delete must then take nothing, since place 3 now belongs to A.
    frueher(QStringLiteral("02.12.2023"));
    const QByteArray stand2 = datei_lesen("Buch.lab");
    meldungen.antworten = {Antwort::Ja};
    e->Button2Click();
    EXPECT_EQ(datei_lesen("Buch.lab"), stand2);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(e->Label16->text(), "4");
    // Shown anew, the record is the one a delete takes.
    meldungen.antworten = {Antwort::Ja};
    // The editor has followed its record to place 4, so the same answer now deletes B and leaves
    // the other three.
    e->Button2Click();
    EXPECT_EQ(aerzte(), (QStringList{"neu 01.12.2023", "neu 02.12.2023", "A"}));
}
