// The vital-sign windows as a user meets them: entry, lists, editors, chart choice, chart window.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tlistenrahmen.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "tests/vitals/vitals_hilfen.h"
#include "tests/support/csv_lesen.h"
#include "tests/support/fenster_hilfen.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/messlisten.h"
#include "vitals/taufrufen.h"
#include "vitals/diagramm_wahl.h"
#include "vitals/diagramm_fenster.h"
#include "reports/druckausgabe.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {
// Fills upper value, lower value, date and time without saving. Pulse and remark are left alone,
// so whatever the form still holds there would show up in the next stored record.
void eintragen(TBlutdruckDialog& f, double oben, double unten, const QString& datum, const QString& zeit) {
    f.CurrencyEdit1->setValue(oben);
    f.CurrencyEdit2->setValue(unten);
    f.DateEdit1->setText(datum);
    f.MaskEdit2->setText(zeit);
}
}  // namespace

// Each refused click has a single thing wrong with it and must give the message for that. The two
// accepted readings are entered in reverse order to show that the file is sorted by time.
TEST_F(VitalsTest, EntryChecksInOrderAndStoresReadingsInTimeOrder) {
    TForm2 f;
    f.vorbereiten();
    f.Button1Click();
    EXPECT_EQ(meldungen.letzter(), kBlutdruckPflicht);
    // 30.02. does not exist even in the leap year 2024; the values and the time are valid, so only
    // the date can be refused.
    eintragen(f, 120, 80, QStringLiteral("30.02.2024"), QStringLiteral("08:00"));
    f.Button1Click();
    EXPECT_EQ(meldungen.letzter(), kFalschesDatum);
    eintragen(f, 120, 80, QStringLiteral("01.03.2024"), QString());
    f.Button1Click();
    EXPECT_EQ(meldungen.letzter(), kFalscheZeit);
    // After three refused clicks the file has not even been created.
    EXPECT_FALSE(existiert(QStringLiteral("Buch.blt")));

    // The evening reading is saved first and the morning one second; the second save therefore has
    // to insert in front of a record.
    eintragen(f, 130, 85, QStringLiteral("01.03.2024"), QStringLiteral("20:00"));
    f.CurrencyEdit3->setValue(70);
    f.Button1Click();
    // Values and remark emptied, date and time kept.
    EXPECT_EQ(f.CurrencyEdit1->value(), 0.0);
    EXPECT_EQ(f.DateEdit1->text(), QStringLiteral("01.03.2024"));
    // The pulse is not set here. The stored record can have an empty pulse only if the previous
    // save emptied the field.
    eintragen(f, 120, 80, QStringLiteral("01.03.2024"), QStringLiteral("08:00"));
    f.Button1Click();
    const auto saetze = alle<TBlutdruck_satz>(QStringLiteral("Buch.blt"));
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].uhrzeit.get(), QStringLiteral("08:00"));
    EXPECT_EQ(saetze[0].puls.get(), QString());  // the previous reading's pulse is not carried over
    EXPECT_EQ(saetze[1].oberer_wert.get(), QStringLiteral("130"));
    EXPECT_EQ(saetze[1].puls.get(), QStringLiteral("70"));
}

