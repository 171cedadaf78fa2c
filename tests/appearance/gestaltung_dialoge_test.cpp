/*
 * Drives the dialogs for colours, fonts, styles, background picture, data-screen layout and
 * program information by calling their handlers directly, then checks the global records in memory
 * and the bytes of the files written to a temporary program folder. Answers are queued before the
 * handler that asks for them: colours in a dialog script, replies in the message recorder. What a
 * dialog would ask of the main window goes through hooks that only note a word in a list. Records,
 * hooks and dialog instances outlive a single test, so set-up resets them and tear-down takes them
 * away again. The update tests work the other way round, with a real main window and only the
 * program start replaced.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cstring>

#include "appearance/farben.h"
#include "settings/gestaltung.h"
#include "settings/hintergrund_dialog.h"
#include "settings/tfarbe.h"
#include "settings/datenbildschirm_dialog.h"
#include "settings/tinv.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_appearance.h"
#include "mainwindow/datenbildschirm.h"
#include "mainwindow/start.h"
#include "mainwindow/hauptfenster.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/stil.h"
#include "platform/gui/modal.h"
#include "platform/start_fehler.h"
#include "tests/support/programmordner.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

// Copies the bytes instead of casting the pointer, because an offset in a record file need not be
// aligned for an int. There is no bounds check, so the file must reach at least to offset + 4.
std::int32_t int_bei(const QByteArray& d, int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, d.constData() + offset, 4);
    return v;
}

// Reads a text stored as one length byte followed by Latin-1 characters. For "Wolke.bmp" the byte
// at the offset is 9 and the characters fill the next nine bytes. The cast keeps a length above
// 127 from turning negative.
QString text_bei(const QByteArray& d, int offset) {
    return QString::fromLatin1(d.constData() + offset + 1, static_cast<unsigned char>(d[offset]));
}

// A program folder with the colour record and options, the dialogs' main-window services
// recorded instead of a main window.
class GestaltungTest : public ProgrammOrdnerTest {
protected:
    // The base class comes first because the reads that follow need its program folder. The colour
    // record is a global, so it is emptied before reading and carries nothing over from the
    // previous test.
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        farb_satz = TFarb_satz{};
        farben_lesen();
        (void)optionen_lesen();
        // The previous script is kept so that tear-down can put it back; the new one is a member
        // and ends with the fixture.
        alt_skript = dialog_skript_setzen(&skript);
        GestaltungHaken h;
        // Each hook captures this and adds one word to aufrufe, so a test can check which service
        // was requested and in what order.
        h.zuruecktreten = [this] { aufrufe << QStringLiteral("zuruecktreten"); };
        h.zurueckkehren = [this] { aufrufe << QStringLiteral("zurueckkehren"); };
        h.erneuern = [this] { aufrufe << QStringLiteral("erneuern"); };
        h.farben_anwenden = [this] { aufrufe << QStringLiteral("farben"); };
        h.datenbild_setzen = [this] { aufrufe << QStringLiteral("datenbild"); };
        h.befehl = [this](const QString& b) { aufrufe << b; };
        gestaltung_haken_setzen(std::move(h));
    }
    // The dialogs are deleted while hooks, script and folder still exist, in case closing them
    // uses any of these. Clearing the hooks is necessary because they point into this fixture.
    void TearDown() override {
        delete TFarbe::instanz();
        delete TF_Hb::instanz();
        gestaltung_haken_setzen({});
        dialog_skript_setzen(alt_skript);
        programm_starter_setzen({});
        ProgrammOrdnerTest::TearDown();
    }
    // Prepares the colour dialog for a pretended screen, so results do not depend on the machine
    // running the tests. The sizes are captured by value because block_nr is called after this
    // function has returned. It is set before vorbereiten() so that the preparation already sees
    // the pretended screen.
    TFarbe* farbdialog(int breite = 1920, int hoehe = 1080, int dpi = 96) {
        TFarbe* f = TFarbe::instanz();
        f->block_nr = [=] { return schriftblock_nr(breite, hoehe, dpi); };
        f->vorbereiten();
        return f;
    }
    // Puts a readable 16 × 16 bitmap into the picture folder; mkpath also succeeds when the folder
    // exists. A failed ASSERT in here leaves only this helper, not the calling test.
    void bild_schreiben(const QString& name) {
        QDir(ordner.path()).mkpath(QStringLiteral("Hintergrund"));
        QImage b(16, 16, QImage::Format_RGB32);
        b.fill(Qt::blue);
        ASSERT_TRUE(b.save(pfad(QStringLiteral("Hintergrund/") + name), "BMP"));
    }

    // An empty script answers a colour question with Cancel, so a test queues one colour for each
    // choice it wants accepted.
    DialogSkript skript;
    DialogSkript* alt_skript = nullptr;
    QStringList aufrufe;
};

// ---- Colour dialog ----

TEST_F(GestaltungTest, JedeFarbrolleWirdUeberIhrenKnopfGespeichert) {
    struct Fall { int knopf; int offset; };
    // Pairs of button number and byte offset of the colour it must set in farben.frb. A new colour
    // button needs a line here to be covered.
    const Fall faelle[] = {
        {37, 0},   {2, 36},   {6, 16},   {7, 12},   {8, 24},   {9, 20},   {38, 28},  {10, 1268}, {101, 1908},
        {13, 68},  {14, 72},  {15, 80},  {31, 76},  {19, 60},  {20, 64},  {5, 1264}, {102, 1912},
        {3, 264},  {4, 292},  {16, 268}, {33, 272}, {34, 276}, {17, 280}, {35, 284}, {36, 288},
    };
    TFarbe* f = farbdialog();
    int n = 0;
    for (const Fall& fall : faelle) {
        // Every button gets its own colour, from (10, 20, 30) for the first to (34, 44, 54) for
        // the last, so two swapped fields cannot pass unnoticed.
        const QColor c(10 + n, 20 + n, 30 + n);
        skript.farben.push_back(c);
        f->farbknopf(fall.knopf);
        ++n;
    }
    // Nothing is read from the file before this click, since it is the saving step under test.
    f->Button18Click();
    const QByteArray d = datei_lesen(QStringLiteral("farben.frb"));
    // Must be an ASSERT: the reads below go as far as offset 1912 + 4 and would run past the end
    // of a shorter file.
    ASSERT_EQ(d.size(), 1976);
    n = 0;
    for (const Fall& fall : faelle) {
        EXPECT_EQ(int_bei(d, fall.offset), farbwert(QColor(10 + n, 20 + n, 30 + n))) << "Button" << fall.knopf;
        ++n;
    }
    EXPECT_EQ(int_bei(d, 1300), 1);  // "als Farbe" chose the plain colour
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("erneuern")));
    // The custom colours file was written by the choices.
    EXPECT_TRUE(existiert(QStringLiteral("farb.txt")));
}

TEST_F(GestaltungTest, AbbrechenAendertNichtsAusserDemHintergrundModus) {
    TFarbe* f = farbdialog();
    farb_satz.hintergrund_modus = 0;
    // Copied after the mode is set to 0, so the byte comparison below covers the whole record in
    // exactly the state the dialog finds.
    const TFarb_satz vorher = farb_satz;
    f->farbknopf(9);  // the empty script answers Cancel
    EXPECT_EQ(std::memcmp(&vorher, &farb_satz, sizeof farb_satz), 0);
    // Button 37 switches the background to plain colour even when the colour question is
    // cancelled; only the colour itself keeps its old value.
    f->farbknopf(37);
    EXPECT_EQ(farb_satz.hintergrund_modus, 1);
    EXPECT_EQ(farb_satz.hauptfenster_farbe, vorher.hauptfenster_farbe);
}

// Separates two ways out: Button22 leaves the file alone but keeps the changes in memory, while
// Button21 brings back the default colours, and only after "Ja".
TEST_F(GestaltungTest, BeendenSchreibtNichtsGrundeinstellungNurNachJa) {
    TFarbe* f = farbdialog();
    const QByteArray datei = datei_lesen(QStringLiteral("farben.frb"));
    skript.farben.push_back(QColor(1, 2, 3));
    f->farbknopf(9);
    // The chosen colour is in the record but was never saved, so the file must still match the
    // copy taken before the choice.
    f->Button22Click();
    EXPECT_EQ(datei_lesen(QStringLiteral("farben.frb")), datei);
    EXPECT_EQ(farb_satz.haupttabelle_farbe, farbwert(QColor(1, 2, 3)));  // in effect until the end

    f = farbdialog();
    f->show();
    meldungen.enter = true;  // Enter takes the default button, "Nein"
    f->Button21Click();
    meldungen.enter = false;
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(farb_satz.haupttabelle_farbe, farbwert(QColor(1, 2, 3)));
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the handler.
    meldungen.antworten.push_back(Antwort::Ja);
    f->Button21Click();
    EXPECT_FALSE(f->isVisible());
    // The default colour of the main table, which replaces the (1, 2, 3) chosen above.
    EXPECT_EQ(farb_satz.haupttabelle_farbe, 0xADD6D3);
}

TEST_F(GestaltungTest, DreiDLookUndWechselzeilenSchalter) {
    TFarbe* f = farbdialog();
    f->CheckBox1->setChecked(true);
    f->CheckBox2->setChecked(true);
    // The second box depends on the first: clearing CheckBox1 must also clear and disable
    // CheckBox2 and set both gradient fields to 0, not just its own.
    f->CheckBox1->setChecked(false);
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->CheckBox2->isEnabled());
    EXPECT_EQ(farb_satz.haupttabelle_verlauf_kopf, 0);
    EXPECT_EQ(farb_satz.haupttabelle_verlauf_alle, 0);

    // The switch writes every unsaved change of the dialog, and the options.
    f->RadioButton3->setChecked(true);
    skript.farben.push_back(QColor(9, 8, 7));
    f->farbknopf(13);
    // No save button is pressed here. The switch alone must bring the colour set through button 13
    // to offset 68 and its own state to offset 124 of the options.
    f->ToggleSwitch1->setChecked(true);
    const QByteArray d = datei_lesen(QStringLiteral("farben.frb"));
    EXPECT_EQ(int_bei(d, 68), farbwert(QColor(9, 8, 7)));
    EXPECT_EQ(int_bei(datei_lesen(kOptionenDatei), 124), 1);
}

TEST_F(GestaltungTest, DiagrammseiteZeigtBeiJedemBesuchFuenfBalken) {
    TFarbe* f = farbdialog();
    // Returns to the chart page three times. If a visit added to the example instead of rebuilding
    // it, there would be three series or fifteen points in place of one series with five.
    for (int i = 0; i < 3; ++i) {
        f->RadioButton1->setChecked(true);
        f->RadioButton4->setChecked(true);
    }
    ASSERT_EQ(f->beispiel().reihen.size(), 1u);
    const auto& punkte = f->beispiel().reihen.front().punkte;
    ASSERT_EQ(punkte.size(), 5u);
    EXPECT_EQ(punkte[3].beschriftung, QStringLiteral("Inflanefran"));
    EXPECT_EQ(punkte[3].wert, 20.0);
    EXPECT_EQ(f->beispiel().titel, QStringLiteral("Oberer Titel"));
}

// ---- Font panel ----

TEST_F(GestaltungTest, SchriftgroessenGehenInDenBlockDesBildschirms) {
    // The font blocks start at offset 316 and take 100 bytes each, so block 5 starts at 316 + 400
    // = 716. Each size is expected twice: in the block of the screen and in the field for the
    // current value.
    struct Fall {
        int breite, hoehe, modus;
        bool erstes;       // RxSpinEdit1, else RxSpinEdit2
        int block_offset;  // the block entry written
        int aktuell;       // the current field written
    };
    const Fall faelle[] = {
        {1920, 1080, 1, true, 316 + 400 + 88, 1168},   // block 5, heads
        {1920, 1080, 1, false, 316 + 400 + 84, 1172},  // block 5, data
        {800, 600, 3, true, 316 + 92, 1116},           // block 1, list heads
        {1024, 600, 1, true, 316 + 400 + 88, 1168},    // no class: block 5
        // 819 × 614 is a screen of no class for every handler: block 5, not block 3.
        {819, 614, 3, false, 316 + 400 + 96, 1120},
        {819, 614, 3, true, 316 + 400 + 92, 1116},
    };
    for (const Fall& fall : faelle) {
        farben_anlegen();
        // The screen differs from case to case, so block_nr is replaced and the dialog prepared
        // again each time.
        TFarbe* f = farbdialog(fall.breite, fall.hoehe);
        if (fall.modus == 1) f->Button27Click();
        else f->Button28Click();
        (fall.erstes ? f->RxSpinEdit1 : f->RxSpinEdit2)->setValue(23);
        f->Button18Click();
        const QByteArray d = datei_lesen(QStringLiteral("farben.frb"));
        EXPECT_EQ(int_bei(d, fall.block_offset), 23) << fall.breite << "x" << fall.hoehe;
        EXPECT_EQ(int_bei(d, fall.aktuell), 23) << fall.breite << "x" << fall.hoehe;
        // Moves the entry from block 5 to the same place in block 3. For 819 × 614 the entry at
        // 812 lies 96 bytes into its block, which gives 516 + 96 = 612, and the 23 must not appear
        // there.
        EXPECT_NE(int_bei(d, 316 + 200 + (fall.block_offset - 716)), 23) << "block 3 untouched";
    }
}

TEST_F(GestaltungTest, SchriftnamenNurNachWahlUndFremderNameBleibt) {
    TFarbe* f = farbdialog();
    // Set before the panel is opened, since opening is the moment when a name missing from the
    // font list could be lost.
    schriftblock(5).name[TFarb_schriftblock::kHaupttabelleDaten] = QStringLiteral("Nicht Installiert");
    f->Button27Click();
    // The stored name is shown although it is not installed, and opening writes no name.
    EXPECT_EQ(f->ComboBox2->currentText(), QStringLiteral("Nicht Installiert"));
    EXPECT_EQ(schriftblock(5).name[TFarb_schriftblock::kHaupttabelleDaten].get(), QStringLiteral("Nicht Installiert"));
    // A size change keeps the name.
    f->RxSpinEdit2->setValue(14);
    // Setting the size also refreshes the current font field, which must take the stored name and
    // not the nearest installed one.
    EXPECT_EQ(farb_satz.haupttabelle_schrift.get(), QStringLiteral("Nicht Installiert"));
    // The user's choice writes it: data font of the main screen, not the lists'.
    ASSERT_GT(f->ComboBox2->count(), 1);
    const QString gewaehlt = f->ComboBox2->itemText(0);
    // Called with the name directly, as a choice by the user; merely showing a name in the box
    // must not write it.
    f->ComboBox2Click(gewaehlt);
    EXPECT_EQ(schriftblock(5).name[TFarb_schriftblock::kHaupttabelleDaten].get(), gewaehlt);
    EXPECT_EQ(farb_satz.haupttabelle_schrift.get(), gewaehlt);
    EXPECT_EQ(farb_satz.liste_schrift.get(), QStringLiteral("Arial"));

    // Chart fonts: names are cut to 30 characters.
    f->Button30Click();
    // Forty characters go in and thirty are kept, so the end of a longer font name is lost.
    f->ComboBox1Click(QString(40, u'x'));
    EXPECT_EQ(farb_satz.diagramm_titel_schrift.get(), QString(30, u'x'));
}

// ---- Styles ----

TEST_F(GestaltungTest, StylSeiteSchreibtStyledat) {
    TFarbe* f = farbdialog();
    f->show();
    f->RadioButton5->setChecked(true);
    ASSERT_GT(f->ListBox2->count(), 1);
    // No style has been clicked yet, so there is nothing to apply and the button stays disabled.
    EXPECT_FALSE(f->Style_Button->isEnabled());
    // value(0) yields a null pointer when the list has no such entry, which the ASSERT below turns
    // into a failure instead of a crash.
    QListWidgetItem* e = f->ListBox2->findItems(QStringLiteral("Fusion"), Qt::MatchExactly).value(0);
    ASSERT_NE(e, nullptr);
    // Selecting a row in code does not send itemClicked, so the signal is emitted by hand.
    emit f->ListBox2->itemClicked(e);
    EXPECT_TRUE(f->Style_Button->isEnabled());
    f->Style_Button->click();
    EXPECT_EQ(datei_lesen(kStyleDatei).trimmed(), QByteArray("Fusion"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("zurueckkehren")));
    // The style belongs to the whole application and would otherwise stay in force for the tests
    // that follow.
    stil_anwenden(kStandardStil);
}

// ---- Background picture ----

TEST_F(GestaltungTest, HintergrundbildGewaehltUndGespeichert) {
    bild_schreiben(QStringLiteral("Wolke.bmp"));
    TFarbe* f = farbdialog();
    f->show();
    // Starts from plain-colour mode, so the check after oeffnen() proves that opening the picture
    // dialog itself switches the mode to 0.
    farb_satz.hintergrund_modus = 1;
    TF_Hb* h = TF_Hb::instanz();
    h->oeffnen(f);
    EXPECT_EQ(farb_satz.hintergrund_modus, 0);
    ASSERT_EQ(h->FileListBox1->count(), 1);
    h->FileListBox1->setCurrentRow(0);
    // setCurrentRow only moves the selection; the handler is what takes the picture over. Image1
    // can be visible only because the colour dialog was shown before.
    h->FileListBox1Click();
    EXPECT_EQ(h->Panel5->text(), QStringLiteral("Wolke.bmp"));
    EXPECT_TRUE(f->Image1->isVisible());
    h->Button1Click();
    const QByteArray d = datei_lesen(QStringLiteral("farben.frb"));
    EXPECT_EQ(text_bei(d, 1344), QStringLiteral("Wolke.bmp"));
    EXPECT_EQ(int_bei(d, 1300), 0);
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(f->isVisible());
}

// Covers two kinds of failure with different results: an unreadable file is reported and the old
// picture kept, whereas a file that has disappeared is accepted without a message.
TEST_F(GestaltungTest, HintergrundbildDefektOderFehlend) {
    bild_schreiben(QStringLiteral("Gut.bmp"));
    // Begins with the two letters that mark a bitmap but has no usable header, so a check of the
    // first bytes alone would let it through.
    datei_schreiben(QStringLiteral("Hintergrund/Kaputt.bmp"), "BM kein Bild");
    // A bitmap of 100 × 100 cut to 2,000 bytes: Qt would show it with noise for its lines.
    {
        QImage b(100, 100, QImage::Format_RGB888);
        b.fill(Qt::red);
        QByteArray bmp;
        QBuffer puffer(&bmp);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly) && b.save(&puffer, "BMP"));
        // At 300 bytes a line the full picture needs 30,000 bytes after its header. Cut at 2,000
        // it keeps a valid header and about six lines, so the size stated in the header no longer
        // matches the data.
        datei_schreiben(QStringLiteral("Hintergrund/Halb.bmp"), bmp.left(2000));
    }
    // Set before the dialog opens, so there is a valid picture to return to after each refusal.
    farb_satz.hintergrund_bild = QStringLiteral("Gut.bmp");
    TFarbe* f = farbdialog();
    TF_Hb* h = TF_Hb::instanz();
    h->oeffnen(f);
    ASSERT_EQ(h->FileListBox1->count(), 3);
    h->FileListBox1->setCurrentRow(0);  // "Gut.bmp", "Halb.bmp", "Kaputt.bmp" sorted
    ASSERT_EQ(h->FileListBox1->currentItem()->text(), QStringLiteral("Gut.bmp"));
    for (int zeile : {1, 2}) {
        SCOPED_TRACE(zeile);
        // Cleared for each row, so the comparison below expects exactly one message from this
        // click.
        meldungen.gezeigt.clear();
        h->FileListBox1->setCurrentRow(zeile);
        h->FileListBox1Click();
        EXPECT_EQ(meldungen.texte(), QStringList{kBildNichtLesbar});
        EXPECT_EQ(farb_satz.hintergrund_bild.get(), QStringLiteral("Gut.bmp"));  // the old background stays
        // The list highlights the kept picture again, as the name below it shows.
        ASSERT_NE(h->FileListBox1->currentItem(), nullptr);
        EXPECT_EQ(h->FileListBox1->currentItem()->text(), QStringLiteral("Gut.bmp"));
        EXPECT_TRUE(h->FileListBox1->currentItem()->isSelected());
        EXPECT_EQ(h->Panel5->text(), QStringLiteral("Gut.bmp"));
    }
    // The refusals moved the selection back to "Gut.bmp", so the row is chosen again while the
    // file still exists, and the file is removed only afterwards.
    h->FileListBox1->setCurrentRow(2);

    // A file removed after it was listed: silent, as chosen.
    const int vorher = static_cast<int>(meldungen.gezeigt.size());
    QFile::remove(pfad(QStringLiteral("Hintergrund/Kaputt.bmp")));
    h->FileListBox1Click();
    EXPECT_EQ(static_cast<int>(meldungen.gezeigt.size()), vorher);
    // The name is stored although the file is gone, unlike the unreadable file above, whose name
    // was refused.
    EXPECT_EQ(farb_satz.hintergrund_bild.get(), QStringLiteral("Kaputt.bmp"));
}

// ---- Data-screen layout ----

class DatenbildDialogTest : public GestaltungTest {};

TEST_F(DatenbildDialogTest, BreiteUndVerschiebungGespeichertUndAngewandt) {
    // 1920 × 1080 at 96 pixels per inch is entry 7.
    const int eintrag = datenbild_klasse(1920, 1080, 96);
    ASSERT_EQ(eintrag, 7);
    // The dialog asks this function for its entry, so the real screen plays no part.
    TForm52 d([=] { return eintrag; });
    d.fuellen();
    // Filling sets the same spin boxes a user would, and those changes must not count as edits.
    EXPECT_TRUE(aufrufe.isEmpty());  // filling moves nothing
    d.RxSpinEdit[1]->setValue(1000);
    d.RxSpinEdit[3]->setValue(-20);
    // The window is centred and then shifted: (1920 − 1000) / 2 = 460, less 20 gives 440.
    EXPECT_EQ(datenbild_rechteck(datenbild_satz, eintrag, 1920, 1080).left(), 440);
    EXPECT_EQ(datenbild_rechteck(datenbild_satz, eintrag, 1920, 1080).width(), 1000);
    EXPECT_TRUE(aufrufe.contains(QStringLiteral("datenbild")));
    d.Button1Click();
    const QByteArray b = datei_lesen(kDatenbildDatei);
    // The file holds tables of ten four-byte entries, widths from 0, heights from 40 and shifts
    // from 120. Entry 7 lies 28 bytes into each, so the width is at 28, the height at 68 and the
    // shift at 148.
    EXPECT_EQ(int_bei(b, 0 + 4 * 7), 1000);
    EXPECT_EQ(int_bei(b, 120 + 4 * 7), -20);
    EXPECT_EQ(int_bei(b, 40 + 4 * 7), d.RxSpinEdit[2]->value());  // the other fields stored too
}

TEST_F(DatenbildDialogTest, SchliessfeldUndNeinLassenDatenbildUnveraendert) {
    (void)datenbild_lesen();
    // Both halves of the test compare with this one copy, so neither leaving by the close box nor
    // a declined reset may write the file.
    const QByteArray vorher = datei_lesen(kDatenbildDatei);
    {
        TForm52 d([] { return 7; });
        d.fuellen();
        d.show();
        d.RxSpinEdit[2]->setValue(333);
        d.close();  // the close box
    }
    EXPECT_EQ(datei_lesen(kDatenbildDatei), vorher);
    // The record in memory is checked as well, because edits take effect while the dialog is open
    // and have to be undone when it is left without saving.
    EXPECT_NE(datenbild_satz.hoehe[7], 333);
    {
        TForm52 d([] { return 7; });
        d.fuellen();
        d.RxSpinEdit[2]->setValue(333);
        meldungen.enter = true;  // "Grundeinstellung" answered with Enter: its default "Nein"
        d.Button2Click();
        meldungen.enter = false;
    }
    EXPECT_EQ(datei_lesen(kDatenbildDatei), vorher);
    // Checked after the inner block, so whatever the dialog does when it is destroyed is included.
    EXPECT_NE(datenbild_satz.hoehe[7], 333);
}

// ---- Info window and update check ----

TEST_F(GestaltungTest, InfofensterUndDanksagung) {
    // Has to be set before fuellen(), which builds the version label from it.
    programm_version = QStringLiteral("6.35");
    TInv* i = TInv::instanz();
    i->fuellen();
    i->show();
    EXPECT_EQ(i->Label[11]->text(), QStringLiteral(" Version 6.35"));
    EXPECT_EQ(i->Label[2]->text(), QStringLiteral("Salvorantes-Master"));
    i->Button4Click();
    EXPECT_TRUE(i->isVisible());  // stays open while the update starts
    // The button does not start the update itself; it passes the name of a menu command to the
    // hook.
    EXPECT_EQ(aufrufe.last(), QStringLiteral("AufverfgbareUpdatesprfen1Click"));
    i->Button6Click();
    EXPECT_FALSE(i->isVisible());
    EXPECT_TRUE(TForm25::instanz()->isVisible());
    // Moving on to the second window is not yet the return to the main window. That request comes
    // only when the second window is closed.
    EXPECT_FALSE(aufrufe.contains(QStringLiteral("erneuern")));
    TForm25::instanz()->Button1Click();
    EXPECT_EQ(aufrufe.last(), QStringLiteral("zurueckkehren"));
}

TEST_F(GestaltungTest, WebseiteNurHttpUndHttps) {
    QStringList geoeffnet;
    // Collects addresses instead of opening a browser. The function refers to a local list, so it
    // is removed again at the end of the test.
    browser_setzen([&](const QString& a) { geoeffnet << a; });
    EXPECT_TRUE(webseite_aufrufen(QStringLiteral("https://example.org/neu")));
    EXPECT_FALSE(webseite_aufrufen(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(webseite_aufrufen(QStringLiteral("javascript:alert(1)")));
    // Comparing the whole list shows that the refused addresses did not reach the browser, beyond
    // the false they returned.
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("https://example.org/neu")});
    datei_schreiben(QStringLiteral("Salvorantes.ini"), "[info]\nwebseite=ftp://example.org\n");
    // An address with another scheme in the settings file counts as none and comes back empty, so
    // the check applies when reading as well as when opening.
    EXPECT_EQ(webseite_adresse(), QString());
    datei_schreiben(QStringLiteral("Salvorantes.ini"), "[info]\nwebseite=http://example.org\n");
    EXPECT_EQ(webseite_adresse(), QStringLiteral("http://example.org"));
    browser_setzen({});
}

class UpdateTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        // The command table is global, so it is emptied before bereiche_einrichten() fills it and
        // again in tear-down.
        befehle_leeren();
        farben_lesen();
        // Closing the main window can end the program; the empty function keeps the test process
        // running.
        alte_ende = programm_ende_setzen([] {});
        bereiche_einrichten();
    }
    void TearDown() override {
        programm_starter_setzen({});
        programm_ende_setzen(alte_ende);
        befehle_leeren();
        gestaltung_haken_setzen({});
        ProgrammOrdnerTest::TearDown();
    }
    std::function<void()> alte_ende;
};

TEST_F(UpdateTest, HauptfensterSchliesstNurNachGelungenemStart) {
    // ergebnis is what the replaced start reports: an error code, or no value for success. Only
    // success may close the main window, and then without a message.
    struct Fall { std::optional<int> ergebnis; bool offen; QString meldung; };
    const Fall faelle[] = {
        {kStartDateiFehlt, true, QStringLiteral("Datei wurde nicht gefunden.")},
        {kStartUngueltig, true,
         QStringLiteral("Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.")},
        {std::nullopt, false, QString()},
    };
    for (const Fall& fall : faelle) {
        QStringList gestartet;
        // Set anew for each case, because it refers to that case's expected result and its own
        // list.
        programm_starter_setzen([&](const QString& p, const QString& o) {
            gestartet << p << o;
            return fall.ergebnis;
        });
        TForm1 f;
        f.show();
        meldungen.gezeigt.clear();
        befehl_ausfuehren(QStringLiteral("AufUpdateprfen1Click"));
        EXPECT_EQ(f.isVisible(), fall.offen);
        EXPECT_EQ(meldungen.letzter(), fall.meldung);
        // Path and folder are added together, so two entries mean exactly one start. The ASSERT
        // also protects the index accesses below.
        ASSERT_EQ(gestartet.size(), 2);
        EXPECT_TRUE(gestartet[0].endsWith(QStringLiteral("/Update")));
        // The folder is passed with its closing slash: "/x/" goes with the program "/x/Update".
        EXPECT_EQ(gestartet[0], gestartet[1] + QStringLiteral("Update"));
    }
}

// No starter is set in this fixture, so the call goes through the real start. The folder is given
// with a closing slash, as the menu command passes it.
TEST_F(UpdateTest, EchterStartOhneUpdateProgramm) {
    // No update program ships: the real start reports the missing file.
    EXPECT_FALSE(update_starten(ordner.path() + QStringLiteral("/")));
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("Datei wurde nicht gefunden."));
}

}  // namespace
