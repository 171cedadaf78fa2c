/*
 * Opens the table window on books written by each test and checks its rows, sorting, export,
 * linked records and keyboard use. A test usually writes a layout and a book, opens the window and
 * reads the cells; choosing a row sets the global datensatz_nr and fills the lab table, the
 * medication table and the remark from that record. Where the window is filled without the
 * command, layout_datei has to be set and allge_lesen() called first. Dialog answers are queued
 * before the click that asks for them, and messages are collected in `meldungen`.
 */
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "mainwindow/befehle_tabelle.h"
#include "appearance/stilmanager.h"
#include "tests/support/csv_lesen.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/visits/tabellen_testhilfe.h"

namespace {

class Tform21Test : public TabellenTest {
protected:
    static TLabor_satz labor(int kennung, const QString& name, const QString& wert = QString(),
                             const QString& einheit = QString()) {
        TLabor_satz s;
        std::memset(&s, 0, sizeof s);
        s.kennung = kennung;
        // The texts of a lab record are arrays; index 0 fills the column titled "Labor 1", and the
        // rest stay empty.
        s.laborbezeichnung[0].set(name);
        s.laborwert[0].set(wert);
        s.masseinheit[0].set(einheit);
        return s;
    }
    static TMedi_satz medikament(int kennung, const QString& name) {
        TMedi_satz s;
        std::memset(&s, 0, sizeof s);
        s.kennung = kennung;
        s.medikament[0].set(name);
        return s;
    }
    // Appends to the file record by record, so the order given is the order in which links are
    // looked up. The ASSERT ends this helper only.
    void labor_schreiben(const std::vector<TLabor_satz>& saetze) {
        TypDatei<TLabor_satz> d(pfad(QStringLiteral("Test.lab")));
        for (const TLabor_satz& s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
    void medi_schreiben(const std::vector<TMedi_satz>& saetze) {
        TypDatei<TMedi_satz> d(pfad(QStringLiteral("Test.med")));
        for (const TMedi_satz& s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
};

}  // namespace

// The columns come from the layout: titles, the field whose label equals each header in
// its format, the column types; stays are not listed.
TEST_F(Tform21Test, ColumnsFollowTheLayout) {
    // The empty header is part of the test: it must remain a column of its own, without content,
    // and not shift "Sonstiges 1" to the left.
    layout_schreiben({"Datum", "Behandelnder Arzt", "Kosten für den Arztbesuch", "", "Sonstiges 1"});
    TBuch_satz a = besuch("12.03.2024", "Dr. Braun", "Zahnarzt", 45.0, 1);
    a.sonstiges_1.set(QStringLiteral("ab"));
    buch_schreiben({a, besuch("01.01.2024", "Klinik", "", 0, 3, TBuch_satz::kAufenthalt),
                    besuch("05.01.2023", "Dr. Adler", "Hausarzt", 1234.0, 2)});

    Tform21* t = tabelle_oeffnen();
    const TFilterGrid* g = t->FilterGrid1;
    EXPECT_TRUE(t->isVisible());
    // Maximised: the window manager fits window and frame to the work area, so the button bar
    // at its bottom shows whole.
    EXPECT_TRUE(t->isMaximized());
    // Five headers of the layout plus the record number in front.
    ASSERT_EQ(g->spalten_anzahl(), 6);
    EXPECT_EQ(g->zeile_texte(0),
              (QStringList{" Nr. ", "Datum", "Behandelnder Arzt", "Kosten für den Arztbesuch", "", "Sonstiges 1"}));
    // Sorted by the date label, ascending.
    EXPECT_EQ(g->zeile_texte(1), (QStringList{"3 ", "05.01.2023", "Dr. Adler           ", "1.234,00 €", "",
                                              QString(25, u' ')}));
    // Cells carry padding: the doctor is filled up with blanks on the right to 20 characters,
    // "Sonstiges 1" on the left to 25. Column 0 is the position in the file, not the id, as the
    // other row shows: id 2 at position 3.
    EXPECT_EQ(g->zeile_texte(2), (QStringList{"1 ", "12.03.2024", "Dr. Braun           ", "45,00 €", "",
                                              QString(23, u' ') + "ab"}));
    // The grid counts its title row, the window only the records: 3 against 2.
    EXPECT_EQ(g->zeilen_anzahl(), 3);
    EXPECT_EQ(t->zeilen_anzahl(), 2);
    EXPECT_EQ(treffer_anzahl, 2);

    // One entry per column, in step with `ausrichtung`: number, date and amount have their own
    // types, texts and the empty column a blank.
    const QChar typen[] = {u'I', u'D', u' ', u'C', u' ', u' '};
    const int ausrichtung[] = {kRechts, kMitte, kLinks, kRechts, kLinks, kLinks};
    for (int c = 0; c < 6; ++c) {
        // Stops the test before a null column description would be read.
        ASSERT_NE(g->spalten_info(c), nullptr);
        EXPECT_EQ(g->spalten_info(c)->typ, typen[c]) << c;
        EXPECT_EQ(g->spalten_info(c)->dat_ausrichtung, ausrichtung[c]) << c;
    }
    // Row 1 is the current record; the record editor does not exist yet.
    EXPECT_EQ(datensatz_nr, 3);
    // No function is set in Tform21::satz_bearbeiten() here. The tab test further down sets one
    // and then reaches Button1.
    EXPECT_FALSE(t->Button1->isEnabled());
}

// The table sorts by the layout's sort header (else the date) in the stored direction, as
// dates and amounts, not as texts.
TEST_F(Tform21Test, SortsByDateAndMoneyColumns) {
    // The values are chosen so that sorting as text would give another order: "1.234,00" would
    // come before "45,00" and "9,50", and "20.01.2023" after "05.03.2024".
    buch_schreiben({besuch("20.01.2023", "A", "", 9.5, 1), besuch("05.03.2024", "B", "", 1234.0, 2),
                    besuch("05.03.2021", "C", "", 45.0, 3), besuch("  .  .    ", "D", "", 0.5, 4)});
    struct Fall { QString sortierung; int richtung; QStringList positionen; };
    // Direction 1 is ascending, 2 descending. The empty date of record 4 counts as the earliest. A
    // sort header that is not in the layout leaves the rows in file order instead of falling back
    // to the date.
    const Fall faelle[] = {
        {"", 1, {"4 ", "3 ", "1 ", "2 "}},
        {"", 2, {"2 ", "1 ", "3 ", "4 "}},
        {"Kosten für den Arztbesuch", 1, {"4 ", "1 ", "3 ", "2 "}},
        {"Kosten für den Arztbesuch", 2, {"2 ", "3 ", "1 ", "4 "}},
        {"gibt es nicht", 1, {"1 ", "2 ", "3 ", "4 "}},
    };
    for (const Fall& f : faelle) {
        // The sort setting belongs to the layout file, so it is written anew and the table opened
        // again for each case.
        layout_schreiben({"Behandelnder Arzt", "Datum", "Kosten für den Arztbesuch"}, f.sortierung, f.richtung);
        Tform21* t = tabelle_oeffnen();
        EXPECT_EQ(spalte(t->FilterGrid1, 0), f.positionen) << f.sortierung.toStdString() << ' ' << f.richtung;
    }
    // A click on a title sorts by that column; a second click reverses it.
    Tform21* t = form21();
    // Section 3 is the cost column, because the record number takes section 0.
    emit t->FilterGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(spalte(t->FilterGrid1, 3), (QStringList{"0,50 €", "9,50 €", "45,00 €", "1.234,00 €"}));
    emit t->FilterGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(spalte(t->FilterGrid1, 3), (QStringList{"1.234,00 €", "45,00 €", "9,50 €", "0,50 €"}));
}

// The export writes every row, titles first, each cell trimmed and followed by "#", thirteen
// cells a line, in Windows-1252 with CR LF.
TEST_F(Tform21Test, ExportWritesTheRowsAsHashSeparatedText) {
    layout_schreiben({"Datum", "Behandelnder Arzt", "Ärztliche Fachrichtung"});
    buch_schreiben({besuch("12.03.2024", "Dr. Müller", "Zahnarzt", 0, 1), besuch("05.01.2023", "Dr. Adler", "", 0, 2)});
    Tform21* t = tabelle_oeffnen();

    struct Fall { QString gewaehlt, datei; };
    // ".csv" is added unless the name already ends in it, and the comparison is case-sensitive:
    // "LISTE.CSV" becomes "LISTE.CSV.csv".
    const Fall faelle[] = {{"aus", "aus.csv"}, {"liste.csv", "liste.csv"}, {"LISTE.CSV", "LISTE.CSV.csv"}};
    for (const Fall& f : faelle) {
        // The answer must be waiting before the click, since the export asks for the file name at
        // once.
        dialoge.dateien.push_back(pfad(f.gewaehlt));
        meldungen.gezeigt.clear();
        t->Button4->click();
        QByteArray erwartet;
        // Four titles and nine empty cells make thirteen, each closed by "#", hence ten of them at
        // the end. 0xC4 is "Ä" in Windows-1252, and 0xFC further down is "ü".
        erwartet += "Nr.#Datum#Behandelnder Arzt#\xC4rztliche Fachrichtung##########\r\n";
        erwartet += "2#05.01.2023#Dr. Adler###########\r\n";
        erwartet += "1#12.03.2024#Dr. M\xFCller#Zahnarzt##########\r\n";
        EXPECT_EQ(datei_lesen(f.datei), erwartet) << f.datei.toStdString();
        EXPECT_EQ(meldungen.texte(), QStringList{kExportiert});
    }
    ASSERT_FALSE(dialoge.aufrufe.empty());
    EXPECT_EQ(dialoge.aufrufe.back().art, QStringLiteral("speichern"));
    EXPECT_EQ(dialoge.aufrufe.back().filter, kExportFilter);
}

// Every text of a visit holds "#", a quote and a line break: the export keeps each in its cell.
TEST_F(Tform21Test, ExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    // Specialty stands before doctor here, so the expected cells below follow this order and not
    // that of besuch().
    layout_schreiben({"Datum", "Ärztliche Fachrichtung", "Behandelnder Arzt", "Was wurde gemacht ?",
                      "Überwiesen zum Facharzt", "Diagnoseschlüssel", "Sonstiges 1", "Sonstiges 2"});
    TBuch_satz b = besuch("12.03.2024", csv_schwer("Dr. M"), csv_schwer("Innere"), 0, 1);
    csv_schwer_setzen(b.was_gemacht, b.ueberwiesen_zu, b.diagnoseschluessel, b.sonstiges_1, b.sonstiges_2);
    buch_schreiben({b});
    Tform21* t = tabelle_oeffnen();
    dialoge.dateien.push_back(pfad(QStringLiteral("aus")));
    t->Button4->click();
    const QList<QStringList> saetze = csv_datei_lesen(pfad(QStringLiteral("aus.csv")));
    // The title line and one visit. The line breaks inside the texts must not be counted as
    // further records.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 13);
    // Compared with what the record's fields return, so a text shortened to its field's capacity
    // is expected in that shortened form.
    EXPECT_EQ(saetze[1].mid(0, 9), (QStringList{"1", "12.03.2024", b.fachrichtung.get(), b.arzt.get(),
                                                b.was_gemacht.get(), b.ueberwiesen_zu.get(), b.diagnoseschluessel.get(),
                                                b.sonstiges_1.get(), b.sonstiges_2.get()}));
}

TEST_F(Tform21Test, FailedOrCancelledExportIsNeverReportedAsDone) {
    layout_schreiben({"Datum"});
    buch_schreiben({besuch("12.03.2024", "Dr. Braun")});
    Tform21* t = tabelle_oeffnen();

    // The folder "fehlt" does not exist, so the file cannot be created. The message has to name
    // the path with the ending already added.
    const QString ziel = pfad(QStringLiteral("fehlt/aus"));
    dialoge.dateien.push_back(ziel);
    t->Button4->click();
    EXPECT_EQ(meldungen.texte(), QStringList{export_fehler_text(ziel + ".csv")});

    meldungen.gezeigt.clear();
    // One answer for each of the two clicks below: an empty name stands for a cancelled dialog,
    // and a name of one blank is treated alike.
    dialoge.dateien.push_back(QString());  // cancelled
    dialoge.dateien.push_back(QStringLiteral(" "));
    t->Button4->click();
    t->Button4->click();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_FALSE(existiert(QStringLiteral(" .csv")));
}

TEST_F(Tform21Test, BookWithoutVisitsShowsTheMessageAndNoTable) {
    layout_schreiben({"Datum"});
    // The file is not empty, but its one record is a stay, which this table leaves out.
    buch_schreiben({besuch("01.01.2024", "Klinik", "", 0, 1, TBuch_satz::kAufenthalt)});
    Tform21* t = tabelle_oeffnen();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(meldungen.texte(), QStringList{kKeineDatenTabelle});
    EXPECT_EQ(t->zeilen_anzahl(), 0);
    // Position 0 means no current record, as positions start at 1.
    EXPECT_EQ(datensatz_nr, 0);
}

// A click on a row loads the record's remark, and for a visit the first linked lab and
// medication records, for a stay the last; a record without an id links nothing.
TEST_F(Tform21Test, RowClickLoadsLinkedRecordsAndRemark) {
    layout_schreiben({"Datum", "Behandelnder Arzt"}, "", 1);
    TBuch_satz v = besuch("01.02.2024", "Dr. Braun", "", 0, 5);
    std::strcpy(v.bemerkung, "Zeile 1\r\nZeile 2");
    TBuch_satz k = besuch("02.02.2024", "Klinik", "", 0, 6, TBuch_satz::kAufenthalt);
    // Id 0 marks a record without links. The lab and medication records "fremd" also have id 0 and
    // must not be taken for its own.
    TBuch_satz ohne = besuch("03.02.2024", "Dr. Alt", "", 0, 0);
    buch_schreiben({v, k, ohne});
    // The ids alternate to tell first from last: visit 5 must show "Hb" and not "Leuko", stay 6
    // "BSG" and not "CRP".
    labor_schreiben({labor(5, "Hb", "13,5", "g/dl"), labor(6, "CRP"), labor(5, "Leuko"), labor(6, "BSG"), labor(0, "fremd")});
    medi_schreiben({medikament(5, "Ibuprofen"), medikament(5, "Novalgin"), medikament(0, "fremd")});

    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    Tform21* t = form21();
    t->fachrichtung_ansehen();  // lists every kind: the stay too
    ASSERT_EQ(t->zeilen_anzahl(), 3);
    struct Fall { int zeile; QString labor, wert, medikament, bemerkung; };
    // Row 3 follows row 2 so that a record without links has to clear what was loaded before.
    // Value and unit are joined by a blank, which is why the empty pair of "BSG" gives " ". The
    // line break of the remark, CR LF in the record, arrives as "\n" in the control.
    const Fall faelle[] = {
        {2, "BSG", " ", "", ""},
        {3, "", "", "", ""},
        {1, "Hb", "13,5 g/dl", "Ibuprofen", "Zeile 1\nZeile 2"},
    };
    for (const Fall& f : faelle) {
        // setCurrentCell() takes the row first and counts from 0 below the titles, whereas zelle()
        // takes the column first and counts the title row. The rows are in file order here, so row
        // and position agree.
        t->FilterGrid1->setCurrentCell(f.zeile - 1, 1);
        EXPECT_EQ(datensatz_nr, f.zeile);
        EXPECT_EQ(t->FilterGrid2->zelle(1, 1), f.labor) << f.zeile;
        EXPECT_EQ(t->FilterGrid2->zelle(1, 3), f.wert) << f.zeile;
        EXPECT_EQ(t->FilterGrid3->zelle(1, 2), f.medikament) << f.zeile;
        EXPECT_EQ(t->Memo1->toPlainText(), f.bemerkung) << f.zeile;
    }
    // Both lower tables are turned on their side: the labels stand in column 0 or row 0, and each
    // linked entry fills one column.
    EXPECT_EQ(t->FilterGrid2->zeile_texte(0).mid(0, 3), (QStringList{"", "Labor 1", "Labor 2"}));
    EXPECT_EQ(t->FilterGrid3->zelle(0, 1), QStringLiteral("Beschwerden"));
    EXPECT_EQ(t->FilterGrid3->zelle(0, 11), QStringLiteral("Haltbar bis"));
}

TEST_F(Tform21Test, SpecialtyFillListsEveryKindWithTheTrimmedSpecialty) {
    layout_schreiben({"Ärztliche Fachrichtung"});
    // Position 3 differs only by blanks at the end and is to be listed, as is the stay at position
    // 2. Position 4 differs in case and is left out.
    buch_schreiben({besuch("01.01.2024", "A", "Zahnarzt"), besuch("02.01.2024", "B", "Zahnarzt", 0, 0, TBuch_satz::kAufenthalt),
                    besuch("03.01.2024", "C", "Zahnarzt   "), besuch("04.01.2024", "D", "zahnarzt"),
                    besuch("05.01.2024", "E", "Augenarzt")});
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    // The blank in front shows that the chosen specialty is trimmed as well.
    gewaehlte_fachrichtung = QStringLiteral(" Zahnarzt");
    Tform21* t = form21();
    t->fachrichtung_ansehen();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(spalte(t->FilterGrid1, 0), (QStringList{"1 ", "2 ", "3 "}));
    EXPECT_EQ(spalte(t->FilterGrid1, 1), (QStringList{"Zahnarzt", "Zahnarzt", "Zahnarzt"}));
}

// The main window's command: an empty book gets its message, a book with visits its table
// with row 1 chosen.
TEST_F(Tform21Test, CommandOpensTheTableOrSaysTheBookIsEmpty) {
    // An existing file without records; the command must stop before it opens or counts a window.
    buch_schreiben({});
    Datendateibearbeiten1Click(nullptr);
    EXPECT_EQ(meldungen.texte(),
              QStringList{"   Noch keine Salvorantesdaten vorhanden. \n  Bitte geben Sie Ihre Salvorantesdaten ein. "});
    EXPECT_FALSE(form21()->isVisible());
    EXPECT_EQ(fenster_offen, 0);

    meldungen.gezeigt.clear();
    buch_schreiben({besuch("05.01.2023", "Dr. Adler", "Hausarzt", 0, 1)});
    Datendateibearbeiten1Click(nullptr);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_TRUE(form21()->isVisible());
    EXPECT_EQ(form21()->windowTitle(), QStringLiteral("Salvorantesbuch bearbeiten/ansehen"));
    EXPECT_EQ(auswahl_code, 8);
    EXPECT_EQ(datensatz_nr, 1);
    EXPECT_EQ(fenster_offen, 1);
    // The layout was created from the labels: twelve columns and the record number.
    EXPECT_EQ(form21()->FilterGrid1->spalten_anzahl(), 13);
    // Closing by the button takes the window out of the count again, from 1 back to 0.
    form21()->Button2->click();
    EXPECT_FALSE(form21()->isVisible());
    EXPECT_EQ(fenster_offen, 0);
}

// Without the mouse: Tab leaves the table and the remark for every button, and Enter on the row
// the arrows chose opens that record in the editor, as a double click does.
TEST_F(Tform21Test, TabReachesEveryButtonAndEnterOnARowOpensItsRecord) {
    buch_schreiben({besuch("05.01.2023", "Dr. Adler", "Hausarzt", 0, 1), besuch("07.01.2023", "Dr. Braun", "", 0, 2)});
    // No record has position -1, so the value tells whether the editing function was called at
    // all.
    int bearbeitet = -1;
    // The function is shared by the class and captures the local variable by reference. It is
    // therefore emptied at the end of the test, before that variable goes out of scope.
    Tform21::satz_bearbeiten() = [&] { bearbeitet = datensatz_nr; };
    Tform21* t = tabelle_oeffnen();
    // With text in the remark, a Tab typed into it instead of moving on would show in the
    // comparison below.
    t->Memo1->setPlainText(QStringLiteral("Bemerkung"));
    EXPECT_EQ(tab_gang(t->FilterGrid1, 8), (QStringList{"FilterGrid2", "FilterGrid3", "Memo1", "Button1", "Button2",
                                                        "Button3", "Button4", "Button5"}));
    EXPECT_EQ(t->Memo1->toPlainText(), QStringLiteral("Bemerkung"));

    // The walk by Tab ended on the last button, so the arrow keys need the focus back in the
    // table.
    t->FilterGrid1->setFocus();
    QTest::keyClick(t->FilterGrid1, Qt::Key_Down);
    // Read before Enter is pressed: column 0 of the second record's row holds the position the
    // editing function should see.
    const int zweite = t->FilterGrid1->zelle(0, 2).trimmed().toInt();
    QTest::keyClick(t->FilterGrid1, Qt::Key_Return);
    EXPECT_EQ(bearbeitet, zweite);
    EXPECT_FALSE(t->isVisible());
    Tform21::satz_bearbeiten() = {};
}

// The table as the user sees it, saved for a look.
TEST_F(Tform21Test, Screenshot) {
    stilmanager_einrichten();
    optionen_satz.liste_zeilen_wechsel = 1;
    farb_satz.zeilen_farbe = 0xD8F0EC;
    // Direction 2 lists the latest date first, which puts record 12 in row 1.
    layout_schreiben({"Datum", "Ärztliche Fachrichtung", "Behandelnder Arzt", "Beschwerden/Anlass", "Was wurde gemacht ?",
                      "Kosten für den Arztbesuch", "Kennung"},
                     "", 2);
    const char* aerzte[] = {"Dr. Müller", "Dr. Schmidt", "Praxis Weber", "Dr. Özdemir", "Dr. Braun", "Dr. Adler"};
    const char* fach[] = {"Allgemeinmedizin", "Zahnarzt", "Augenarzt", "Internist", "Orthopädie", "Hautarzt"};
    std::vector<TBuch_satz> saetze;
    for (int i = 0; i < 12; ++i) {
        // Dates advance by 23 days and costs by 7.25, so the twelfth visit falls on 20.09.2023 and
        // costs 89.75. Names and specialties repeat after six.
        TBuch_satz s = besuch(datum_text_aus(QDate(2023, 1, 10).addDays(i * 23)), QString::fromUtf8(aerzte[i % 6]),
                              QString::fromUtf8(fach[i % 6]), 10.0 + i * 7.25, i + 1);
        s.diagnose.set(i % 2 ? QStringLiteral("Rückenschmerzen") : QStringLiteral("Kontrolle"));
        s.was_gemacht.set(QStringLiteral("Untersuchung, Beratung"));
        // The remark is a plain byte array without a set() of its own, so the text is encoded to
        // Windows-1252 here before it is copied.
        const QByteArray bemerkung = cp1252::encode(QStringLiteral("Nächste Kontrolle in drei Monaten.\r\nÜberweisung mitnehmen."));
        std::memcpy(s.bemerkung, bemerkung.constData(), static_cast<size_t>(bemerkung.size()));
        saetze.push_back(s);
    }
    buch_schreiben(saetze);
    // Linked to id 12, the record chosen when the table opens, so that the lower tables have
    // content in the picture.
    labor_schreiben({labor(12, "Hämoglobin", "13,5", "g/dl")});
    medi_schreiben({medikament(12, "Ibuprofen 400")});

    Tform21* t = tabelle_oeffnen();
    t->resize(1100, 720);
    QApplication::processEvents();
    const QImage bild = t->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    bild.save(QDir::tempPath() + QStringLiteral("/salvorantes_tform21.png"));
    fenster_faerber_setzen({});
    // Column 7 is the seventh header, "Kennung", after the record number. The check confirms that
    // the row chosen is the one the lab record is linked to.
    EXPECT_EQ(t->FilterGrid1->zelle(7, 1).trimmed(), QStringLiteral("12"));
    EXPECT_EQ(t->FilterGrid2->zelle(1, 1), QStringLiteral("Hämoglobin"));
}
