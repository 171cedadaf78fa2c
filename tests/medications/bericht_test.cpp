// The two medication reports: rows per medication, the name and period tests, the titles by
// period, page breaks after a record, and their PDF text; the print commands through the
// period dialog into a print window.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include "tests/support/pdf_text.h"
#include "reports/seitenrahmen.h"
#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_medikamente.h"
#include "platform/befehl_namen.h"
#include "mainwindow/befehle_labor.h"
#include "medications/medi_berichte.h"
#include "tests/medications/medikamente_testhilfe.h"
#include "labs/tlabor.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "reports/druckfenster.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "storage/labor.h"
#include "tests/support/bericht_testhilfe.h"
#include "tests/support/pdf_rand.h"

namespace {

// Gives each test a layout with known captions and positions, so that expected columns don't
// depend on the default layout. Most tests pass it straight to medi_bericht_zeichnen; the print
// command test saves it first, because the commands take no layout.
class MediBerichtTest : public MedikamenteTest {
protected:
    void SetUp() override {
        MedikamenteTest::SetUp();
        // The tests change lines per page and margin in drucker_satz, so it has to be filled
        // first. If reading fails, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(drucker_lesen());
        std::memset(&layout, 0, sizeof layout);
        // Each pair is a caption and its position; a column reaches to the next one, so
        // "Medikament" runs from 200 to 380. Rows with an empty caption are gaps. The tests count
        // rows from 1: "Haltbarkeit" at index 9 is row 10.
        const std::pair<const char*, int> zeilen[] = {{"Datum", 0},         {"Patient", 80}, {"Medikament", 200},
                                                      {"Dosierung", 380},   {"Arzt", 500},   {"", 0},
                                                      {"Haltbar bis", 600}, {"", 0},         {"", 0},
                                                      {"Haltbarkeit", 700}};
        // Only ten rows are filled; whatever else the layout holds keeps the zeros from memset.
        for (int j = 0; j < 10; ++j) {
            layout.bezeichnung[j].set(QString::fromUtf8(zeilen[j].first));
            layout.druck_pos[j] = zeilen[j].second;
        }
    }
    void TearDown() override {
        // A window may take others with it: each is deleted only while it still exists.
        QList<QPointer<TForm14>> fenster;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm14*>(t)) fenster << f;
        for (const QPointer<TForm14>& f : fenster) delete f.data();
        // The picker is a single shared instance, so it is hidden and not deleted; left open, it
        // would still be visible in the next test.
        TLabor::instanz()->hide();
        // A driver may hold references to locals of the test that has just ended, so it must not
        // outlive it.
        modal_treiber_setzen({});
        MedikamenteTest::TearDown();
    }
    static QStringList texte(const Seitenliste& s) { return seiten_texte(s); }
    // Returns the first visible print window, or nullptr if there is none. A test that opens a
    // second window has to delete the first, or this may find the old one.
    static TForm14* druckfenster() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm14*>(t); f && f->isVisible()) return f;
        return nullptr;
    }
    TDruck_layout_m_satz layout{};
};

}  // namespace

TEST_F(MediBerichtTest, TheDefaultLayoutPrintsOnlyTheRowsItPlaces) {
    // Rows 9 to 15 of the default layout keep their names at position 0: they are not printed
    // over the first column.
    TMedi_satz a = medi("05.01.2024", 1, "Ibuprofen");
    // Gives the row "Wirksamkeit" a value, so that its cell as well as its caption would show up
    // if the row were printed.
    a.wirksamkeit[0].set(QStringLiteral("gut"));
    medi_schreiben({a});
    // Mode 3 selects by the year in such_jahr alone; month and day limits play no part.
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste s;
    EXPECT_EQ(medi_bericht_zeichnen(MediBericht::Gesamt, s, medi_druck_grundwerte()), 1);
    const QStringList t = texte(s);
    // The caption is longer than its column: cut before "Arzt".
    EXPECT_TRUE(t.contains(QStringLiteral("Fachricht…")) || t.contains(QStringLiteral("Fachrichtung")))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains("Dosierung"));
    // Cells can be padded with blanks to a fixed width, so the texts are compared trimmed; an
    // exact match could miss a printed "gut".
    for (const char* nicht : {"Wirksamkeit", "Nebenwirkungen", "gut"})
        EXPECT_FALSE(std::any_of(t.begin(), t.end(), [&](const QString& x) { return x.trimmed() == nicht; })) << nicht;
}

