/*
 * Checks the start screen's three tables, specialties, co-payments and appointments, from the
 * files on disk up to the painted cell. The fixture appends records to the files of the book
 * "Anna" and to the shared appointment file; functions such as fachrichtungen_zeilen() turn these
 * into rows of text, and Bildschirm_einlesen() puts the rows into one of two grids, chosen by
 * stamm_satz.haupttabelle. Values 0 and 1 use the first grid and 2 the second. The active book,
 * settings and colours are globals that SetUp() prepares before a test changes them. The last
 * tests cover the panel's place on the screen and a picture of the grid.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QThreadPool>
#include <QVBoxLayout>
#include <memory>

#include "appearance/farben.h"
#include "appearance/tcolorbutton.h"
#include "mainwindow/datenbildschirm.h"
#include "platform/datum.h"
#include "platform/gui/lesbar.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

// Ten blanks, the text expected in an empty cell of ten characters. Years are padded on the left
// to the same width, as in "      2019" with six blanks and four digits.
const QString k10 = QString(10, u' ');

// Builds the widgets of the data screen without a main window and hands them over together in s.
// The helpers below write one record per call, so a test's data can be read from its first lines.
class DatenbildTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        // The base class goes first; the global values set after it are those the tests start
        // from.
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
        // Cleared first and then filled with the basic colours, so no colour set by an earlier
        // test stays behind.
        farb_satz = TFarb_satz{};
        farben_grundwerte(farb_satz);
        stamm_satz.waehrungsbezeichnung.set(QStringLiteral("€"));
        stamm_satz.spaltenhoehe = 22;
        // The double-click targets live outside the fixture and outlast it, so they are cleared
        // here and again in TearDown().
        for (int i = 0; i < 3; ++i) datenbild_doppelklick_ziel_setzen(i, nullptr);

        panel5 = std::make_unique<QWidget>();
        panel5->resize(800, 420);
        auto* layout = new QVBoxLayout(panel5.get());
        panel4 = new QWidget(panel5.get());
        titel = new QLabel(panel4);
        g1 = new TFilterGrid(panel5.get());
        g2 = new TFilterGrid(panel5.get());
        panel3 = new QWidget(panel5.get());
        b1 = new TColorButton(QStringLiteral("Fachrichtung"), panel3);
        b2 = new TColorButton(QStringLiteral("Zuzahlung"), panel3);
        b3 = new TColorButton(QStringLiteral("Termine"), panel3);
        for (auto* b : {b1, b2, b3}) b->resize(100, 25);
        panel3->setMinimumHeight(30);
        layout->addWidget(panel4);
        layout->addWidget(g1, 1);
        layout->addWidget(g2, 1);
        layout->addWidget(panel3);
        // Filled by position. Several neighbours share a type (the two grids, the three buttons),
        // so a changed order of fields would still compile and mix them up.
        s = {panel5.get(), panel4, titel, g1, g2, panel3, b1, b2, b3};
    }
    void TearDown() override {
        // Targets set by a test hold references to its local variables and must not remain once
        // the test is over.
        for (int i = 0; i < 3; ++i) datenbild_doppelklick_ziel_setzen(i, nullptr);
        // The panel is the parent of the other widgets, so this deletes the grids and buttons too;
        // the plain pointers must not be used afterwards.
        panel5.reset();
        ProgrammOrdnerTest::TearDown();
    }

    // The first call for a name also brings the file into being, as the tests start without data
    // files. A failed write ends this helper but not the calling test, which goes on and then
    // fails at its comparisons.
    template <class T>
    void anhaengen(const QString& datei, const T& satz) {
        ASSERT_TRUE(TypDatei<T>(pfad(datei)).anhaengen(satz));
    }
    // kennung is what medication and laboratory records refer to; 0 means that nothing is linked
    // to the visit.
    void besuch(const QString& fach, const QString& datum, int kennung) {
        TBuch_satz b{};
        b.fachrichtung.set(fach);
        b.datum.set(datum);
        b.kennung = kennung;
        anhaengen(QStringLiteral("Anna.Sal"), b);
    }
    // plaetze are positions in the record's medication array, from 0 and not checked here.
    // Positions not named stay empty, so gaps can be made, as with 30 and 49 below.
    void medikamente(int kennung, std::initializer_list<int> plaetze) {
        auto m = std::make_unique<TMedi_satz>();
        std::memset(m.get(), 0, sizeof(TMedi_satz));
        m->kennung = kennung;
        for (int p : plaetze) m->medikament[p].set(QStringLiteral("Mittel %1").arg(p));
        anhaengen(QStringLiteral("Anna.med"), *m);
    }
    // Names fill the record from position 0 without gaps. One of blanks is stored as well, so that
    // a test can show it is not counted.
    void laborwerte(int kennung, const QStringList& bezeichnungen) {
        auto l = std::make_unique<TLabor_satz>();
        std::memset(l.get(), 0, sizeof(TLabor_satz));
        l->kennung = kennung;
        for (int i = 0; i < bezeichnungen.size(); ++i) l->laborbezeichnung[i].set(bezeichnungen[i]);
        anhaengen(QStringLiteral("Anna.lab"), *l);
    }
    void zuzahlung(const QString& datum, double betrag) {
        TZuza_satz z{};
        z.datum.set(datum);
        z.betrag = betrag;
        anhaengen(QStringLiteral("Anna.zuz"), z);
    }
    // Goes to "Termin.trm" and not to a file named after the book, so appointments do not depend
    // on aktives_buch.
    void termin(const QString& patient, const QString& arzt, const QString& hinweis, const QString& datum,
                const QString& zeit, int vorlauf) {
        TTermin_satz t{};
        t.patient.set(patient);
        t.arzt.set(arzt);
        t.hinweis.set(hinweis);
        t.datum.set(datum);
        t.uhrzeit.set(zeit);
        t.vorlauf = vorlauf;
        anhaengen(QStringLiteral("Termin.trm"), t);
    }
    // Writes the settings record byte for byte. The table buttons later change their choice inside
    // this file, so it has to exist before they are clicked.
    void stamm_datei_schreiben() {
        datei_schreiben(QStringLiteral("Anna.sti"), roh(stamm_satz));
    }
    // Takes the rows as the grid shows them. Rows 0 and 1 are the two head rows and data starts at
    // row 2. zelle() takes the column first and then the row.
    static std::vector<QStringList> grid_zeilen(const TFilterGrid* g) {
        std::vector<QStringList> r;
        for (int z = 0; z < g->zeilen_anzahl(); ++z) r.push_back(g->zeile_texte(z));
        return r;
    }

    std::unique_ptr<QWidget> panel5;
    QWidget *panel4 = nullptr, *panel3 = nullptr;
    QLabel* titel = nullptr;
    TFilterGrid *g1 = nullptr, *g2 = nullptr;
    TColorButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr;
    Datenbild_steuerung s{};
};

// ---- Specialties -------------------------------------------------------------------------

TEST_F(DatenbildTest, FachrichtungenZaehlenJedeSchreibweise) {
    // Visits 1 and 2 differ by a trailing blank and are counted together: 2 visits, 20 + 2 = 22
    // medications, 3 laboratory values because the blank name is skipped, and the years 2019 to
    // 2021.
    besuch(QStringLiteral("Innere"), QStringLiteral("12.03.2021"), 1);
    besuch(QStringLiteral("Innere "), QStringLiteral("05.06.2019"), 2);
    besuch(QStringLiteral("innere"), QStringLiteral("01.01.2024"), 3);
    besuch(QStringLiteral("Augen"), kLeeresDatum, 4);
    // A specialty that is empty or made of blanks gives no row at all.
    besuch(QString(), QStringLiteral("01.01.2020"), 5);
    besuch(QStringLiteral("   "), QStringLiteral("01.01.2020"), 6);
    besuch(QStringLiteral("HNO"), QStringLiteral("03.02.2035"), 7);
    besuch(QStringLiteral("HNO"), QStringLiteral("03.02.2031"), 8);
    // The visit itself counts although its id is 0; just the linked entries need an id, so its row
    // shows 1, 0 and 0.
    besuch(QStringLiteral("Zahn"), QStringLiteral("01.01.2022"), 0);
    // Visit 1: 20 medications in one record and two more, not contiguous, in a second one.
    medikamente(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    medikamente(1, {30, 49});
    medikamente(0, {0, 1, 2});  // not linked: counts for no visit, not even one with id 0
    laborwerte(2, {QStringLiteral("HbA1c"), QStringLiteral("  "), QStringLiteral("LDL"), QStringLiteral("CRP")});
    laborwerte(0, {QStringLiteral("TSH")});

    const QStringList liste = fachrichtungen_lesen();
    // A spelling that differs from an earlier one in letter case alone is not listed again, which
    // drops "innere". A trailing blank does make a new entry, so "Innere" and "Innere " both stay.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Augen"), QStringLiteral("HNO"), QStringLiteral("Innere"),
                                  QStringLiteral("Innere "), QStringLiteral("Zahn")}));

    const Datenbild_zeilen zeilen = fachrichtungen_zeilen(liste);
    ASSERT_EQ(zeilen.size(), 5u);
    // No dated visit: "2030" and an empty last year.
    EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral("Augen"), "1", "0", "0", QStringLiteral("      2030"), k10}));
    // The first year is the true minimum, also from 2030 on.
    EXPECT_EQ(zeilen[1], (QStringList{QStringLiteral("HNO"), "2", "0", "0", QStringLiteral("      2031"),
                                      QStringLiteral("      2035")}));
    // Both rows count the visits whose trimmed specialty is "Innere"; "innere" is listed under
    // "Innere" and counted by neither.
    const QStringList innere{"2", "22", "3", QStringLiteral("      2019"), QStringLiteral("      2021")};
    // The same two visits stand in this row and the next, so the visit column cannot be added up
    // to the size of the book.
    EXPECT_EQ(zeilen[2], QStringList{QStringLiteral("Innere")} + innere);
    EXPECT_EQ(zeilen[3], QStringList{QStringLiteral("Innere ")} + innere);
    EXPECT_EQ(zeilen[4], (QStringList{QStringLiteral("Zahn"), "1", "0", "0", QStringLiteral("      2022"),
                                      QStringLiteral("      2022")}));
}

// A row counts the visits whose specialty, trimmed, is the row's text trimmed, letter case
// and all: no visit counts in two rows of different letter case.
TEST_F(DatenbildTest, FachrichtungenZaehlenGetrimmtUndGenau) {
    // "orthopädie" is read first and keeps its place, and "Orthopädie" as a mere case variant gets
    // no row. Counting then compares trimmed text with its letter case: 7 for the first row, and
    // 14 + 12 = 26 for "Orthopädie ".
    const struct {
        const char* fach;
        int anzahl;
    } faelle[] = {{"orthopädie", 7}, {"Orthopädie", 14}, {"Orthopädie ", 12}};
    int kennung = 0;
    for (const auto& f : faelle)
        for (int i = 0; i < f.anzahl; ++i) besuch(QString::fromUtf8(f.fach), QStringLiteral("01.01.2020"), ++kennung);
    const QStringList liste = fachrichtungen_lesen();
    ASSERT_EQ(liste, (QStringList{QStringLiteral("orthopädie"), QStringLiteral("Orthopädie ")}));
    const QString jahr = QStringLiteral("      2020");
    EXPECT_EQ(fachrichtungen_zeilen(liste),
              (Datenbild_zeilen{{QStringLiteral("orthopädie"), "7", "0", "0", jahr, jahr},
                                {QStringLiteral("Orthopädie "), "26", "0", "0", jahr, jahr}}));
}

// Dates in other forms than "dd.mm.yyyy" still give their year; a day that does not exist gives none.
TEST_F(DatenbildTest, JahreAuchAusAnderenDatumsformen) {
    // The 31st of February gives no year, but the visit is still counted. "Augen" therefore shows
    // 2 visits with 2019 as both first and last year. The two-digit year of "01.02.23" is taken as
    // 2023.
    besuch(QStringLiteral("Augen"), QStringLiteral("31.02.2022"), 1);
    besuch(QStringLiteral("Augen"), QStringLiteral("1.2.2019"), 2);
    besuch(QStringLiteral("HNO"), QStringLiteral("01.02.23"), 3);
    besuch(QStringLiteral("HNO"), QStringLiteral("15.06.2024"), 4);
    const Datenbild_zeilen zeilen = fachrichtungen_zeilen(fachrichtungen_lesen());
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral("Augen"), "2", "0", "0", QStringLiteral("      2019"),
                                      QStringLiteral("      2019")}));
    EXPECT_EQ(zeilen[1], (QStringList{QStringLiteral("HNO"), "2", "0", "0", QStringLiteral("      2023"),
                                      QStringLiteral("      2024")}));
}

TEST_F(DatenbildTest, FachrichtungenOhneMedikamentUndLabordatei) {
    // Missing medication and laboratory files count as holding nothing: the row appears with
    // zeros.
    besuch(QStringLiteral("Innere"), QStringLiteral("12.03.2021"), 1);
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()),
              (Datenbild_zeilen{{QStringLiteral("Innere"), "1", "0", "0", QStringLiteral("      2021"),
                                 QStringLiteral("      2021")}}));
    // A book without a file gives an empty list.
    aktives_buch = QStringLiteral("Fehlt");
    EXPECT_TRUE(fachrichtungen_lesen().isEmpty());
}

// The book is read in two halves at once: a spelling keeps the place where it was first read,
// also when only a case variant of it comes in the other half, and a visit counts once, under
// its own spelling. Books of one and two visits, and an odd number.
TEST_F(DatenbildTest, FachrichtungenUeberBeideHaelftenDesBuchs) {
    // With one visit there is nothing for the second half to read, and the row must still be
    // complete.
    besuch(QStringLiteral("augen"), QStringLiteral("01.01.2020"), 1);
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()),
              (Datenbild_zeilen{{QStringLiteral("augen"), "1", "0", "0", QStringLiteral("      2020"),
                                 QStringLiteral("      2020")}}));
    // Same letters in another case, now in the other half. The list stays at "augen", and this
    // visit's 2018 must not become that row's first year.
    besuch(QStringLiteral("Augen"), QStringLiteral("01.01.2018"), 2);
    EXPECT_EQ(fachrichtungen_lesen(), QStringList{QStringLiteral("augen")});
    besuch(QStringLiteral("HNO"), QStringLiteral("01.01.2019"), 3);
    besuch(QStringLiteral("Haut"), QStringLiteral("01.01.2021"), 4);
    besuch(QStringLiteral("augen"), QStringLiteral("01.01.2024"), 5);
    besuch(QStringLiteral("Zahn"), kLeeresDatum, 6);
    besuch(QStringLiteral("HNO"), QStringLiteral("01.01.2017"), 7);
    const QStringList liste = fachrichtungen_lesen();
    // Sorted without regard to letter case: "Haut" stands before "HNO", which a comparison of
    // plain character codes would put the other way round.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("augen"), QStringLiteral("Haut"), QStringLiteral("HNO"),
                                  QStringLiteral("Zahn")}));
    // The counts add up to 2 + 1 + 2 + 1 = 6 for seven visits. The missing one is "Augen", which
    // has no row of its own and is not counted under "augen".
    EXPECT_EQ(fachrichtungen_zeilen(liste),
              (Datenbild_zeilen{
                  {QStringLiteral("augen"), "2", "0", "0", QStringLiteral("      2020"), QStringLiteral("      2024")},
                  {QStringLiteral("Haut"), "1", "0", "0", QStringLiteral("      2021"), QStringLiteral("      2021")},
                  {QStringLiteral("HNO"), "2", "0", "0", QStringLiteral("      2017"), QStringLiteral("      2019")},
                  {QStringLiteral("Zahn"), "1", "0", "0", QStringLiteral("      2030"), k10}}));
}

// A book of many visits is read in runs of records by two threads: a spelling keeps the place
// where it was first read ("hno" in the middle of the book, "HNO" at its end), and every visit
// counts once with its year and its linked entries.
TEST_F(DatenbildTest, FachrichtungenUeberVieleLaeufeDesBuchs) {
    // Each specialty gets 100 of the 300 visits. Numbers 200 and 299 both have remainder 2 and are
    // taken from "Zahn", which leaves 98. Remainders by 3 and by 20 combine freely, so the three
    // large groups each reach from 2000 to 2019.
    for (int i = 1; i <= 300; ++i) {
        const char* fach = i % 3 == 0 ? "Augen" : i % 3 == 1 ? "Haut" : "Zahn";
        if (i == 200) fach = "hno";
        if (i == 299) fach = "HNO";
        besuch(QString::fromLatin1(fach), QStringLiteral("01.01.%1").arg(2000 + i % 20), i);
    }
    // 290 has remainder 2 when divided by 3, so these two medications belong to "Zahn".
    medikamente(290, {0, 3});
    const QString von = QStringLiteral("      2000"), bis = QStringLiteral("      2019");
    // "hno" is visit 200, and 200 % 20 is 0, hence the year 2000 twice. "HNO" at 299 has no row,
    // so the counts add up to 299.
    const Datenbild_zeilen erwartet{{QStringLiteral("Augen"), "100", "0", "0", von, bis},
                                    {QStringLiteral("Haut"), "100", "0", "0", von, bis},
                                    {QStringLiteral("hno"), "1", "0", "0", von, von},
                                    {QStringLiteral("Zahn"), "98", "2", "0", von, bis}};
    const QStringList liste = fachrichtungen_lesen();
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Augen"), QStringLiteral("Haut"), QStringLiteral("hno"),
                                  QStringLiteral("Zahn")}));
    EXPECT_EQ(fachrichtungen_zeilen(liste), erwartet);
}

// What the table read of a book that stood still is kept beside it (written off the reading
// thread); a later fill takes it instead of reading the book, and give the
// same rows. A book changed since (appended, or in place with its old modification time) or a
// damaged kept file: the book is read again.
TEST_F(DatenbildTest, BehaltenWieGelesenUndNachAenderungNeu) {
    // Odd numbers are "Augen" and even ones "Haut", 150 each. The entries linked to visits 3 and 4
    // make sure that a kept result also carries the medication and laboratory counts.
    for (int i = 1; i <= 300; ++i)
        besuch(i % 2 ? QStringLiteral("Augen") : QStringLiteral("Haut"), QStringLiteral("01.01.%1").arg(2000 + i % 20),
               i);
    medikamente(3, {0, 3});
    laborwerte(4, {QStringLiteral("HbA1c")});
    // A minute back makes the files count as having stood still. Freshly written ones are not kept
    // at once, as the last part of this test shows.
    const QDateTime frueher = QDateTime::currentDateTime().addSecs(-60);
    const auto zurueckdatieren = [&](const QString& name) {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(frueher, QFileDevice::FileModificationTime));
    };
    for (const char* d : {"Anna.Sal", "Anna.med", "Anna.lab"}) zurueckdatieren(QString::fromLatin1(d));
    // Bytes this process has read so far, from the Linux process statistics. They cover read calls
    // served from memory too, so a warm file cache does not hide that the book was read. The
    // number is taken from behind "rchar: ", which is seven characters long.
    const auto gelesen = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly)) return -1LL;
        for (const QByteArray& z : io.readAll().split('\n'))
            if (z.startsWith("rchar: ")) return z.mid(7).toLongLong();
        return -1LL;
    };
    const QStringList liste = fachrichtungen_lesen();
    // Taken just before the first fill, so the difference is what that fill read, and not what
    // listing the specialties read.
    long long vorher = gelesen();
    const Datenbild_zeilen erwartet = fachrichtungen_zeilen(liste);
    const long long aus_dem_buch = gelesen() - vorher;
    // The kept file is written by the global thread pool. Waiting makes sure it is complete before
    // it is looked for, and that no work in the background adds to the next byte count.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(existiert(QStringLiteral(".Anna.Sal.zws")));
    vorher = gelesen();
    EXPECT_EQ(fachrichtungen_zeilen(liste), erwartet);
    // Same rows, but with less than half the bytes read: the fill took the kept file.
    EXPECT_LT((gelesen() - vorher) * 2, aus_dem_buch);

    TBuch_satz b{};
    b.fachrichtung.set(QStringLiteral("Zahn"));
    b.datum.set(QStringLiteral("01.01.1999"));
    b.kennung = 1;
    {
        // Opened for reading and writing, which keeps the content and starts at the front, so this
        // replaces the first visit. Size and modification time are then as before, and neither can
        // give the change away.
        QFile f(pfad(QStringLiteral("Anna.Sal")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(roh(b)), static_cast<qint64>(sizeof b));
        // The data has to be on its way to the file before the time is set; bytes still buffered
        // would be written at closing and move the time again.
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(frueher, QFileDevice::FileModificationTime));
    }
    Datenbild_zeilen neu = erwartet;
    // Visit 1 was one of the 150 for "Augen" and is now "Zahn" in 1999, so one row loses a visit
    // and another row is added at the end.
    ASSERT_EQ(neu.at(0).at(1), QStringLiteral("150"));
    neu.at(0)[1] = QStringLiteral("149");
    neu.push_back({QStringLiteral("Zahn"), "1", "0", "0", QStringLiteral("      1999"), QStringLiteral("      1999")});
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()), neu);

    // This time the book grows. It is dated back again, so just its content and length differ from
    // what was kept.
    besuch(QStringLiteral("Zahn"), QStringLiteral("01.01.2025"), 301);
    zurueckdatieren(QStringLiteral("Anna.Sal"));
    neu.back() = {QStringLiteral("Zahn"), "2", "0", "0", QStringLiteral("      1999"), QStringLiteral("      2025")};
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()), neu);
    // The kept file is written anew after the last read; it has to be finished before the test
    // damages it.
    QThreadPool::globalInstance()->waitForDone();

    QByteArray kaputt = datei_lesen(QStringLiteral(".Anna.Sal.zws"));
    // Makes sure that the position 50 bytes before the end lies well inside the file.
    ASSERT_GT(kaputt.size(), 100);
    // Turns over one bit and leaves the length alone, so just a check of the content can notice
    // it. The rows have to come out right all the same.
    kaputt[kaputt.size() - 50] ^= 0x10;
    datei_schreiben(QStringLiteral(".Anna.Sal.zws"), kaputt);
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()), neu);

    // A book changed just now is not kept at its reading, but read again and kept once it has
    // stood still for a while.
    QThreadPool::globalInstance()->waitForDone();
    // Removed once the pool is idle, since a write still running could put the file back.
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral(".Anna.Sal.zws"))));
    // Not dated back, so the book counts as changed just now.
    besuch(QStringLiteral("Zahn"), QStringLiteral("01.01.2026"), 302);
    neu.back()[1] = QStringLiteral("3");
    neu.back()[5] = QStringLiteral("      2026");
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()), neu);
    QThreadPool::globalInstance()->waitForDone();
    // After the pool has finished there is still no file, so the reading really left it out and
    // was not merely slow.
    EXPECT_FALSE(existiert(QStringLiteral(".Anna.Sal.zws")));
    QElapsedTimer uhr;
    uhr.start();
    // The later reading needs the event loop and the pool, so both get turns of up to 50 ms. The
    // limit of ten seconds ends the wait if the file does not come; the check after the loop then
    // fails.
    while (!existiert(QStringLiteral(".Anna.Sal.zws")) && uhr.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThreadPool::globalInstance()->waitForDone(50);
    }
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(existiert(QStringLiteral(".Anna.Sal.zws")));
    // Shows that the file was held back for at least a second and not written at the first chance.
    EXPECT_GE(uhr.elapsed(), 1000);
    EXPECT_EQ(fachrichtungen_zeilen(fachrichtungen_lesen()), neu);
}

// ---- Co-payments -------------------------------------------------------------------------

TEST_F(DatenbildTest, ZuzahlungJeJahrGegenBelastungsgrenze) {
    // 2 % of 20000 gives a limit of 400.00. For 2019, 100 + 50 = 150 lies 250 below it, and -250 /
    // 400 is -62.5 %. For 2021, 480 + 20 = 500 lies 100 above it, which is 25 %.
    stamm_satz.bruttoverdienst = 20000.0;
    stamm_satz.max_zuzahlung_prozent = 2;
    zuzahlung(QStringLiteral("15.02.2019"), 100.0);
    zuzahlung(QString(), 50.0);  // no date: counts toward 2019, the year read before it
    zuzahlung(QStringLiteral("03.03.2021"), 480.0);
    zuzahlung(QStringLiteral("04.04.2021"), 20.0);
    // Runs before the rows are asked for, because it fills the first and last year passed to
    // zuzahlung_zeilen(). The entry without a date is part of the count of 4.
    zuzahlung_jahre_ermitteln();
    EXPECT_EQ(zuz_jahr_min, QStringLiteral("2019"));
    EXPECT_EQ(zuz_jahr_max, QStringLiteral("2021"));
    EXPECT_EQ(zuza_anzahl, 4);

    const Datenbild_zeilen zeilen = zuzahlung_zeilen(zuz_jahr_min, zuz_jahr_max);
    const Datenbild_zeilen erwartet{
        {QStringLiteral(" 2019"), QStringLiteral("  400,00 €"), QStringLiteral("  150,00 €"),
         QStringLiteral(" -250,00 €"), QStringLiteral("    -62,50 %")},
        // A year without entries: expenses 0, difference minus the limit, -100 %.
        {QStringLiteral(" 2020"), QStringLiteral("  400,00 €"), QStringLiteral("    0,00 €"),
         QStringLiteral(" -400,00 €"), QStringLiteral("   -100,00 %")},
        {QStringLiteral(" 2021"), QStringLiteral("  400,00 €"), QStringLiteral("  500,00 €"),
         QStringLiteral("  100,00 €"), QStringLiteral("     25,00 %")},
    };
    EXPECT_EQ(zeilen, erwartet);
    // The year counter is global and stops one past the last year, 2021 + 1.
    EXPECT_EQ(such_jahr, 2022);
}

TEST_F(DatenbildTest, ZuzahlungOhneBelastungsgrenzeZeigtNullProzent) {
    // With no income set the limit is 0.00. The whole amount is then the difference, and the
    // percentage is shown as 0 instead of being divided by zero.
    zuzahlung(QStringLiteral("15.02.2023"), 1234.5);
    EXPECT_EQ(zuzahlung_zeilen(QStringLiteral("2023"), QStringLiteral("2023")),
              (Datenbild_zeilen{{QStringLiteral(" 2023"), QStringLiteral("    0,00 €"), QStringLiteral("1.234,50 €"),
                                 QStringLiteral("1.234,50 €"), QStringLiteral("      0,00 %")}}));
    // Without a first and last year, as for a file with no records, there are no rows.
    EXPECT_TRUE(zuzahlung_zeilen(QString(), QString()).empty());
}

TEST_F(DatenbildTest, ZuzahlungsjahreDerDatei) {
    zuz_jahr_min = QStringLiteral("1999");
    zuz_jahr_max = QStringLiteral("1999");
    zuzahlung_jahre_ermitteln();  // no file: unchanged
    EXPECT_EQ(zuz_jahr_min, QStringLiteral("1999"));

    ASSERT_TRUE(SatzDatei(pfad(QStringLiteral("Anna.zuz")), sizeof(TZuza_satz)).leer_anlegen());
    zuzahlung_jahre_ermitteln();  // no records: both empty
    EXPECT_EQ(zuz_jahr_min, QString());
    EXPECT_EQ(zuz_jahr_max, QString());

    // The later year is written first, so the result has to be a true minimum and maximum and not
    // the first and last record.
    zuzahlung(QStringLiteral("01.12.2023"), 1.0);
    zuzahlung(QStringLiteral("01.01.2019"), 1.0);
    zuzahlung_jahre_ermitteln();
    EXPECT_EQ(zuz_jahr_min, QStringLiteral("2019"));
    EXPECT_EQ(zuz_jahr_max, QStringLiteral("2023"));
}

// ---- Appointments ------------------------------------------------------------------------

TEST_F(DatenbildTest, TermineInDateifolgeMitBehaltetagen) {
    // A fixed day makes the last column predictable: the 14th gives -1, the 15th gives 0 and the
    // 20th gives 5.
    const QDate heute(2024, 6, 15);
    EXPECT_TRUE(termin_zeilen(heute).empty());  // no "Termin.trm"

    termin(QStringLiteral("Erika"), QStringLiteral("Dr. Maier"), QStringLiteral("Blut"), QStringLiteral("14.06.2024"),
           QStringLiteral("08:00"), 1);
    // Without a date an appointment cannot be placed and is left out, whatever the number of days
    // to keep.
    termin(QStringLiteral("Erika"), QStringLiteral("Dr. Maier"), QStringLiteral("ohne Datum"), kLeeresDatum,
           kLeereZeit, 0);
    termin(QStringLiteral("Hans"), QStringLiteral("Dr. Kurz"), QStringLiteral("Kontrolle der Werte"),
           QStringLiteral("20.06.2024"), QStringLiteral("10:30"), 3);
    termin(QStringLiteral("Erika"), QStringLiteral("Dr. Lang"), QString(), QStringLiteral("15.06.2024"),
           QStringLiteral("09:15"), 0);

    // A short hint is filled up with blanks to ten characters, while a longer one such as
    // "Kontrolle der Werte" stays whole. The time and the two day counts are padded on the left to
    // ten.
    const QStringList gestern{QStringLiteral("Erika"), QStringLiteral("Dr. Maier"), QStringLiteral("Blut      "),
                              QStringLiteral("14.06.2024"), QStringLiteral("     08:00"), QStringLiteral("         1"),
                              QStringLiteral("        -1")};
    const QStringList kontrolle{QStringLiteral("Hans"), QStringLiteral("Dr. Kurz"), QStringLiteral("Kontrolle der Werte"),
                                QStringLiteral("20.06.2024"), QStringLiteral("     10:30"), QStringLiteral("         3"),
                                QStringLiteral("         5")};
    const QStringList heute_z{QStringLiteral("Erika"), QStringLiteral("Dr. Lang"), k10, QStringLiteral("15.06.2024"),
                              QStringLiteral("     09:15"), QStringLiteral("         0"), QStringLiteral("         0")};

    stamm_satz.termine_behalten_tage = 0;
    // With 0 days to keep, yesterday's entry is dropped and today's stays. The 20th comes before
    // the 15th because the order is that of the file and not of the dates.
    EXPECT_EQ(termin_zeilen(heute), (Datenbild_zeilen{kontrolle, heute_z}));
    // One day to keep lets in the entry with -1, at its place in the file.
    stamm_satz.termine_behalten_tage = 1;
    EXPECT_EQ(termin_zeilen(heute), (Datenbild_zeilen{gestern, kontrolle, heute_z}));
}

// ---- The grids ---------------------------------------------------------------------------

TEST_F(DatenbildTest, FachrichtungstabelleImGrid) {
    besuch(QStringLiteral("Zahn"), QStringLiteral("01.01.2022"), 1);
    besuch(QStringLiteral("augen"), QStringLiteral("01.01.2023"), 2);
    besuch(QStringLiteral("Chirurgie"), QStringLiteral("01.01.2021"), 3);
    stamm_satz.haupttabelle = 0;
    // Reads the table named by haupttabelle, fills its grid, hides the other and sets the title.
    Bildschirm_einlesen(s);

    EXPECT_FALSE(g1->isHidden());
    EXPECT_TRUE(g2->isHidden());
    EXPECT_EQ(titel->text(), QStringLiteral("Arztbesuche nach Fachrichtungen"));
    const Datenbild_kopf kopf = fachrichtungen_kopf();
    EXPECT_EQ(grid_zeilen(g1),
              (std::vector<QStringList>{
                  {QStringLiteral("Fachrichtungen"), QStringLiteral("Anzahl"), QStringLiteral("Anzahl"),
                   QStringLiteral("Anzahl"), QStringLiteral("von"), QStringLiteral("bis")},
                  {QString(), QStringLiteral("Besuche"), QStringLiteral("Medikamente"), QStringLiteral("Laborwerte"),
                   QStringLiteral("Jahr"), QStringLiteral("Jahr")},
                  {QStringLiteral("augen"), "1", "0", "0", QStringLiteral("      2023"), QStringLiteral("      2023")},
                  {QStringLiteral("Chirurgie"), "1", "0", "0", QStringLiteral("      2021"), QStringLiteral("      2021")},
                  {QStringLiteral("Zahn"), "1", "0", "0", QStringLiteral("      2022"), QStringLiteral("      2022")},
              }));
    EXPECT_EQ(g1->sortier_spalte(), 0);
    // The visit count is a number column and the first year a text column; the years are padded to
    // one width.
    EXPECT_EQ(g1->spalten_info(1)->typ, u'I');
    EXPECT_EQ(g1->spalten_info(4)->typ, u'C');
    EXPECT_EQ(g1->spalten_info(0)->dat_ausrichtung, kLinks);
    EXPECT_EQ(g1->spalten_info(5)->dat_ausrichtung, kMitte);
    EXPECT_EQ(g1->spalten_info(0)->tit_ausrichtung, kMitte);
    // The second head row is not a selectable row and stays on top when a caption sorts.
    EXPECT_FALSE(g1->model()->flags(g1->model()->index(0, 0)) & Qt::ItemIsSelectable);
    // Sends the signal of a click on the caption of column 4, "von". The first click sorts upwards
    // and the second turns it round, so 2023 stands on top and 2021 at the bottom.
    emit g1->horizontalHeader()->sectionClicked(4);
    emit g1->horizontalHeader()->sectionClicked(4);  // descending
    EXPECT_EQ(g1->zeile_texte(1), kopf.zeile2);
    EXPECT_EQ(g1->zelle(0, 2), QStringLiteral("augen"));  // 2023 first
    EXPECT_EQ(g1->zelle(0, 4), QStringLiteral("Chirurgie"));
}

TEST_F(DatenbildTest, EinlesenZeigtGespeicherteTabelle) {
    // Bildschirm_einlesen() takes no date and uses the current day, so the appointment is placed
    // relative to it: two days ahead gives the 2 checked in the last column.
    termin(QStringLiteral("Erika"), QStringLiteral("Dr. Kurz"), QStringLiteral("Blut"),
           datum_text_aus(QDate::currentDate().addDays(2)), QStringLiteral("10:30"), 1);
    stamm_satz.haupttabelle = 2;
    Bildschirm_einlesen(s);
    EXPECT_TRUE(g1->isHidden());
    EXPECT_FALSE(g2->isHidden());
    EXPECT_EQ(titel->text(), QStringLiteral("Übersicht aktuelle Termine"));
    // Two head rows and the one appointment.
    ASSERT_EQ(g2->zeilen_anzahl(), 3);
    EXPECT_EQ(g2->zeile_texte(0), termin_kopf().zeile1);
    EXPECT_EQ(g2->zeile_texte(1), termin_kopf().zeile2);
    EXPECT_EQ(g2->zelle(0, 2), QStringLiteral("Erika"));
    EXPECT_EQ(g2->zelle(6, 2), QStringLiteral("         2"));
    EXPECT_EQ(heute_text, datum_text_aus(QDate::currentDate()));

    zuzahlung(QStringLiteral("01.02.2024"), 10.0);
    // Switching from table 2 to table 1 has to show the first grid again as well as fill it.
    stamm_satz.haupttabelle = 1;
    Bildschirm_einlesen(s);
    EXPECT_FALSE(g1->isHidden());
    EXPECT_TRUE(g2->isHidden());
    EXPECT_EQ(titel->text(), QStringLiteral("Übersicht über Zuzahlungen bei Arzt und Apotheke."));
    ASSERT_EQ(g1->zeilen_anzahl(), 3);
    EXPECT_EQ(g1->zeile_texte(1), (QStringList{QString(), QStringLiteral("Belastbar laut Brutto"),
                                               QStringLiteral("€ Ausgaben"), QStringLiteral("€"), QStringLiteral("%")}));
    EXPECT_EQ(g1->zelle(0, 2), QStringLiteral(" 2024"));

    // Any other stored value leaves the grids as they were.
    stamm_satz.haupttabelle = 7;
    Bildschirm_einlesen(s);
    EXPECT_EQ(g1->zelle(0, 2), QStringLiteral(" 2024"));
}

TEST_F(DatenbildTest, KnoepfeSpeichernDieWahl) {
    // The buttons do nothing until they are connected to the panel.
    Datenbild_verbinden(s);
    stamm_datei_schreiben();
    termin(QStringLiteral("Erika"), QStringLiteral("Dr. Kurz"), QString(), datum_text_aus(QDate::currentDate()),
           QStringLiteral("10:30"), 1);

    b3->click();
    EXPECT_EQ(such_art, 2);
    // The choice is a four-byte number at offset 452 of the settings file; the three buttons store
    // 0, 1 and 2. The unchanged size of 1440 shows that the bytes are replaced in place. such_art
    // is counted differently: the specialty button gives 1 there.
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).mid(452, 4), roh(std::int32_t{2}));
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).size(), 1440);
    EXPECT_FALSE(g2->isHidden());
    EXPECT_EQ(g2->zeilen_anzahl(), 3);

    // Without ".Sal" the specialty button stores the choice and leaves the table as it was.
    g1->zelle_setzen(0, 2, QStringLiteral("alt"));
    // "alt" was put into the first data row just before, so a table that was refilled or emptied
    // would lose it.
    b1->click();
    EXPECT_EQ(such_art, 1);
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).mid(452, 4), roh(std::int32_t{0}));
    EXPECT_FALSE(g1->isHidden());
    EXPECT_TRUE(g2->isHidden());
    EXPECT_EQ(g1->zelle(0, 2), QStringLiteral("alt"));

    // Now that the book exists, the same button replaces the planted text.
    besuch(QStringLiteral("Augen"), QStringLiteral("01.01.2020"), 1);
    b1->click();
    EXPECT_EQ(g1->zelle(0, 2), QStringLiteral("Augen"));

    b2->click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).mid(452, 4), roh(std::int32_t{1}));
    EXPECT_EQ(g1->zeile_texte(0), zuzahlung_kopf().zeile1);
    EXPECT_EQ(g1->zeilen_anzahl(), 2);  // no ".zuz": only the head rows
}

TEST_F(DatenbildTest, Zeilenfarben) {
    // Five records for each table give data rows 2 to 6 in both grids, so even and odd rows are
    // both covered.
    for (int i = 0; i < 5; ++i) besuch(QStringLiteral("Fach %1").arg(i), QStringLiteral("01.01.2020"), i + 1);
    for (int i = 0; i < 5; ++i)
        termin(QStringLiteral("P"), QStringLiteral("A"), QString(), datum_text_aus(QDate::currentDate().addDays(i)),
               QStringLiteral("10:00"), 0);
    // Stored colours keep red in the lowest byte, so 0x00FFFF is full red and full green, the
    // yellow expected below.
    farb_satz.haupttabelle_zeilen_farbe = 0x00FFFF;
    stamm_satz.haupttabelle = 0;
    Bildschirm_einlesen(s);
    stamm_satz.haupttabelle = 2;
    Bildschirm_einlesen(s);

    const QColor daten = farbe(farb_satz.haupttabelle_farbe), liste = farbe(farb_satz.liste_farbe);
    for (int wechsel : {0, 1}) {
        // Changed without reading the table again: the cell painter has to look at the option each
        // time it draws.
        optionen_satz.haupttabelle_zeilen_wechsel = wechsel;
        for (int zeile = 2; zeile <= 6; ++zeile) {
            const bool gerade = zeile % 2 == 0;
            // Even rows are the alternate ones, starting with the first data row 2. With the
            // option off they differ between the grids: the first keeps its table colour and the
            // second takes the list colour.
            const QColor g1_farbe = gerade && wechsel ? QColor(Qt::yellow) : daten;
            const QColor g2_farbe = gerade ? (wechsel ? QColor(Qt::yellow) : liste) : daten;
            EXPECT_EQ(g1->zell_malen(1, zeile, {}).pinsel.color(), g1_farbe) << wechsel << " row " << zeile;
            EXPECT_EQ(g2->zell_malen(1, zeile, {}).pinsel.color(), g2_farbe) << wechsel << " row " << zeile;
        }
    }
    // Black alternate rows (the colour record's default) under navy text: the text on them turns
    // readable, odd rows keep the table's font colour, the stored colour stays.
    farb_satz.haupttabelle_zeilen_farbe = 0;
    farb_satz.haupttabelle_schriftfarbe = 0x800000;
    optionen_satz.haupttabelle_zeilen_wechsel = 0;
    Bildschirm_einlesen(s);
    // Row 3 is odd and keeps the stored font colour in either setting, so it serves as the
    // reference.
    const QColor text = g1->zell_malen(1, 3, {}).schrift;
    EXPECT_EQ(g1->zell_malen(1, 2, {}).schrift, text);
    // Makes sure the case means something: on black this text really is hard to read.
    EXPECT_LT(kontrast_verhaeltnis(text, Qt::black), 4.5);
    optionen_satz.haupttabelle_zeilen_wechsel = 1;
    Bildschirm_einlesen(s);
    // haupttabelle is still 2, so the last read filled the second grid. Both are checked, because
    // the corrected text colour must reach the first one as well.
    for (TFilterGrid* g : {g1, g2}) {
        const ZellMalen gerade = g->zell_malen(1, 2, {});
        EXPECT_EQ(gerade.pinsel.color(), QColor(Qt::black));
        EXPECT_GE(kontrast_verhaeltnis(gerade.schrift, Qt::black), 4.5);
    }
    EXPECT_EQ(g1->zell_malen(1, 3, {}).schrift, text);
    // The readable colour is worked out for drawing and is not written back to the colour record.
    EXPECT_EQ(farb_satz.haupttabelle_zeilen_farbe, 0);
    // Selected row: its own font colour.
    ZellZustand gewaehlt;
    // Selection decides before the row's own colours do, also on a black alternate row.
    gewaehlt.ausgewaehlt = true;
    EXPECT_EQ(g1->zell_malen(1, 2, gewaehlt).schrift, farbe(farb_satz.auswahl_schriftfarbe));
    // The second head row is drawn like the caption row.
    const ZellMalen kopf = g1->zell_malen(1, 1, {});
    EXPECT_EQ(kopf.pinsel.color(), farbe(farb_satz.haupttabelle_kopf_farbe));
    EXPECT_EQ(kopf.schrift, farbe(farb_satz.haupttabelle_kopf_schriftfarbe));
    EXPECT_EQ(kopf.ausrichtung, kMitte);
}

TEST_F(DatenbildTest, DoppelklickSetztAuswahlUndRuftZiel) {
    Datenbild_verbinden(s);
    besuch(QStringLiteral("Augen"), QStringLiteral("01.01.2020"), 1);
    stamm_satz.haupttabelle = 0;
    Bildschirm_einlesen(s);

    // Row 2 is the first data row, below the two head rows.
    g1->zeile_waehlen(2);
    emit g1->doppelklick();  // no target: nothing happens
    EXPECT_EQ(auswahl_code, 0);

    int aufrufe = 0;
    QString fach;
    // The target reads the chosen specialty while it runs, so the globals must be set before it is
    // called and not after.
    datenbild_doppelklick_ziel_setzen(kTabelleFachrichtungen, [&] {
        ++aufrufe;
        fach = gewaehlte_fachrichtung;
    });
    emit g1->doppelklick();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(fach, QStringLiteral("Augen"));
    EXPECT_EQ(auswahl_code, 2);
    EXPECT_EQ(such_art, 1);
    EXPECT_EQ(layout_datei, QStringLiteral("bearbeiten.ald"));
    // Column 1 of the remembered row, the number of visits.
    EXPECT_EQ(datenbild_gewaehlte_zeile().value(1), QStringLiteral("1"));

    zuzahlung(QStringLiteral("01.02.2024"), 10.0);
    stamm_satz.haupttabelle = 1;
    Bildschirm_einlesen(s);
    int zuz_aufrufe = 0;
    datenbild_doppelklick_ziel_setzen(kTabelleZuzahlungen, [&] { ++zuz_aufrufe; });
    g1->zeile_waehlen(2);
    emit g1->doppelklick();
    EXPECT_EQ(zuz_aufrufe, 1);
    // The cell holds " 2024" with a blank in front; the search term has to be without it.
    EXPECT_EQ(such_begriff, QStringLiteral("2024"));
    EXPECT_EQ(zuza_suchfeld, 6);
    // Both tables share the first grid, so the double click has to follow the table now shown. The
    // specialty target was not called again.
    EXPECT_EQ(aufrufe, 1);

    // An empty table: no row to open.
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("Anna.zuz"))));
    // A file without records leaves just the head rows, and the count of calls must stay at 1.
    ASSERT_TRUE(SatzDatei(pfad(QStringLiteral("Anna.zuz")), sizeof(TZuza_satz)).leer_anlegen());
    Bildschirm_einlesen(s);
    ASSERT_EQ(g1->zeilen_anzahl(), 2);
    emit g1->doppelklick();
    EXPECT_EQ(zuz_aufrufe, 1);

    int termin_aufrufe = 0;
    datenbild_doppelklick_ziel_setzen(kTabelleTermine, [&] { ++termin_aufrufe; });
    // The second grid was not filled in this test. The appointment target is called all the same,
    // so it must not rely on a chosen row.
    emit g2->doppelklick();
    EXPECT_EQ(termin_aufrufe, 1);
}

// ---- Panel layout ------------------------------------------------------------------------

TEST(Datenbildlayout, BildschirmklasseNachGroesseUndDichte) {
    // The class depends on size and density together. In the pairs that differ in dpi alone the
    // denser screen gets one class less, and the change for 1024 x 768 lies right above 96: class
    // 5 at 96 and class 4 at 97.
    struct Fall { int w, h, dpi, klasse; };
    const Fall faelle[] = {
        {800, 600, 96, 3},    {800, 600, 120, 2},   {1024, 768, 96, 5},  {1024, 768, 97, 4},
        {1366, 768, 96, 5},   {1920, 1080, 96, 7},  {1280, 1024, 96, 7}, {1920, 1200, 120, 8},
        {1600, 1200, 96, 9},  {2560, 1440, 144, 8}, {1024, 600, 96, 1},  {1024, 600, 120, 0},
        {640, 480, 96, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datenbild_klasse(f.w, f.h, f.dpi), f.klasse) << f.w << "x" << f.h << " @" << f.dpi;
}

TEST(Datenbildlayout, PanelZentriertMitVerschiebung) {
    // The arrays are indexed by screen class. The panel is centred and then shifted: (1920 - 830)
    // / 2 - 12 = 533 across and (1080 - 460) / 2 = 310 down. With 651 on 800 the half is rounded
    // down to 74 before the shift.
    TDatenbild_satz satz{};
    satz.breite[7] = 830;
    satz.hoehe[7] = 460;
    satz.verschiebung_senkrecht[7] = 0;
    satz.verschiebung_waagerecht[7] = -12;
    EXPECT_EQ(datenbild_rechteck(satz, 7, 1920, 1080), QRect(533, 310, 830, 460));
    satz.breite[3] = 651;
    satz.hoehe[3] = 381;
    satz.verschiebung_senkrecht[3] = 10;
    satz.verschiebung_waagerecht[3] = -15;
    EXPECT_EQ(datenbild_rechteck(satz, 3, 800, 600), QRect(74 - 15, 109 + 10, 651, 381));
}

// Placing the panel (the layout dialog's every change) centres the three buttons under it at once.
TEST_F(DatenbildTest, KnoepfeFolgenDemPanelSofort) {
    // The class is asked for in the same way as the placing does it, so the sizes set below go
    // into the slot that will be read.
    const int klasse = datenbild_klasse_fuer(nullptr);
    // First smaller and then larger than the width before, so a position kept from the last round
    // would be noticed.
    for (const int breite : {900, 420, 1200}) {
        SCOPED_TRACE(breite);
        datenbild_satz.breite[klasse] = breite;
        datenbild_satz.hoehe[klasse] = 300;
        Datenbild_positionieren(s, nullptr);
        ASSERT_EQ(panel5->width(), breite);
        // For 900 the middle is 450 and the buttons start at 285, 390 and 495. At 100 wide each,
        // this leaves gaps of 5. No events are handled in between, so the call itself has to move
        // them.
        const int c = breite / 2;
        EXPECT_EQ(b1->x(), c - (150 + 15));
        EXPECT_EQ(b2->x(), c - (50 + 10));
        EXPECT_EQ(b3->x(), c + (50 - 5));
        // At the smallest width, 420, the last button ends at 210 + 45 + 100 = 355 and still fits.
        EXPECT_LE(b3->x() + b3->width(), breite);
    }
}

// ---- Picture of the specialty table ------------------------------------------------------

TEST_F(DatenbildTest, BildDerFachrichtungstabelle) {
    const char* faecher[] = {"Innere Medizin", "Augenheilkunde", "HNO", "Zahnmedizin", "Orthopädie", "Hausarzt"};
    int kennung = 1;
    for (const char* f : faecher)
        for (int j = 0; j < 1 + kennung % 3; ++j) {
            // The inner bound is worked out again after kennung has grown, so the first specialty
            // gets 2 visits and the second 3. Visit 1 is dated 01.01.2019 and visit 2 01.02.2020.
            besuch(QString::fromUtf8(f), QStringLiteral("01.0%1.20%2").arg(1 + j).arg(18 + kennung), kennung);
            ++kennung;
        }
    medikamente(1, {0, 1, 2});
    laborwerte(2, {QStringLiteral("HbA1c"), QStringLiteral("LDL")});
    stamm_satz.haupttabelle = 0;
    optionen_satz.haupttabelle_zeilen_wechsel = 1;
    farb_satz.haupttabelle_zeilen_farbe = 0xE0F0F0;
    // Shown before the table is read, so that the grid has its real size when the picture is
    // taken.
    panel5->show();
    Bildschirm_einlesen(s);
    g1->zeile_waehlen(3);
    const QImage bild = g1->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    // Just the drawing and saving are checked. The picture goes to the temporary folder under a
    // fixed name for looking at, and a later run replaces it.
    EXPECT_TRUE(bild.save(QDir::tempPath() + QStringLiteral("/datenbild_fachrichtungen.png")));
}

}  // namespace
