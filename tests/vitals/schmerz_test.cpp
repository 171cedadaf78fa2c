// The pain diary: the day entry without a diary file, the label editor's missing file, the
// column widths file, the table's columns and titles, and its picture.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_vitals.h"
#include "mainwindow/befehle_vitals_pef.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "storage/datei_ersetzen.h"
#include "storage/einstellungen.h"
#include "tests/support/modal_treiber.h"
#include "tests/vitals/vitals_hilfen.h"
#include "tests/support/csv_lesen.h"
#include "vitals/pef_schmerz_bild.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/schmerz.h"
#include "vitals/taufrufen.h"
#include "vitals/te_schmerz.h"
#include "vitals/schmerz_eingabe.h"
#include "vitals/schmerz_aendern.h"
#include "vitals/tpef.h"
#include "vitals/tschmerz_buch.h"
#include "vitals/vitals_texte.h"

namespace {
// Builds one stored day through schmerz_satz_bauen, so the tests get records put together by the
// program's own code. The values fixed here reappear in the table test: the mark in marken[0]
// shows in column 2, the "L" in seiten[6] in column 13, the strength in column 17 and the mood in
// column 19. Changing them here means changing those expectations too.
TSchmerz_satz tag(const QString& datum, const QString& staerke, const QString& stimmung = QStringLiteral("2")) {
    SchmerzFelder f;
    f.datum = datum;
    f.marken[0] = QStringLiteral("x");
    f.seiten[6] = QStringLiteral("L");
    f.staerke = staerke;
    f.befinden[0] = stimmung;
    f.bemerkung = QStringLiteral("Zeile 1\nZeile 2");
    return schmerz_satz_bauen(f);
}
}  // namespace