// Set to more lines than the paper takes, a page still ends where its last row ends on the paper,
// and every row is printed.
TEST_F(MediBerichtTest, RowsBreakToANewPageOnlyWhereThePaperEnds) {
    // Entry 4 holds the medication report's settings, among them lines per page and left margin.
    drucker_satz.eintraege[4].anzahl_zeilen = 200;
    std::vector<TMedi_satz> saetze;
    // One row per record, so a page may break after any row and the count of 90 shows that none
    // was lost at a break.
    for (int i = 0; i < 90; ++i) saetze.push_back(medi("05.01.2024", i + 1, "Ibuprofen"));
    medi_schreiben(saetze);
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste l;
    EXPECT_EQ(medi_bericht_zeichnen(MediBericht::Gesamt, l, layout), 90);
    ASSERT_GE(l.anzahl(), 2);
    for (const Seite& s : l.seiten()) {
        double tiefste = 0;
        // The lowest edge of any text on the page, top plus height; it must not pass the page
        // height.
        for (const SeitenElement* e : s.texte()) tiefste = std::max(tiefste, e->y + e->hoehe);
        EXPECT_LE(tiefste, s.hoehe);
        // The last page may be short, so it is picked out by its address and spared the check for
        // fullness.
        if (&s != &l.seiten().back()) {
            EXPECT_GT(tiefste, s.hoehe - 2 * text_hoehe);  // full to the bottom
        }
    }
}

