/*
 * Writes a book with one visit and three stays plus linked lab and medication records, opens the
 * stays table through its menu command and compares cells, messages and exported bytes. The
 * command returns while the window is open, so the tests go on with the window from
 * k_r_bearbeiten(). Linked records are found through kennung, and the chosen row sets
 * datensatz_nr, which the record editor is then opened on.
 */
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "tests/support/csv_lesen.h"
#include "tests/visits/aufenthalt_testhilfe.h"
#include "visits/besuch.h"
#include "visits/buch_tabellenfenster.h"

namespace {

class StaysTabelle : public AufenthaltTest {
protected:
    void SetUp() override {
        AufenthaltTest::SetUp();
        // The stays are stored neither oldest nor newest first, and behind a visit, so a table
        // that just copied the file would fail. Their ids 2, 3 and 4 equal their places in the
        // book, counted from 1.
        TBuch_satz a = stay("10.01.2024", "Klinik Nord", 2, "Erika", true);
        a.behandlung[0].set("Massage");
        a.hilfsmittel[2].set("Gehstock");
        // The blanks around the text must be gone in the table cell and in the export.
        a.station.set(" 3B ");
        bemerkung_setzen(a.bemerkung, "Knie\nlinks");
        buch_schreiben({besuch("01.01.2024", "Dr. Berg", {}, 1), a,
                        stay("05.03.2024", "Reha Süd", 3, "Bernd Langername-Überlang"),
                        stay("01.02.2023", "Klinik West", 4, "Erika")});
        // Two lab records linked to the stay: the first is shown.
        TLabor_satz l1{}, l2{};
        l1.kennung = l2.kennung = 2;
        l1.laborbezeichnung[0].set("Hb");
        l1.laborwert[0].set("13,5");
        l1.masseinheit[0].set("g/dl");
        l2.laborbezeichnung[0].set("Leukozyten");
        datei_schreiben(QStringLiteral("Test.lab"), roh(l1) + roh(l2));
        TMedi_satz m{};
        m.kennung = 2;
        m.medikament[0].set("Ibuprofen");
        datei_schreiben(QStringLiteral("Test.med"), roh(m));
    }
    static QStringList spalte(const TFilterGrid* g, int c) {
        QStringList r;
        // Starts at 1 because row 0 holds the titles.
        for (int z = 1; z < g->zeilen_anzahl(); ++z) r << g->zelle(c, z);
        return r;
    }
};

TEST_F(StaysTabelle, ListsTheStaysNewestFirstWithTheFirstRowsDetails) {
    KrankenhausRehaansehenbearbeiten1Click();
    TK_R_bearbeiten* t = k_r_bearbeiten();
    ASSERT_TRUE(t->isVisible());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // Maximised: the window manager fits window and frame to the work area, so the button bar
    // at its bottom shows whole.
    EXPECT_TRUE(t->isMaximized());
    EXPECT_EQ(t->windowTitle(), "Krankenhaus/Reha bearbeiten/ansehen");
    EXPECT_EQ(auswahl_code, 8);
    EXPECT_EQ(t->FilterGrid1->zeile_texte(0),
              (QStringList{" Nr. ", "Datum", "Name Klinik/Reha", "Patient", "Eingewiesen von", "Diagnose", "Chefarzt",
                           "Stationsarzt", "Behandelder Arzt", "Station", "Zimmer Nr.", "Weitergehende Behandlung",
                           "Aufenthalt von", "Aufenthalt bis", "Stationär", "Kennung"}));
    // Newest first gives 05.03.2024, 10.01.2024, 01.02.2023, hence 3, 2, 4. The number cells end
    // in a blank; the id cells of column 15 do not.
    EXPECT_EQ(spalte(t->FilterGrid1, 0), (QStringList{"3 ", "2 ", "4 "}));
    EXPECT_EQ(spalte(t->FilterGrid1, 3), (QStringList{"Bernd Langername-Überlang", "Erika", "Erika"}));
    EXPECT_EQ(spalte(t->FilterGrid1, 9), (QStringList{"", "3B", ""}));
    EXPECT_EQ(spalte(t->FilterGrid1, 14), (QStringList{"Nein", "Ja", "Nein"}));
    EXPECT_EQ(spalte(t->FilterGrid1, 15), (QStringList{"3", "2", "4"}));
    // The first row is chosen: its record, no linked records.
    EXPECT_EQ(datensatz_nr, 3);
    EXPECT_EQ(t->FilterGrid2->zelle(1, 1), "");
    EXPECT_EQ(t->FilterGrid3->zelle(0, 1), "Beschwerden");

    // Clicking the stay of 10.01.2024 shows its note, rows and first linked lab record.
    t->FilterGrid1->zeile_waehlen(2);
    t->FilterGrid1Click();
    EXPECT_EQ(datensatz_nr, 2);
    EXPECT_EQ(t->Memo1->toPlainText(), "Knie\nlinks");
    EXPECT_EQ(t->GroupBox1->title(), "Bemerkung");
    EXPECT_EQ(t->FilterGrid4->titel(50), "Behandlung 50");
    EXPECT_EQ(t->FilterGrid4->zelle(0, 5), "Erhaltene Hilfsmittel");
    EXPECT_EQ(t->FilterGrid4->zelle(1, 1), "Massage");
    // Array entries count from 0 and the value columns from 1, with the row titles in column 0:
    // hilfsmittel[2] appears in column 3.
    EXPECT_EQ(t->FilterGrid4->zelle(3, 5), "Gehstock");
    EXPECT_EQ(t->FilterGrid2->zelle(1, 1), "Hb");
    // One cell joins value and unit with a blank: "13,5" and "g/dl".
    EXPECT_EQ(t->FilterGrid2->zelle(1, 3), "13,5 g/dl");
    EXPECT_EQ(t->FilterGrid3->zelle(1, 2), "Ibuprofen");

    // A click on the date title sorts by the calendar, oldest first.
    emit t->FilterGrid1->horizontalHeader()->sectionClicked(1);
    // Sorted as text, 05.03.2024 would come before 10.01.2024; by the calendar it is last.
    EXPECT_EQ(spalte(t->FilterGrid1, 1), (QStringList{"01.02.2023", "10.01.2024", "05.03.2024"}));
}

TEST_F(StaysTabelle, BookWithVisitsOnlyKeepsTheTableHidden) {
    // Replaces the book from SetUp, leaving no stay to list.
    buch_schreiben({besuch("01.01.2024", "Dr. Berg", {}, 1)});
    KrankenhausRehaansehenbearbeiten1Click();
    EXPECT_FALSE(k_r_bearbeiten()->isVisible());
    EXPECT_EQ(meldungen.texte(), QStringList{kKeineAufenthalte});
    // A refused opening must not be counted as an open window.
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(StaysTabelle, BearbeitenOpensTheRecordEditorOnTheFirstRowsStay) {
    QString geoeffnet;
    int nr = 0;
    // Name and record number are noted while the editor is up and compared after the click has
    // returned.
    modal_bedienen([&](QDialog* d) {
        geoeffnet = d->objectName();
        nr = datensatz_nr;
    });
    KrankenhausRehaansehenbearbeiten1Click();
    TK_R_bearbeiten* t = k_r_bearbeiten();
    ASSERT_TRUE(t->Button1->isEnabled());
    t->Button1->click();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(geoeffnet, "Tkh_bearbeiten");
    // No row was clicked: opening the table already chose the newest stay, record 3.
    EXPECT_EQ(nr, 3);
}

// Export: the title row and every stay row, the cells of columns 1 to 11 trimmed, each
// followed by "#", Windows-1252 with CR LF; a failed write is reported, never as done.
// Every text of a stay holds "#", a quote and a line break: the export keeps each in its cell.
TEST_F(StaysTabelle, ExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    TBuch_satz a = stay("10.01.2024", csv_schwer("Klinik"), 2, csv_schwer("Erika"));
    csv_schwer_setzen(a.eingewiesen_von, a.diagnose, a.chefarzt, a.stationsarzt, a.kh_arzt, a.station, a.zimmer_nr,
                      a.weiterbehandlung);
    buch_schreiben({a});
    KrankenhausRehaansehenbearbeiten1Click();
    TK_R_bearbeiten* t = k_r_bearbeiten();
    // The name is given without an ending; the export adds ".csv".
    dialoge.dateien.push_back(pfad(QStringLiteral("stays")));
    t->Button4->click();
    const QList<QStringList> saetze = csv_datei_lesen(pfad(QStringLiteral("stays.csv")));
    // One title row and one stay. A line break or "#" taken for a separator would give more rows
    // or cells.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 11);
    // The expected texts are read from the record, so they are what its fields really hold.
    EXPECT_EQ(saetze[1], (QStringList{"10.01.2024", a.klinik.get(), a.patient.get(), a.eingewiesen_von.get(),
                                      a.diagnose.get(), a.chefarzt.get(), a.stationsarzt.get(), a.kh_arzt.get(),
                                      a.station.get(), a.zimmer_nr.get(), a.weiterbehandlung.get()}));
}

TEST_F(StaysTabelle, ExportWritesColumnsOneToElevenAndReportsAFailedWrite) {
    KrankenhausRehaansehenbearbeiten1Click();
    TK_R_bearbeiten* t = k_r_bearbeiten();
    // The ending is added even to a name that already has one in capitals, giving STAYS.CSV.csv.
    dialoge.dateien.push_back(pfad(QStringLiteral("STAYS.CSV")));
    t->Button4->click();
    QByteArray erwartet;
    erwartet += "Datum#Name Klinik/Reha#Patient#Eingewiesen von#Diagnose#Chefarzt#Stationsarzt#Behandelder Arzt#"
                "Station#Zimmer Nr.#Weitergehende Behandlung#\r\n";
    // The literals are split because a hex escape takes in the hex digits that follow it, and "d"
    // and "b" are such digits. Nine "#" follow the patient: one closes that cell, eight stand for
    // the empty columns 4 to 11.
    erwartet += "05.03.2024#Reha S\xFC" "d#Bernd Langername-\xDC" "berlang#########\r\n";
    erwartet += "10.01.2024#Klinik Nord#Erika######3B###\r\n";
    erwartet += "01.02.2023#Klinik West#Erika#########\r\n";
    EXPECT_EQ(datei_lesen(QStringLiteral("STAYS.CSV.csv")), erwartet);
    EXPECT_EQ(meldungen.texte(), QStringList{kExportiert});

    meldungen.gezeigt.clear();
    // The folder "fehlt" does not exist, so the file cannot be opened for writing. The message
    // must name the path with the added ending.
    const QString ziel = pfad(QStringLiteral("fehlt/aus"));
    dialoge.dateien.push_back(ziel);
    t->Button4->click();
    EXPECT_EQ(meldungen.texte(), QStringList{export_fehler_text(ziel + ".csv")});
}

}  // namespace