// Types one day into the entry window, saves it twice under different dates and reads the diary
// file back. The window counts its fields from 1 and the record from 0, so Edit(2) ends up in
// tageszeit[1] and ComboBox(1) in gelenk_seite[0].
TEST_F(VitalsTest, FirstSavedDayCreatesTheBooksOwnDiary) {
    ASSERT_TRUE(schmerz_menue_lesen());
    stamm_satz.farbschalter_schmerztagebuch = 1;
    // The colour of strength n sits at index n - 1, so index 9 belongs to strength 10. Strength 0
    // has no slot of its own and is shown in white.
    stamm_satz.schmerzstaerke_farbe[9] = 0x123456;
    TForm19 e;
    e.vorbereiten();
    EXPECT_EQ(e.Label(17)->text(), QStringLiteral("Schmerzstärke"));
    EXPECT_EQ(e.ComboBox(7)->currentText(), QStringLiteral("L"));  // the knee row's preset
    e.DateEdit1->setText(QStringLiteral("04.03.2024"));
    e.Edit(2)->setText(QStringLiteral("?"));  // any typed text counts as a mark
    // One character too many on purpose: the record keeps only "BB". The 300-character remark
    // below is cut in the same way, to 255.
    e.ComboBox(1)->setCurrentText(QStringLiteral("BBB"));
    e.RxSpinEdit(9)->setValue(10);
    EXPECT_EQ(e.farbe_von(e.RxSpinEdit(9)), windows_farbe(0x123456));
    e.RxSpinEdit(9)->setValue(0);
    EXPECT_EQ(e.farbe_von(e.RxSpinEdit(9)), QColor(Qt::white));
    e.RxSpinEdit(9)->setValue(10);
    e.Memo1->setPlainText(QString(300, u'm'));
    ASSERT_FALSE(existiert(QStringLiteral("Buch.smz")));
    e.Button1Click();
    e.DateEdit1->setText(QStringLiteral("01.03.2024"));
    // Only the date was changed, since the window kept its other values after the first save. The
    // new day is put before the stored one, which is why the day of 04.03.2024 is checked as
    // tage[1] below.
    e.Button1Click();  // earlier than every stored day: to the front
    const auto tage = alle<TSchmerz_satz>(QStringLiteral("Buch.smz"));
    ASSERT_EQ(tage.size(), 2u);
    EXPECT_EQ(tage[0].datum.get(), QStringLiteral("01.03.2024"));
    const TSchmerz_satz& t = tage[1];
    EXPECT_EQ(t.tageszeit[1].get(), QStringLiteral("x"));
    EXPECT_EQ(t.tageszeit[0].get(), QString());
    EXPECT_EQ(t.gelenk_seite[0].get(), QStringLiteral("BB"));
    EXPECT_EQ(t.gelenk_seite[6].get(), QStringLiteral("L"));
    EXPECT_EQ(t.schmerzstaerke.get(), QStringLiteral("10"));
    EXPECT_EQ(t.bemerkung.get().size(), 255);
    // The 110 bytes from offset 32 must be written as zeros, so a stored day carries no chance
    // memory contents into the file.
    EXPECT_EQ(roh(t).mid(32, 110), QByteArray(110, '\0'));
    // The window keeps its values for the next day and says nothing.
    EXPECT_EQ(e.Edit(2)->text(), QStringLiteral("?"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// Runs the same command twice, because the first call only creates the label file and reports it,
// and the second one opens the editor. The labels of the fresh file are not the ones
// "Grundeinstellung" writes: row 26 goes from "Zusätzliches Medikament1" to "Bemerkung", row 27
// from "Wirksamkeit" to "Gelenkrheuma".
TEST_F(VitalsTest, LabelEditorCreatesAMissingFileFirstAndWritesTheDefaultsAtOnce) {
    befehle_vitals_pef_einrichten();
    ASSERT_FALSE(existiert(kSchmerzMenueDatei));
    ModalSchritte modal;
    modal.einsetzen();
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kSchmerzBeschriftungen)));
    EXPECT_EQ(meldungen.letzter(), pef_schmerz_text::kLabelDateiNeu);
    EXPECT_TRUE(modal.gezeigt.isEmpty());  // the editor does not open this time
    ASSERT_EQ(datei_lesen(kSchmerzMenueDatei).size(), 1517);
    ASSERT_TRUE(schmerz_menue_lesen());
    EXPECT_EQ(schmerz_menue_satz.beschriftung[26].get(), QStringLiteral("Zusätzliches Medikament1"));
    EXPECT_EQ(schmerz_menue_satz.beschriftung[27].get(), QStringLiteral("Wirksamkeit"));

    // The second call opens it; "Grundeinstellung" on Yes writes the defaults at once.
    schmerz_menue_satz.beschriftung[30].set(QStringLiteral("bleibt"));
    // Row 30 has to be in the file before the editor opens. It is the marker which shows at the
    // end that "Grundeinstellung" leaves this row alone.
    ASSERT_TRUE(schmerz_menue_speichern());
    modal.schritte.push_back([&](QDialog* d) {
        auto* f = static_cast<TE_schmerz*>(d);
        EXPECT_EQ(f->Edit(26)->text(), QStringLiteral("Zusätzliches Medikament1"));
        // The answer is queued before the click, because the question is asked while Button3Click
        // runs. No must leave row 27 as it was; the Yes that follows replaces the rows and saves
        // them without a further click.
        meldungen.antworten = {Antwort::Nein};
        f->Button3Click();
        EXPECT_EQ(f->Edit(27)->text(), QStringLiteral("Wirksamkeit"));
        meldungen.antworten = {Antwort::Ja};
        f->Button3Click();
        EXPECT_EQ(f->Label(27)->text(), QStringLiteral("Gelenkrheuma"));
        f->Edit(5)->setText(QString());
        f->Button2Click();  // closes without saving the emptied row
    });
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kSchmerzBeschriftungen)));
    EXPECT_EQ(modal.gezeigt, QStringList{QStringLiteral("TE_schmerz")});
    // Reads the file again so that the checks see what was stored, not what memory still holds.
    // Row 5 reads "Abends" although its field was emptied, because the editor was closed without
    // saving after the defaults had been written.
    ASSERT_TRUE(schmerz_menue_lesen());
    EXPECT_EQ(schmerz_menue_satz.beschriftung[26].get(), QStringLiteral("Bemerkung"));
    EXPECT_EQ(schmerz_menue_satz.beschriftung[27].get(), QStringLiteral("Gelenkrheuma"));
    EXPECT_EQ(schmerz_menue_satz.beschriftung[5].get(), QStringLiteral("Abends"));
    EXPECT_EQ(schmerz_menue_satz.beschriftung[30].get(), QStringLiteral("bleibt"));
}