// Covers the whole list over a date range first, then the selection by name in each period mode,
// all on the same three records.
TEST_F(MediBerichtTest, RowsPerMedicationByNameAndPeriodAndTheTitles) {
    drucker_satz.eintraege[4].anzahl_zeilen = 2;
    drucker_satz.eintraege[4].linker_rand = 10;
    TMedi_satz a = medi("05.01.2024", 1, "Ibuprofen");
    a.medikament[2].set(QStringLiteral("ibuprofen"));  // other case: not the chosen name
    a.medikament[6].set(QStringLiteral("Ramipril"));
    a.dosierung[0].set(QStringLiteral("1-0-1"));
    a.dosierung[9].set(QStringLiteral("ohne Namen"));  // no name: never printed
    // The month and year of this date are readable but the day is not, so it also tests that the
    // month and year modes pass over such a record.
    TMedi_satz kaputt = medi("xx.01.2024", 2, "Ibuprofen");
    TMedi_satz b = medi("03.02.2023", 3, "Ibuprofen");
    b.arzt.set(QStringLiteral("Dr. Müller"));
    medi_schreiben({a, kaputt, b});

    such_modus = 4;
    // The limits are day numbers; the result can be dereferenced directly because these literals
    // are valid dates.
    such_von = *datum_tagnummer(QStringLiteral("01.01.2023"));
    such_bis = *datum_tagnummer(QStringLiteral("05.01.2024"));
    // Four rows are due: slots 0, 2 and 6 of the first record, one of the third, none of the
    // record with the bad date. The count is of printed medication rows, not of records.
    Seitenliste alle;
    // Both ends of the range count; the record with the bad date is passed over.
    EXPECT_EQ(medi_bericht_zeichnen(MediBericht::Gesamt, alle, layout), 4);
    // Lines per page 2: the first record's three rows share a page, the next record a new one.
    EXPECT_EQ(alle.anzahl(), 2);
    const QStringList t = texte(alle);
    EXPECT_TRUE(t.contains("Medikamentenliste vom 01.01.2023 bis 05.01.2024"));
    EXPECT_TRUE(t.contains("Seite 2"));
    EXPECT_TRUE(t.contains(QString("ibuprofen").leftJustified(30)));
    EXPECT_TRUE(t.contains(QStringLiteral("1-0-1")));  // its padding would run into the next column
    EXPECT_FALSE(t.contains(QString("ohne Namen").leftJustified(30)));
    // The whole list captions layout row 10 but prints no cells of it; "Haltbar bis" names no field.
    EXPECT_TRUE(t.contains("Haltbarkeit"));
    // With margin 10 a caption and its cells stand at position + 20.
    for (const SeitenElement* e : alle.seite(0).texte())
        if (e->text == QString("Ramipril").leftJustified(30)) {
            EXPECT_EQ(e->x, 220);
        }

    // From here on only rows with exactly this name count. In 2024 that is one: the first record's
    // "ibuprofen" and "Ramipril" drop out.
    gewaehlte_bezeichnung = QStringLiteral("Ibuprofen");
    // An empty monat or von and a jahr of 0 stand for values that the mode does not use.
    struct Fall {
        int modus;
        const char* monat;
        int jahr;
        const char* von;
        int zeilen;
        const char* titel;
    };
    // Mode 1 takes January of every year and still finds one row, as the record with the bad date
    // is left out. Mode 7 is none of the period modes: it prints no rows and falls back to the
    // plain title.
    const Fall faelle[] = {
        {3, "", 2024, "", 1, "Medikamentenliste für das Jahr 2024"},
        {2, "02", 2023, "", 1, "Medikamentenliste für Monat Februar im Jahr 2023"},
        {1, "01", 0, "", 1, "Medikamentenliste für alle Monate Januar"},
        {5, "", 0, "03.02.2023", 1, "Medikamentenliste am 03.02.2023"},
        {7, "", 0, "", 0, "Ausdruck Medikamente"},
    };
    for (const Fall& f : faelle) {
        such_modus = f.modus;
        such_monat = QString::fromLatin1(f.monat);
        such_jahr = f.jahr;
        // *f.von is the first character, so an empty text gives 0.0 and datum_tagnummer is never
        // asked for a date it could not return.
        such_von = *f.von ? *datum_tagnummer(QString::fromLatin1(f.von)) : 0.0;
        Seitenliste s;
        EXPECT_EQ(medi_bericht_zeichnen(MediBericht::Auswahl, s, layout), f.zeilen) << f.titel;
        // A report without rows still has one page, which carries the title.
        EXPECT_EQ(s.anzahl(), 1) << f.titel;
        const QStringList st = texte(s);
        EXPECT_TRUE(st.contains(QString::fromUtf8(f.titel))) << f.titel;
        // The selection captions rows 1 to 9 only.
        EXPECT_FALSE(st.contains("Haltbarkeit")) << f.titel;
    }
    // An empty chosen name prints no row.
    gewaehlte_bezeichnung.clear();
    // The table ended in mode 7, which prints nothing for any name. Back in 2024, where
    // "Ibuprofen" gave a row, the zero can come only from the empty name.
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste s;
    EXPECT_EQ(medi_bericht_zeichnen(MediBericht::Auswahl, s, layout), 0);
}