// A reading typed key by key, each field left with Tab, saved by a click: a date and a time
// typed short are stored in full, as the fields show them.
TEST_F(VitalsTest, PressureEntryStoresADateAndTimeTypedShortInFull) {
    // The fields are typed into with real key events, since the completing of short input happens
    // on leaving a field and a plain setText might not go that way.
    TForm2 f;
    f.vorbereiten();
    feld_tippen(f.CurrencyEdit1, QStringLiteral("120"));
    feld_tippen(f.CurrencyEdit2, QStringLiteral("80"));
    feld_tippen(f.DateEdit1, QStringLiteral("1.1.26"));
    feld_tippen(f.MaskEdit2, QStringLiteral("9:5"));
    // Checked before the click: date and time are already completed when the field is left, and
    // "26" has become 2026.
    EXPECT_EQ(f.DateEdit1->displayText(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(f.MaskEdit2->displayText(), QStringLiteral("09:05"));
    // A real mouse click instead of a call of the handler, so the button's connection is tested as
    // well.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    const auto saetze = alle<TBlutdruck_satz>(QStringLiteral("Buch.blt"));
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].datum.get(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(saetze[0].uhrzeit.get(), QStringLiteral("09:05"));
    EXPECT_EQ(saetze[0].oberer_wert.get(), QStringLiteral("120"));
}

// A remark that holds "#", a quote and a line break stays in its cell.
TEST_F(VitalsTest, PressureExportKeepsARemarkWithHashQuoteAndLineBreakInItsCell) {
    // csv_schwer puts the separator, a quote and a line break into the remark, the characters that
    // could split a cell or a row.
    const TBlutdruck_satz s = bd("01.03.2024", "08:00", "120", "70", "60", csv_schwer(QStringLiteral("Notiz")));
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {s});
    Tform22 w;
    w.CheckBox_lesen();
    ASSERT_TRUE(w.daten_ansehen());
    // The answer for the file dialog has to lie ready before the click that opens it. The name has
    // no ending; the export adds ".csv".
    dialoge.dateien = {ordner.filePath("export")};
    w.Button4Click();
    const QList<QStringList> saetze = csv_datei_lesen(ordner.filePath(QStringLiteral("export.csv")));
    // Header and one reading: the line break inside the remark must not count as the end of a row.
    ASSERT_EQ(saetze.size(), 2);
    EXPECT_EQ(saetze[1], (QStringList{"01.03.2024", "08:00", "120", "70", "60", s.bemerkung.get()}));
}

// Follows one list from its order through its colours and its chart to the export, and then makes
// the export fail to see that no success is reported.
TEST_F(VitalsTest, PressureListIsNewestFirstRatedAndExportsOnlyAfterACompleteWrite) {
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"),
                               {bd("01.03.2024", "08:00", "120", "70"), bd("01.03.2024", "12:00", "141", "81"),
                                bd("02.03.2024", "08:00", "121", "80")});
    stamm_satz.farbschalter_blutdruck = 1;
    Tform22 w;
    w.CheckBox_lesen();
    ASSERT_TRUE(w.daten_ansehen());
    TFilterGrid* g = w.FilterGrid1;
    // Three readings and the header row.
    ASSERT_EQ(g->zeilen_anzahl(), 4);
    // Column 0 shows the position in the file, and the newest reading is the third record there.
    EXPECT_EQ(g->zelle(0, 1), QStringLiteral("3 "));
    // zelle takes the column first, then the row. Within one day the later reading stands higher
    // as well, so 12:00 comes before 08:00.
    EXPECT_EQ(g->zelle(2, 2), QStringLiteral("12:00"));
    EXPECT_EQ(g->zelle(3, 1), QStringLiteral("   121"));
    ZellZustand frei;
    // Asks the grid how it would paint a cell in its default state and takes the background
    // colour, so no window has to be shown.
    const auto band = [&](int spalte, int zeile) { return g->zell_malen(spalte, zeile, frei).pinsel.color(); };
    EXPECT_EQ(band(3, 1), windows_farbe(stamm_satz.bewertung_farbe[1]));  // 121: band 2
    EXPECT_EQ(band(3, 2), windows_farbe(stamm_satz.bewertung_farbe[2]));  // 141: band 3
    EXPECT_EQ(band(4, 3), windows_farbe(stamm_satz.bewertung_farbe[0]));  // 70: band 1
    EXPECT_TRUE(g->zell_malen(3, 2, frei).font.bold());
    // The chart runs in the list's order, so it begins with the newest reading although that one
    // is last in the file.
    EXPECT_EQ(w.diagramm().punkt_texte().first(), QStringLiteral("02.03.2024=121"));

    dialoge.dateien = {ordner.filePath("export")};
    w.Button4Click();
    EXPECT_EQ(meldungen.letzter(), kExportiert);
    // The rows follow the list, newest first. The second "#" after 80 closes the cell of the empty
    // pulse, so a missing value keeps its column.
    EXPECT_TRUE(datei_lesen(QStringLiteral("export.csv"))
                    .startsWith("Datum#Zeit#Oberer Wert#Unterer Wert#Puls#Bemerkung#\r\n02.03.2024#08:00#121#80##"));
    // A folder in the place of the file: the write fails and is reported.
    QDir(ordner.path()).mkdir(QStringLiteral("belegt.csv"));
    // Without this the success message of the first export would still be found by the check
    // below.
    meldungen.gezeigt.clear();
    dialoge.dateien = {ordner.filePath("belegt.csv")};
    w.Button4Click();
    EXPECT_FALSE(meldungen.texte().contains(kExportiert));
    EXPECT_FALSE(meldungen.gezeigt.empty());
}