// Checks which of the numbered width sets a screen uses. In these cases 96 dpi gives odd set
// numbers and the higher resolutions even ones: 800 × 600 uses set 1 at 96 dpi and set 0 at 120.
TEST(Spaltenbreiten, SetsOfTheScreenClasses) {
    const struct {
        int b, h;
        double dpi;
        // A large screen writes several sets but reads one, the last of those written: 1920 × 1200
        // at 96 dpi writes 3, 5 and 7 and reads 7. Keep the two functions in step, or saved widths
        // would not be found again.
        std::vector<int> schreiben;
        int lesen;
    } faelle[] = {
        {800, 600, 96, {1}, 1},         {800, 600, 120, {0}, 0},          {1366, 768, 96, {3}, 3},
        {1280, 720, 96, {5}, 5},        {1024, 600, 96, {5}, 5},          {1920, 1080, 96, {3, 5}, 5},
        {1920, 1200, 96, {3, 5, 7}, 7}, {1920, 1200, 144, {2, 4, 6}, 6},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(breiten_saetze_schreiben({f.b, f.h}, f.dpi), f.schreiben) << f.b << "x" << f.h;
        EXPECT_EQ(breiten_satz_lesen({f.b, f.h}, f.dpi), f.lesen) << f.b << "x" << f.h;
    }
    const TSpaltenbreiten_satz s = spaltenbreiten_standard({800, 600});
    const auto a = breiten_aus(s, {800, 600}, 120);
    EXPECT_EQ(a[2], 70);
    EXPECT_EQ(a[9], 360);
    EXPECT_EQ(a[10], 0);   // columns 10 to 13 start hidden on 800 × 600
    EXPECT_EQ(a[26], 395);
    EXPECT_EQ(a[27], 0);
    EXPECT_EQ(breiten_aus(s, {1920, 1200}, 96)[26], 500);
    EXPECT_EQ(schmerz_titel_hoehe({1024, 600}), 24);
    EXPECT_EQ(schmerz_titel_hoehe({1280, 720}), 160);
    EXPECT_EQ(schmerz_titel_hoehe({1600, 1200}), 180);
}

// Takes one widths file through its states in turn. Each step builds on the file the step before
// left behind, so the order of the blocks matters.
TEST_F(VitalsTest, WidthsFileMissingShortOrGood) {
    const QString datei = pfad(kSpaltenbreitenDatei);
    const QSize schirm(1366, 768);
    TSpaltenbreiten_satz speicher{};

    // Missing: created with the defaults, which apply.
    auto b = spaltenbreiten_lesen(datei, schirm, 96, speicher);
    EXPECT_EQ(b[0], 30);
    EXPECT_EQ(b[26], 395);
    ASSERT_EQ(datei_lesen(kSpaltenbreitenDatei).size(), 1140);

    // Good: a stored width is read back; a width below 11 is stored as 0.
    std::vector<int> breiten(29, 40);
    breiten[3] = 10;
    ASSERT_TRUE(spaltenbreiten_speichern(datei, schirm, 96, breiten, 64, speicher));
    TSpaltenbreiten_satz neu{};
    b = spaltenbreiten_lesen(datei, schirm, 96, neu);
    EXPECT_EQ(b[2], 40);
    EXPECT_EQ(b[3], 0);
    // At 1366 × 768 and 96 dpi set 3 is the one in use. Slot 29 is the first one behind the last
    // column, so it holds the 64 passed as default width and not a value from the list.
    EXPECT_EQ(neu.breite(3, 29), 64);  // slots beyond the table take the default width
    EXPECT_EQ(neu.breite(5, 2), 25);   // a set the screen does not reach stays as created

    // Short: the defaults from memory, and the file written anew once.
    datei_schreiben(kSpaltenbreitenDatei, QByteArray(100, '\x01'));
    // With 100 bytes instead of 1140 nothing of the file is used: column 2 gets its default of 20,
    // neither the 40 saved before nor anything made from the file's bytes.
    b = spaltenbreiten_lesen(datei, schirm, 96, neu);
    EXPECT_EQ(b[2], 20);
    EXPECT_EQ(datei_lesen(kSpaltenbreitenDatei).size(), 1140);

    // Another screen width: every set goes back to the defaults; another height alone keeps them.
    ASSERT_TRUE(spaltenbreiten_speichern(datei, schirm, 96, breiten, 64, speicher));
    // The read that keeps the widths has to come first, since the one for 1440 × 900 puts the sets
    // back to the defaults.
    EXPECT_EQ(spaltenbreiten_lesen(datei, {1366, 1000}, 96, neu)[2], 40);
    EXPECT_EQ(spaltenbreiten_lesen(datei, {1440, 900}, 96, neu)[2], 20);

    // A file that cannot be written: the defaults still apply and nothing loops.
    const QString gesperrt = ordner.filePath(QStringLiteral("fehlt/FstbGridb.str"));
    EXPECT_EQ(spaltenbreiten_lesen(gesperrt, schirm, 96, neu)[26], 395);
    EXPECT_FALSE(QFileInfo::exists(gesperrt));
}