TEST_F(MediBerichtTest, AColumnsTextEndsWhereTheNextColumnBeginsAndTheLastBeforeThePageEdge) {
    TMedi_satz a = medi("05.01.2024", 1);
    // With slot 0 emptied the last slot is the only one with a name, so the single row also shows
    // that the report reads up to slot 50.
    a.medikament[0].clear();
    a.medikament[49].set(QStringLiteral("Diazepam ratiopharm 10 mg Tbl"));  // slot 50
    a.patient.set(QStringLiteral("Wilhelmine Mustermann-Lüdenscheid"));
    a.arzt.set(QStringLiteral("Dr. med. Maximilian Obermüller-Schwarzenberg"));
    medi_schreiben({a});
    such_modus = 3;
    such_jahr = 2024;
    // Four columns replace those from SetUp: the patient is bounded by 200, the medication by 640,
    // and the doctor has no column to the right, so there the page edge has to set the limit.
    std::memset(&layout, 0, sizeof layout);
    const std::pair<const char*, int> spalten[] = {{"Datum", 0}, {"Patient", 80}, {"Medikament", 200}, {"Arzt", 640}};
    for (int j = 0; j < 4; ++j) {
        layout.bezeichnung[j].set(QString::fromUtf8(spalten[j].first));
        layout.druck_pos[j] = spalten[j].second;
    }
    // The margin moves a column's start and the start of its neighbour by twice its value, 20 for
    // 10, but leaves the limit at the page edge where it is.
    for (int rand : {0, 10}) {
        SCOPED_TRACE(rand);
        drucker_satz.eintraege[drucker_eintrag_nr(kDruckMedikamente)].linker_rand = rand;
        Seitenliste s;
        ASSERT_EQ(medi_bericht_zeichnen(MediBericht::Gesamt, s, layout), 1);
        const Seite& seite = s.seite(0);
        // Finds a cell by its beginning, since a cut text no longer equals the full value. Texts
        // down to y 120 are skipped as they belong to the page head and captions. Returns nullptr
        // if nothing matches, so the results are asserted before use.
        const auto zelle = [&](const QString& anfang) -> const SeitenElement* {
            for (const SeitenElement* e : seite.texte())
                if (e->y > 120 && e->text.startsWith(anfang)) return e;
            return nullptr;
        };
        const SeitenElement* patient = zelle(QStringLiteral("Wilhelmine"));
        const SeitenElement* name = zelle(QStringLiteral("Diazepam"));
        const SeitenElement* arzt = zelle(QStringLiteral("Dr. med."));
        ASSERT_TRUE(patient && name && arzt);
        // Cut with "…" before the next column; what is cut is not on the page.
        EXPECT_EQ(patient->grenze, 200 + 2 * rand);
        // The text has to stop short of its limit by kSpaltenAbstand, so that two columns never
        // touch; with margin 10 the limit is 220.
        EXPECT_LE(patient->links + patient->breite, 200 + 2 * rand - kSpaltenAbstand);
        EXPECT_TRUE(patient->text.endsWith(u'…')) << patient->text.toStdString();
        EXPECT_EQ(name->grenze, 640 + 2 * rand);
        // The last column ends 6 before the page edge with either margin.
        EXPECT_EQ(arzt->grenze, seite.breite - 6);
        EXPECT_LE(arzt->links + arzt->breite, seite.breite - 6 - kSpaltenAbstand);
        EXPECT_TRUE(arzt->text.endsWith(u'…')) << arzt->text.toStdString();
        const QString datei = pfad(QStringLiteral("medi_lang.pdf"));
        QString fehler;
        ASSERT_TRUE(pdf_schreiben(datei, s, &fehler, QStringLiteral("Medikamente"))) << fehler.toStdString();
        pdf_rand_pruefen(datei, s, {a.patient.get(), a.arzt.get(), a.medikament[49].get()});
        // The end of the doctor's name lies beyond the cut, so finding it would mean that the PDF
        // carries text the page does not show.
        EXPECT_FALSE(pdf_text(datei).contains(QStringLiteral("Schwarzenberg")));

        // Drawn, nothing of the doctor's name lies past its end.
        QImage bild(seite.breite, seite.hoehe, QImage::Format_RGB32);
        // A new QImage has undefined contents; without the fill the comparison with white below
        // would mean nothing.
        bild.fill(Qt::white);
        QPainter p(&bild);
        // The target has the page's own size, so positions on the page are also pixel positions
        // and arzt->y can be used to address rows.
        seite_zeichnen(p, seite, QRectF(0, 0, seite.breite, seite.hoehe), 96);
        p.end();
        // Looks at the last six pixel columns over the height of the doctor's cell, the strip its
        // text must not enter.
        for (int x = seite.breite - 6; x < seite.breite; ++x)
            for (int y = arzt->y; y < arzt->y + arzt->hoehe; ++y)
                ASSERT_EQ(bild.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}

TEST_F(MediBerichtTest, BothReportsAsPdf) {
    // The PDF text is checked with this external program; without it the test fails here with a
    // clear message and not later on missing words.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    TMedi_satz a = medi("05.01.2024", 1, "Ibuprofen 400");
    a.patient.set(QStringLiteral("Anna"));
    a.arzt.set(QStringLiteral("Dr. Berg"));
    a.dosierung[0].set(QStringLiteral("1-0-1"));
    // A second medication in the same record as the chosen one: the selection has to leave it out,
    // which shows that it goes by row and not by record.
    a.medikament[1].set(QStringLiteral("Pantoprazol 20"));
    TMedi_satz b = medi("03.02.2024", 2, "Ramipril 5");
    b.arzt.set(QStringLiteral("Dr. Müller"));
    medi_schreiben({a, b});
    gewaehlte_bezeichnung = QStringLiteral("Ibuprofen 400");
    such_modus = 3;
    such_jahr = 2024;
    // The expected words all belong to the page head or to the first record's chosen row, so they
    // hold for both reports. What sets the two apart is checked after them: other medications and
    // the other doctor appear only in the whole list.
    for (MediBericht art : {MediBericht::Gesamt, MediBericht::Auswahl}) {
        Seitenliste s;
        ASSERT_GT(medi_bericht_zeichnen(art, s, layout), 0);
        const QString datei = pfad(QStringLiteral("medikamente.pdf"));
        QString fehler;
        ASSERT_TRUE(pdf_schreiben(datei, s, &fehler, QStringLiteral("Medikamente"))) << fehler.toStdString();
        pdf_rand_pruefen(datei, s);
        const QString text = pdf_text(datei);
        const bool gesamt = art == MediBericht::Gesamt;
        for (const char* erwartet :
             {"Medikamentenliste für das Jahr 2024", "Seite 1", "Erstellt am:", "Salvorantesbuch:", "Test.sal", "Datum",
              "Patient", "Medikament", "Dosierung", "05.01.2024", "Anna", "Ibuprofen 400", "1-0-1", "Dr. Berg"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
        EXPECT_EQ(text.contains("Dr. Müller"), gesamt) << text.toStdString();
        EXPECT_EQ(text.contains("Ramipril 5"), gesamt);
        EXPECT_EQ(text.contains("Pantoprazol 20"), gesamt);
    }
}

// Follows both print commands as a user would: the whole list goes straight to the period dialog,
// the selection goes through the picker first.
TEST_F(MediBerichtTest, PrintCommandsGoThroughThePeriodDialogIntoThePrintWindow) {
    befehle_labor_einrichten();
    farben_grundwerte(farb_satz);
    stilmanager_einrichten();
    // The user's layout on disk: the report reads it.
    medi_druck_satz = layout;
    // Puts "Wirkstoff" into the empty sixth row at 600. "Haltbar bis" stood at that position, so
    // its caption is cleared below to keep two columns from sharing one place.
    medi_druck_satz.bezeichnung[5].set(QStringLiteral("Wirkstoff"));
    medi_druck_satz.druck_pos[5] = 600;
    medi_druck_satz.bezeichnung[6].clear();
    ASSERT_TRUE(medi_druck_speichern());
    TMedi_satz a = medi("17.11.2023", 1, "Ibuprofen");
    a.patient.set(QStringLiteral("Erika Muster"));
    a.arzt.set(QStringLiteral("Dr. Berg"));
    a.dosierung[0].set(QStringLiteral("1-0-1"));
    a.wirkstoff[0].set(QStringLiteral("Ibuprofen"));
    a.medikament[1].set(QStringLiteral("Pantoprazol 20"));
    a.dosierung[1].set(QStringLiteral("1-0-0"));
    a.wirkstoff[1].set(QStringLiteral("Pantoprazol"));
    // The 2019 record supplies the earliest date for the dialog and lies outside the year printed
    // first.
    medi_schreiben({a, medi("03.02.2019", 2, "Ramipril")});
    int dialoge = 0;
    modal_treiber_setzen([&](QDialog* d) {
        auto* z = qobject_cast<TForm8*>(d);
        if (!z) return 0;
        ++dialoge;
        // The dialog starts with the file's earliest and latest date and the latest year.
        EXPECT_EQ(z->DateEdit1->text(), "03.02.2019");
        EXPECT_EQ(z->DateEdit2->text(), "17.11.2023");
        // This box chooses the whole year; the year itself is left as preset, which is why the
        // title names 2023.
        z->CheckBox3->setChecked(true);
        z->Button1Click();
        // The driver answers for the dialog: 1 is QDialog::Accepted, and the command goes on to
        // print.
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentegesamtdrucken));
    EXPECT_EQ(dialoge, 1);
    TForm14* f = druckfenster();
    ASSERT_NE(f, nullptr);
    // The whole list is known by 4, the selection further down by 5.
    EXPECT_EQ(f->eigene_druck_art(), 4);
    EXPECT_EQ(f->eigene_drucker_art(), 4);
    EXPECT_EQ(f->windowTitle(), "Medikamentenliste für das Jahr 2023");
    QStringList t = texte(f->seiten());
    EXPECT_TRUE(t.contains(QString("Ibuprofen").leftJustified(30)));
    EXPECT_FALSE(t.contains(QString("Ramipril").leftJustified(30)));
    // Pictures are saved only if the variable names a folder; normal runs skip this.
    const QString bilder = qEnvironmentVariable("SALVORANTES_BILDER");
    if (!bilder.isEmpty()) {
        f->resize(900, 1000);
        // Lets the new size take effect before the window is grabbed.
        QCoreApplication::processEvents();
        f->grab().save(bilder + QStringLiteral("/medikamente_druck.png"));
    }
    // Removed here so that the next druckfenster() can find only the selection's window.
    delete f;

    // The selection: the picker's "Weiter", then the period dialog captioned "Medikamente suchen".
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentedrucken));
    // Unlike the period dialog the picker does not block: the command returns with it open, and
    // the test carries on through its button.
    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->Button1->text(), "Weiter");
    EXPECT_EQ(zeitraum_code, 18);
    // The names are listed once each in the order Ibuprofen, Pantoprazol 20, Ramipril, so index 2
    // is the last. Choosing the row is enough to set gewaehlte_bezeichnung.
    p->ListBox1->setCurrentRow(2);
    EXPECT_EQ(gewaehlte_bezeichnung, "Ramipril");
    // Replaced before Button1Click, which opens the dialog; the earlier driver would choose the
    // year again.
    modal_treiber_setzen([&](QDialog* d) {
        auto* z = qobject_cast<TForm8*>(d);
        if (!z) return 0;
        EXPECT_EQ(z->windowTitle(), "Medikamente suchen");
        // This box chooses the date range. The preset dates stay, so the title runs from the
        // earliest to the latest record.
        z->CheckBox2->setChecked(true);
        z->Button1Click();
        return 1;
    });
    p->Button1Click();
    f = druckfenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->eigene_druck_art(), 5);
    EXPECT_EQ(f->windowTitle(), "Medikamentenliste vom 03.02.2019 bis 17.11.2023");
    t = texte(f->seiten());
    EXPECT_TRUE(t.contains(QString("Ramipril").leftJustified(30)));
    // Ibuprofen lies within this range, so only the chosen name can have kept it out.
    EXPECT_FALSE(t.contains(QString("Ibuprofen").leftJustified(30)));
    // "Druckeinstellung" and "Konfigurieren" redraw the same report.
    f->neu_zeichnen();
    // The window has to draw again with the same name and period, and not with an empty selection.
    EXPECT_TRUE(texte(f->seiten()).contains(QString("Ramipril").leftJustified(30)));
    // The colouring hook is shared by the whole program, so it is emptied before other tests open
    // windows.
    fenster_faerber_setzen({});
}