// The editor knows its reading by number and by content. The first half moves the reading by a
// change of time, the second replaces the file behind the editor's back.
TEST_F(VitalsTest, EditorFollowsTheMovedReadingAndDeletesOnlyWhatItShows) {
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"),
                               {bd("01.03.2024", "08:00", "120", "80"), bd("01.03.2024", "12:00", "125", "82"),
                                bd("01.03.2024", "20:00", "130", "85")});
    // The editor takes the record to show, counted from 1, and the number of records from these
    // globals, so they are set before ausgeben.
    datensatz_nr = 3;
    datensatz_anzahl = 3;
    TForm222 e;
    e.ausgeben();
    EXPECT_EQ(e.CurrencyEdit1->value(), 130.0);
    EXPECT_FALSE(e.Button8->isEnabled());
    // 07:00 is earlier than both other readings, so saving moves the record from place 3 to place
    // 1, and number, label and values have to follow it there.
    e.MaskEdit2->setText(QStringLiteral("07:00"));
    e.Button1Click();
    EXPECT_EQ(datensatz_nr, 1);
    EXPECT_EQ(e.Label7->text(), QStringLiteral("1"));
    EXPECT_EQ(e.CurrencyEdit1->value(), 130.0);
    EXPECT_EQ(alle<TBlutdruck_satz>(QStringLiteral("Buch.blt"))[0].uhrzeit.get(), QStringLiteral("07:00"));

    // Someone else removed the reading: the editor refuses to delete another one.
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {bd("05.03.2024", "08:00", "110", "70")});
    // The question is answered with yes, so what stops the deletion is the comparison with the
    // file and not the user.
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(alle<TBlutdruck_satz>(QStringLiteral("Buch.blt")).size(), 1u);
}

// Takes a value through entry, file and editor after a change of unit, and fixes which earlier
// value the trend is measured against.
TEST_F(VitalsTest, SugarEntryComparesWithTheFirstValueAndKeepsMmolDecimals) {
    stamm_satz.blutzucker_einheit.set(QStringLiteral("mg/dL"));
    datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
    // The middle value of 95 tells the two possible comparisons apart: against the first value the
    // last one fell by 10, against the one before it rose by 15.
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"), {bz("01.03.2024", "08:00", "120", "mg/dL"),
                                                            bz("02.03.2024", "08:00", "95", "mg/dL"),
                                                            bz("03.03.2024", "08:00", "110", "mg/dL")});
    TBlutzu f;
    f.vorbereiten();
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_EQ(f.Label13->text(), QStringLiteral("120"));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("110"));
    // 110 - 120 = -10. The text keeps the sign beside the word for the fall.
    EXPECT_EQ(f.Label11->text(), QStringLiteral("Der letzte Wert hat um -10 mg/dL abgenommen."));

    f.RadioButton2->setChecked(true);
    // The choice of the unit acts on the book's master data at once, before any value is saved.
    EXPECT_EQ(stamm_satz.blutzucker_einheit.get(), QStringLiteral("mmol/L"));
    f.CurrencyEdit1->setFocus();
    f.CurrencyEdit1->setText(QStringLiteral("5,5"));
    f.Button2->setFocus();  // the field loses the focus: the decimals stay
    EXPECT_EQ(f.wert_text(), QStringLiteral("5,5"));
    f.DateEdit1->setText(QStringLiteral("04.03.2024"));
    f.MaskEdit2->setText(QStringLiteral("09:00"));
    f.Button1Click();
    const auto saetze = alle<TBlutzucker_satz>(QStringLiteral("Buch.blz"));
    ASSERT_EQ(saetze.size(), 4u);
    EXPECT_EQ(saetze[3].wert.get(), QStringLiteral("5,5"));
    EXPECT_EQ(saetze[3].einheit.get(), QStringLiteral("mmol/L"));
    // The stored trend names the direction without an amount.
    EXPECT_EQ(saetze[3].tendenz.get(), QStringLiteral("Der Wert hat abgenommen."));

    // The editor shows a mmol/L value with its decimals and stores it unchanged.
    datensatz_nr = 4;
    datensatz_anzahl = 4;
    TForm223 e;
    e.ausgeben();
    EXPECT_TRUE(e.RadioButton2->isChecked());
    EXPECT_EQ(e.wert_text(), QStringLiteral("5,5"));
    // Saving without a change must leave the text as it was; a field that dropped the decimals
    // would lose the ",5" here.
    e.Button1Click();
    EXPECT_EQ(alle<TBlutzucker_satz>(QStringLiteral("Buch.blz"))[3].wert.get(), QStringLiteral("5,5"));
}