// A label and a remark that hold "#", a quote and a line break stay in their cells.
TEST_F(VitalsTest, PainExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    ASSERT_TRUE(schmerz_menue_lesen());
    // Set before kopf_einrichten, which takes the column titles from this record; the export then
    // writes them as its first line of fields.
    schmerz_menue_satz.beschriftung[17].set(csv_schwer(QStringLiteral("Stärke")));
    TSchmerz_satz s = tag(QStringLiteral("01.03.2024"), QStringLiteral("7"));
    s.bemerkung.set(csv_schwer(QStringLiteral("Notiz")));
    schreiben<TSchmerz_satz>(QStringLiteral("Buch.smz"), {s});
    Tschmerz_buch w;
    w.kopf_einrichten();
    ASSERT_TRUE(w.daten_ansehen());
    dialoge.dateien = {ordner.filePath(QStringLiteral("schmerz"))};
    w.Button4Click();
    const QList<QStringList> saetze = csv_datei_lesen(ordner.filePath(QStringLiteral("schmerz.csv")));
    // Two records, the titles and one day, even though the texts contain line breaks. An export
    // without proper quoting would split them into more records.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 26);
    // The export leaves out the running number in column 0, so its fields lie one place before the
    // table's columns: label 17 is field 16, and the date from column 1 is field 0.
    EXPECT_EQ(saetze[0][16], schmerz_menue_satz.beschriftung[17].get());
    EXPECT_EQ(saetze[1][0], QStringLiteral("01.03.2024"));
    EXPECT_TRUE(saetze[1].contains(s.bemerkung.get()));
}

