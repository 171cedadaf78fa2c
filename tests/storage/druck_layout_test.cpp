/*
 * Checks the print layout files down to their bytes: what is created when a file is missing, how
 * short, overlong and unreadable files are taken, and what a save writes. The layouts read by
 * druck_layout_lesen share the one global druck_layout_satz, so reading one replaces another;
 * medication and laboratory have records of their own. The tests compare these globals with the
 * stored bytes, which they fetch through datei_lesen and aus_datei and not through the readers
 * under test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>
#include <vector>

#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

namespace {

// Views the raw bytes as a record. The size is checked with EXPECT because ASSERT cannot be used
// in a function that returns a value; the copy is therefore limited to the smaller size, and a
// short file leaves the rest of the record zero.
template <class T>
T aus_datei(const QByteArray& b) {
    T s{};
    EXPECT_EQ(b.size(), static_cast<qsizetype>(sizeof s));
    std::memcpy(&s, b.constData(), std::min<std::size_t>(sizeof s, static_cast<std::size_t>(b.size())));
    return s;
}

// n must not exceed the rows of the record: the tests use 12 for TDruck_layout_satz and 15 for
// TDruck_layout_m_satz.
template <class T>
QStringList bezeichnungen(const T& s, int n) {
    QStringList r;
    for (int j = 0; j < n; ++j) r << s.bezeichnung[j].get();
    return r;
}

template <class T>
std::vector<int> positionen(const T& s, int n) {
    return std::vector<int>(s.druck_pos, s.druck_pos + n);
}

}  // namespace

class DruckLayoutTest : public ProgrammOrdnerTest {};

TEST_F(DruckLayoutTest, MissingLayoutFilesAreCreatedWithTheirDefaults) {
    const QString a = QStringLiteral("Ärztliche Fachrichtung"), b = QStringLiteral("Behandelnder Arzt"),
                  c = QStringLiteral("Beschwerden/Anlass"), d = QStringLiteral("Was wurde gemacht ?"),
                  e = QStringLiteral("Überwiesen zum Facharzt"), f = QStringLiteral("Diagnoseschlüssel"),
                  g = QStringLiteral("Sonstiges 1"), h = QStringLiteral("Sonstiges 2");
    // An unused row has an empty label and position 0. It need not stand at the end: in the Arzt
    // layout row 7 is empty while rows 8 and 9 are printed at 680 and 750.
    const struct {
        Ausdruck art;
        QString datei;
        QStringList labels;
        std::vector<int> pos;
    } faelle[] = {
        {Ausdruck::Allgemein,
         kAllgemeinDruckDatei,
         {a, b, c, d, e, f, "", "", "", "", "", ""},
         {5, 110, 240, 380, 560, 750, 0, 0, 0, 0, 0, 0}},
        {Ausdruck::Arzt,
         kArztDruckDatei,
         {a, b, c, d, e, f, "", h, "Datum", "", "", ""},
         {6, 80, 150, 260, 400, 600, 0, 680, 750, 0, 0, 0}},
        {Ausdruck::Facharzt,
         kFacharztDruckDatei,
         {a, b, c, d, e, f, g, h, "", "", "", ""},
         {6, 80, 150, 260, 400, 600, 680, 750, 0, 0, 0, 0}},
        {Ausdruck::KrankenhausReha,
         kKrankenhausDruckDatei,
         {"Name Klinik/Reha", "Patient", "Eingewiesen von", "Diagnose", "Chefarzt", "Stationsarzt", "", "", "", "", "",
          ""},
         {8, 22, 38, 54, 70, 83, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        // The record in memory is shared, so a value of the previous layout could reach the new
        // file; the created one must have 0 here.
        druck_layout_satz.druckrichtung = 1;  // left from another layout
        ASSERT_TRUE(druck_layout_lesen(fall.art).ok);
        const auto s = aus_datei<TDruck_layout_satz>(datei_lesen(fall.datei));
        EXPECT_EQ(bezeichnungen(s, 12), fall.labels);
        EXPECT_EQ(positionen(s, 12), fall.pos);
        // Row numbers are stored as text and count from 1, so index 11 holds "12".
        EXPECT_EQ(s.zeilen_nr[11].get(), QStringLiteral("12"));
        EXPECT_EQ(s.vorgabe[0].get(), fall.labels[0]);
        EXPECT_EQ(s.druckrichtung, 0);
        EXPECT_EQ(s.ausdruck_art, static_cast<int>(fall.art));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.fueller_828), 72), QByteArray(72, 0));
        // After creating the file, the reader leaves exactly the stored bytes in memory.
        EXPECT_EQ(roh(druck_layout_satz), roh(s));
    }
    const auto allgemein = aus_datei<TDruck_layout_satz>(datei_lesen(kAllgemeinDruckDatei));
    // vorgabe reaches further than the labels: row 12 offers "Kennung" here although its label is
    // empty.
    EXPECT_EQ(allgemein.vorgabe[11].get(), QStringLiteral("Kennung"));

    ASSERT_TRUE(medi_druck_lesen().ok);
    const auto m = aus_datei<TDruck_layout_m_satz>(datei_lesen(kMediDruckDatei));
    EXPECT_EQ(bezeichnungen(m, 15), medi_druck_namen());
    EXPECT_EQ(positionen(m, 15), (std::vector<int>{8, 80, 190, 330, 420, 550, 630, 720, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.vorgabe[14].get(), QStringLiteral("Haltbarkeit"));
    EXPECT_EQ(m.zeilen_nr[14].get(), QStringLiteral("15"));

    ASSERT_TRUE(labo_druck_lesen().ok);
    const auto l = aus_datei<TDruck_layout_m_satz>(datei_lesen(kLaborDruckDatei));
    EXPECT_EQ(bezeichnungen(l, 15), (QStringList{"Datum", "Patient", "Bezeichnung", "Wert", "Referenz", "Arzt",
                                                 "Fachrichtung", "Diagnose", "", "", "", "", "", "", ""}));
    EXPECT_EQ(positionen(l, 10), (std::vector<int>{2, 80, 190, 320, 420, 520, 620, 720, 0, 0}));
    EXPECT_EQ(l.vorgabe[7].get(), QStringLiteral("Diagnose"));
    // The laboratory layout has no defaults beyond its eight labels, unlike the medication layout,
    // whose last row still has one.
    EXPECT_EQ(l.vorgabe[8].len(), 0);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(DruckLayoutTest, ExistingShortAndLongFilesAreReadNotReplaced) {
    // The three record types are reached through functions, so one loop serves them all; speicher
    // takes a fresh copy of the global each time it is called.
    struct Fall {
        QString datei;
        int groesse;
        std::function<LayoutStatus()> lesen;
        std::function<QByteArray()> speicher;
        std::function<LayoutStatus()> speichern;
    };
    const Fall faelle[] = {
        {kArztDruckDatei, 908, [] { return druck_layout_lesen(Ausdruck::Arzt); }, [] { return roh(druck_layout_satz); },
         [] { return druck_layout_speichern(Ausdruck::Arzt); }},
        {kMediDruckDatei, 1132, medi_druck_lesen, [] { return roh(medi_druck_satz); }, medi_druck_speichern},
        {kLaborDruckDatei, 1132, labo_druck_lesen, [] { return roh(labo_druck_satz); }, labo_druck_speichern},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        // A short file: the bytes present, the rest zero (not what memory held before).
        QByteArray kurz(100, char(7));
        datei_schreiben(f.datei, kurz);
        ASSERT_TRUE(f.lesen().ok);
        EXPECT_EQ(f.speicher(), kurz + QByteArray(f.groesse - 100, 0));
        // Reading fills up the record only in memory; the file keeps its 100 bytes.
        EXPECT_EQ(datei_lesen(f.datei), kurz);

        // Two records: the first is read, the next save leaves one record.
        QByteArray zwei(2 * f.groesse, 0);
        // The pattern repeats every 5 bytes, and neither record size is a multiple of 5, so the
        // two records differ: with 908 bytes the first starts with 1 and the second with 4.
        // Reading the wrong one would be noticed.
        for (int i = 0; i < zwei.size(); ++i) zwei[i] = char(i % 5 + 1);
        datei_schreiben(f.datei, zwei);
        ASSERT_TRUE(f.lesen().ok);
        EXPECT_EQ(f.speicher(), zwei.left(f.groesse));
        ASSERT_TRUE(f.speichern().ok);
        EXPECT_EQ(datei_lesen(f.datei).size(), f.groesse);
    }
}

// With no file present, a save must store the values set in memory and not the defaults that a
// read would create. Two parts are still put in order on the way: the row numbers are filled in
// although the record was zeroed, and the filler bytes set to 3 are written as 0.
TEST_F(DruckLayoutTest, SaveIntoAMissingFileStoresTheRecordInMemory) {
    druck_layout_satz = {};
    druck_layout_satz.druck_pos[0] = 1000;
    druck_layout_satz.bezeichnung[0].set(QStringLiteral("Kennung"));
    druck_layout_satz.druckrichtung = 1;
    std::memset(druck_layout_satz.fueller_828, 3, 72);
    ASSERT_TRUE(druck_layout_speichern(Ausdruck::Facharzt).ok);
    const auto s = aus_datei<TDruck_layout_satz>(datei_lesen(kFacharztDruckDatei));
    EXPECT_EQ(s.druck_pos[0], 1000);
    EXPECT_EQ(s.bezeichnung[0].get(), QStringLiteral("Kennung"));
    EXPECT_EQ(s.zeilen_nr[4].get(), QStringLiteral("5"));
    EXPECT_EQ(s.druckrichtung, 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.fueller_828), 72), QByteArray(72, 0));
}

TEST_F(DruckLayoutTest, DefaultsFollowTheCurrentFieldLabels) {
    ASSERT_TRUE(daten_menue_lesen());
    daten_menue_satz.beschriftung[3].set(QStringLiteral("Anlass"));
    ASSERT_TRUE(daten_menue_speichern());
    // Changed after saving and never stored, so this text must not turn up in the new layout. The
    // label at index 3 belongs to index 2 of the layout.
    daten_menue_satz.beschriftung[3].set(QStringLiteral("nur im Speicher"));
    ASSERT_TRUE(allge_druck_lesen().ok);  // creation reads the label file again
    EXPECT_EQ(druck_layout_satz.bezeichnung[2].get(), QStringLiteral("Anlass"));
}

TEST_F(DruckLayoutTest, UnreadableFileLeavesMemoryAndIsReported) {
    // A folder of that name exists but cannot be opened as a file, so this is a failed read and
    // not a missing file that would be created with defaults.
    QDir().mkpath(pfad(kMediDruckDatei));  // a folder in the file's place
    medi_druck_satz.druck_pos[3] = 42;
    const LayoutStatus s = medi_druck_lesen();
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.fehler, QStringLiteral("\n  Die Datei \"Medikamenten_druck.Mkd\" konnte nicht gelesen werden.  \n"));
    // A failed read must not touch the record, not even to clear it.
    EXPECT_EQ(medi_druck_satz.druck_pos[3], 42);
    EXPECT_FALSE(medi_druck_speichern().ok);
}