// Goes from the choice of a series to the chart window, with one click refused in between because
// no period is ticked.
TEST_F(VitalsTest, ChartChoiceAsksForAPeriodAndChartsTheChosenSeries) {
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {bd("01.03.2024", "08:00", "120", "80")});
    TForm16 f;
    f.vorbereiten();
    f.CheckBox3->setChecked(false);
    f.CheckBox3Click(false);
    f.RadioButton[7]->setChecked(true);
    // Selecting the radio button is enough to set the global; no click on a command button is
    // needed.
    EXPECT_EQ(diagramm_art, 7);
    EXPECT_EQ(f.DateEdit1->text(), QStringLiteral("01.03.2024"));
    f.Button1Click();
    EXPECT_EQ(meldungen.letzter(), kZeitraumWaehlen);
    // After a refusal the dialog has to stay usable, as the next click is made on the same one.
    EXPECT_TRUE(f.isEnabled());

    // This box stands for the range of years, as the title below shows; with a single reading the
    // range runs from 2024 to 2024.
    f.CheckBox2->setChecked(true);
    f.CheckBox2Click(true);
    f.Button1Click();
    QWidget* fenster = nullptr;
    // The chooser opens the chart window itself and hands back no pointer, so the test looks for a
    // visible one among the application's windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm17*>(w) && w->isVisible()) fenster = w;
    ASSERT_NE(fenster, nullptr);
    // The cast is sound because the pointer was stored only after qobject_cast had matched the
    // type.
    auto* c = static_cast<TForm17*>(fenster);
    EXPECT_EQ(c->diagramm().titel, QStringLiteral("Blutdruckwerte von 2024 bis Jahr 2024."));
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Im genannten Zeitraum erfasste Blutdruckwerte"));
    c->Button3Click();
    // Lets pending events of the chart window run while the dialog and the fixture still exist.
    QApplication::processEvents();
}

// Draws the chart in both styles, looks for its colour on the page image and writes the page as
// PDF. At the end an empty period must open no window.
TEST_F(VitalsTest, ChartWindowDrawsAndWritesItsPdfPage) {
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"),
                               {bd("01.03.2024", "08:00", "120", "80"), bd("02.03.2024", "08:00", "135", "88")});
    // The window reads its period from these globals, so they are set before Diagramm_Blutdruck; 2
    // is the range of years.
    diagramm_zeitraum = 2;
    von_text = bis_text = QStringLiteral("2024");
    for (int stil : {0, 1}) {
        TForm17 f;
        f.ansicht_setzen(stil);
        f.resize(1000, 640);
        ASSERT_TRUE(f.Diagramm_Blutdruck());
        // Style 0 is the one with depth, style 1 the flat one.
        EXPECT_EQ(f.diagramm().drei_d, stil == 0);
        QApplication::processEvents();
        const QImage bild = f.seitenbild(1);
        EXPECT_EQ(bild.size(), QSize(1056, 816));
        // The upper value's colour stands somewhere on the page.
        const QColor oben = windows_farbe(farb_satz.diagramm_positiv_farbe);
        bool gefunden = false;
        // Looking at every third pixel in both directions still hits any solid patch of 3 by 3
        // pixels, and the loops stop at the first match.
        for (int y = 0; y < bild.height() && !gefunden; y += 3)
            for (int x = 0; x < bild.width() && !gefunden; x += 3) gefunden = bild.pixelColor(x, y) == oben;
        EXPECT_TRUE(gefunden);
        // Each style gets its own name, so the second round cannot pass on the file of the first.
        dialoge.dateien = {ordner.filePath(QStringLiteral("diagramm%1").arg(stil))};
        f.pdf_schreiben_klick();
        EXPECT_TRUE(existiert(QStringLiteral("diagramm%1.pdf").arg(stil)));
        if (!drucker_vorhanden()) {  // the message names this window's own PDF command
            f.Button1Click();
            EXPECT_EQ(meldungen.letzter(), vitals_text::kDiagrammKeinDrucker);
        }
        f.Button3Click();
    }
    // An empty period: the message, no window.
    von_text = bis_text = QStringLiteral("2030");
    TForm17 leer;
    // False means there was nothing to draw; the caller gets the message and the window stays
    // hidden.
    EXPECT_FALSE(leer.Diagramm_Blutdruck());
    EXPECT_EQ(meldungen.letzter(), perioden_leer_text(Reihenart::Blutdruck));
    EXPECT_FALSE(leer.isVisible());
}