TEST_F(VitalsTest, PainTableShowsTheDaysUnderTheUsersLabelsAndSavesItsPicture) {
    ASSERT_TRUE(schmerz_menue_lesen());
    schmerz_menue_satz.beschriftung[17].set(QStringLiteral("Stärke"));
    stamm_satz.farbschalter_schmerztagebuch = 1;
    // Index 6 is the colour of strength 7, the strength of the first day. The second day has
    // strength 0 and so must show neither a strength colour nor bold type.
    stamm_satz.schmerzstaerke_farbe[6] = 0x0000C0;
    stamm_satz.vorname.set(QStringLiteral("Anna"));
    stamm_satz.name.set(QStringLiteral("Berger"));
    schreiben<TSchmerz_satz>(QStringLiteral("Buch.smz"), {tag(QStringLiteral("01.03.2024"), QStringLiteral("7")),
                                                          tag(QStringLiteral("02.03.2024"), QStringLiteral("0"))});
    Tschmerz_buch w;
    w.kopf_einrichten();
    ASSERT_TRUE(w.daten_ansehen());
    TFilterGrid* g = w.FilterGrid1;
    EXPECT_EQ(g->spalten_anzahl(), 29);
    // The title row counts as a row, so two days make three rows and the first day is row 1.
    ASSERT_EQ(g->zeilen_anzahl(), 3);
    EXPECT_EQ(g->titel(0), QStringLiteral(" Nr. "));
    EXPECT_EQ(g->titel(17), QStringLiteral("Stärke"));
    EXPECT_EQ(g->titel(26), QStringLiteral("Zusätzliches Medikament1"));
    EXPECT_EQ(g->titel(27), QString());
    EXPECT_EQ(w.Label(6)->text(), QStringLiteral("Anna Berger"));
    EXPECT_EQ(w.Label(8)->text(), QStringLiteral("Wirksamkeit"));
    EXPECT_EQ(g->zeile_texte(1).mid(0, 3), (QStringList{QStringLiteral("1 "), QStringLiteral("01.03.2024"),
                                                        QStringLiteral("x")}));
    EXPECT_EQ(g->zelle(13, 1), QStringLiteral("L"));
    EXPECT_EQ(g->zelle(19, 1), QStringLiteral("2"));
    const ZellZustand frei;
    EXPECT_EQ(g->zell_malen(17, 1, frei).pinsel.color(), windows_farbe(0x0000C0));  // strength 7
    EXPECT_TRUE(g->zell_malen(17, 1, frei).font.bold());
    // Moods count from 1 like the strengths, so mood "2" takes the colour at index 1.
    EXPECT_EQ(g->zell_malen(19, 1, frei).pinsel.color(), windows_farbe(stamm_satz.bewertung_farbe[1]));
    EXPECT_FALSE(g->zell_malen(17, 2, frei).font.bold());  // 0 keeps the row colour
    EXPECT_TRUE(existiert(kSpaltenbreitenDatei));

    w.resize(900, 500);
    dialoge.dateien = {ordner.filePath(QStringLiteral("Bild"))};
    w.Button5Click();
    const QImage bild(ordner.filePath(QStringLiteral("Bild.Bmp")), "BMP");
    ASSERT_FALSE(bild.isNull());
    // The picture has the size of the whole window, not of the table alone.
    EXPECT_EQ(bild.size(), w.size());
    dialoge.dateien = {};
    w.Button5Click();  // cancelled: nothing more is written
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.Bmp"), QStringLiteral("*.bmp")}).size(), 1);
    // A picture that cannot be put in place (a full disk) leaves the old file whole and says so.
    const QString alt = ordner.filePath(QStringLiteral("Alt.bmp"));
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altes Bild");
    }
    // Makes the replacing fail for this one path, in place of a full disk. The earlier check is
    // put back right after the click, before any assertion can leave the test, so that later tests
    // can replace files again.
    const ErsetzenPruefung vorher = ersetzen_pruefung_setzen([&](const QString& p) { return p != alt; });
    dialoge.dateien = {alt};
    meldungen.gezeigt.clear();
    w.Button5Click();
    ersetzen_pruefung_setzen(vorher);
    EXPECT_EQ(meldungen.texte(), QStringList{pef_schmerz_text::kBildFehler.arg(alt)});
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("altes Bild"));
    // Hidden files are listed too, so a temporary file left over from the failed save would be
    // noticed.
    EXPECT_TRUE(QDir(ordner.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());

    // An ending is kept when it is written "bmp" or "BMP"; with mixed case as in "bild.bMp", or
    // another ending, ".Bmp" is added behind it. An empty name stays empty, so a cancelled dialog
    // does not turn into a file called ".Bmp".
    const struct {
        const char *gewaehlt, *ziel;
    } namen[] = {{"Bild", "Bild.Bmp"}, {"Bild.bmp", "Bild.bmp"}, {"Bild.BMP", "Bild.BMP"},
                 {"Bild.png", "Bild.png.Bmp"}, {"bild.bMp", "bild.bMp.Bmp"}, {"", ""}};
    for (const auto& n : namen)
        EXPECT_EQ(bild_dateiname(QString::fromUtf8(n.gewaehlt)), QString::fromUtf8(n.ziel)) << n.gewaehlt;
}