// Checks which files the chooser offers for the open book and that its button runs the action
// stored under the current code.
TEST_F(VitalsTest, ChooserListsTheBooksFilesAndRunsTheActionOfTheCode) {
    // "Buchhaltung.Sal" makes Buchhaltung a book of its own, so its readings do not belong to Buch
    // although the name begins alike. Left are Buch.blt and Buch2024.blt, found in spite of the
    // filter's capital B.
    for (const char* n : {"Buch.Sal", "Buch.blt", "Buch2024.blt", "Buchhaltung.Sal", "Buchhaltung.blt"})
        datei_schreiben(QString::fromLatin1(n), {});
    aufruf_code = 424242;
    int gelaufen = 0;
    aufrufen_aktion_setzen(424242, [&] { ++gelaufen; });
    TAufrufen c(QStringLiteral("Blutdruckdatei auswählen"), QStringLiteral("*.Blt"));
    ASSERT_EQ(c.FileListBox1->count(), 2);
    EXPECT_FALSE(c.Button1->isEnabled());
    c.FileListBox1->setCurrentRow(1);
    EXPECT_TRUE(c.Button1->isEnabled());
    c.Button1Click();
    EXPECT_EQ(gelaufen, 1);
    // The order of the two rows is not fixed here, so only the start of the chosen name is
    // checked.
    EXPECT_TRUE(messreihe_name.startsWith(QStringLiteral("Buch")));
    EXPECT_NE(messreihe_name, QStringLiteral("Buchhaltung"));
    // The action holds a reference to the local counter, so it is taken out before the counter
    // goes out of scope.
    aufrufen_aktion_setzen(424242, {});
    EXPECT_EQ(aufrufen_hilfe(4444), 0);
    EXPECT_EQ(aufrufen_hilfe(222), 750);
}

// A reading stored with an earlier time while the editor is open moves the shown one a place on:
// "Speichern" and "Löschen" write nothing, say so and show the reading at its new place. Enter on
// the delete question deletes nothing.
TEST_F(VitalsTest, EditorWritesNothingWhenItsReadingMovedMeanwhile) {
    const QString datei = QStringLiteral("Buch.blt");
    schreiben<TBlutdruck_satz>(datei, {bd("01.03.2024", "08:00", "120", "80"), bd("01.03.2024", "20:00", "130", "85")});
    datensatz_nr = 2;
    datensatz_anzahl = 2;
    TForm222 e;
    e.ausgeben();
    ASSERT_EQ(e.CurrencyEdit1->value(), 130.0);
    // Changes the file past the editor by putting a reading in front of the others. Each call
    // moves the shown reading one place on, and nothing is sorted.
    const auto frueher = [&](const QString& zeit) {
        auto s = alle<TBlutdruck_satz>(datei);
        s.insert(s.begin(), bd("01.03.2024", zeit, "100", "60"));
        schreiben<TBlutdruck_satz>(datei, s);
    };
    frueher(QStringLiteral("06:00"));
    // Taken after the outside change, so a later difference could come only from the editor.
    QByteArray stand = datei_lesen(datei);
    // A changed value, so that a wrong save would show in the file.
    e.CurrencyEdit1->setValue(140);
    e.Button1Click();
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    // The reading has gone from place 2 to place 3 of now 3, and the 140 typed before has given
    // way to the stored 130.
    EXPECT_EQ(e.Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(e.Label8->text(), QStringLiteral("3"));
    EXPECT_EQ(e.CurrencyEdit1->value(), 130.0);
    // Enter picks the question's default answer, which has to be no.
    meldungen.enter = true;
    e.Button4Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen(datei), stand);
    meldungen.enter = false;

    frueher(QStringLiteral("07:00"));
    stand = datei_lesen(datei);
    // This time the question is confirmed, and the deletion still must not happen because the
    // reading has moved from 3 to 4.
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(datensatz_nr, 4);
    // The refusal has brought the editor up to date, so the same click now deletes the reading it
    // shows.
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    QStringList zeiten;
    for (const auto& s : alle<TBlutdruck_satz>(datei)) zeiten << s.uhrzeit.get();
    // Only 20:00 is gone. The rest keeps the order in which the helper stacked it, so deleting
    // does not sort the file.
    EXPECT_EQ(zeiten, (QStringList{"07:00", "06:00", "08:00"}));
}