// The number of files of a kind decides the way: one peak-flow series opens directly, two diaries
// lead through the chooser. Deleting a diary asks through the chooser as well.
TEST_F(VitalsTest, PainAndPeakFlowCommandsOpenDirectlyOrThroughTheChooser) {
    befehle_vitals_einrichten();
    befehle_vitals_pef_einrichten();
    stamm_satz.vorname.set(QStringLiteral("Anna"));
    stamm_satz.name.set(QStringLiteral("Berger"));
    datei_schreiben(QStringLiteral("Buch.Sal"), {});
    datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
    datei_schreiben(QStringLiteral("Buch.pef"), {});
    schreiben<TSchmerz_satz>(QStringLiteral("Buch.smz"), {tag(QStringLiteral("01.03.2024"), QStringLiteral("3"))});
    schreiben<TSchmerz_satz>(QStringLiteral("Buch2024.smz"), {tag(QStringLiteral("02.03.2024"), QStringLiteral("4")),
                                                              tag(QStringLiteral("03.03.2024"), QStringLiteral("5"))});
    ModalSchritte modal;
    modal.einsetzen();

    // One peak-flow series: the entry opens at once, modally, with the owner's name.
    modal.schritte.push_back([](QDialog* d) { static_cast<TPef*>(d)->Button2Click(); });
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kPefWerteerfassen)));
    EXPECT_EQ(modal.gezeigt, QStringList{QStringLiteral("TPef")});
    EXPECT_EQ(modal.titel.last(), QStringLiteral("PEF-werte erfassen für Anna Berger"));
    // Its list reports the empty series.
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kPefWerteBearbeiten)));
    EXPECT_EQ(meldungen.letzter(), vitals_text::kKeineDaten);

    // Two diaries: the table command asks for the diary first.
    modal.schritte.push_back([](QDialog* d) {
        auto* c = static_cast<TAufrufen*>(d);
        // A failed ASSERT leaves only this step, not the whole test. The row is then searched by
        // its name, so the test does not depend on the order of the list.
        ASSERT_EQ(c->FileListBox1->count(), 2);
        for (int i = 0; i < c->FileListBox1->count(); ++i)
            if (c->FileListBox1->item(i)->text() == QStringLiteral("Buch2024.smz")) c->FileListBox1->setCurrentRow(i);
        c->Button1Click();
    });
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kSchmerztagebuchBearbeiten)));
    EXPECT_EQ(modal.titel.last(), QStringLiteral("Schmerztagebuch auswählen"));
    Tschmerz_buch* t = Tschmerz_buch::instanz();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->FilterGrid1->zeilen_anzahl(), 3);
    EXPECT_EQ(t->FilterGrid1->zelle(1, 2), QStringLiteral("03.03.2024"));
    t->Button2Click();
    // Closing only hides the window; the pointer from instanz() can still be used here.
    EXPECT_FALSE(t->isVisible());

    // Deleting always goes through the chooser, its names in red; No keeps the file.
    modal.schritte.push_back([&](QDialog* d) {
        auto* c = static_cast<TAufrufen*>(d);
        EXPECT_EQ(c->FileListBox1->palette().color(QPalette::Text), QColor(Qt::red));
        c->FileListBox1->setCurrentRow(0);
        meldungen.antworten = {Antwort::Nein};
        c->Button1Click();
    });
    ASSERT_TRUE(befehl_ausfuehren(QString(befehl_name::kSchmerztagebuchLoeschen)));
    EXPECT_EQ(modal.titel.last(), QStringLiteral("Schmerztagebuch Datei löschen"));
    // Both files are checked because the step picks row 0 without looking at which diary stands
    // there.
    EXPECT_TRUE(existiert(QStringLiteral("Buch.smz")));
    EXPECT_TRUE(existiert(QStringLiteral("Buch2024.smz")));
}

// A day stored before the shown one meanwhile moves it a place on: "Speichern" and "Löschen" of
// the diary's editor write nothing and say so (the table then shows the diary as it is). Enter on
// the delete question deletes nothing.
TEST_F(VitalsTest, PainDiaryEditorWritesNothingWhenItsDayMovedMeanwhile) {
    messreihe_name = QStringLiteral("Buch");
    const QString datei = QStringLiteral("Buch.smz");
    schreiben<TSchmerz_satz>(datei, {tag(QStringLiteral("01.03.2024"), QStringLiteral("3")),
                                     tag(QStringLiteral("03.03.2024"), QStringLiteral("5"))});
    // Plays another window that stores a day in the meantime: it puts the day at the front of the
    // file, which moves each stored day one place on.
    const auto frueher = [&](const QString& datum) {
        auto s = alle<TSchmerz_satz>(datei);
        s.insert(s.begin(), tag(datum, QStringLiteral("1")));
        schreiben<TSchmerz_satz>(datei, s);
    };
    datensatz_anzahl = 2;
    // The editor finds its day by this number, counted from 1, so it shows 03.03.2024. After the
    // insertion place 2 holds 01.03.2024, and saving by number alone would overwrite that day.
    datensatz_nr = 2;
    TForm20 e;
    e.ausgeben();
    frueher(QStringLiteral("28.02.2024"));
    // Taken after the insertion, so the comparison covers only what the editor itself writes.
    QByteArray stand = datei_lesen(datei);
    e.Button1Click();
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);

    // The insertion has moved 03.03.2024 to place 3, so the second editor starts out in agreement
    // with the file.
    datensatz_nr = 3;
    TForm20 f;
    f.ausgeben();
    // Enter takes the default answer of the question, which has to be No. The day is still unmoved
    // here, so it is this answer alone that keeps it.
    meldungen.enter = true;
    f.Button2Click();
    meldungen.enter = false;
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen(datei), stand);
    frueher(QStringLiteral("27.02.2024"));
    stand = datei_lesen(datei);
    meldungen.antworten = {Antwort::Ja};
    f.Button2Click();
    // Even a Yes deletes nothing now: the day shown has moved from place 3 to 4, and place 3 holds
    // 01.03.2024.
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
}
