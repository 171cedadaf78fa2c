/*
 * Runs the book routines against real files in the fixture's program folder. A typical test writes
 * Buch.Sal through besuche and anhaengen, calls a reader such as buch_lesen or kosten_lesen, and
 * then inspects the globals it leaves: the pick lists, lese_satz, the record count and the year
 * range. Further tests cover checking, counting and storing books, and the case of no active book.
 * Since those globals survive from one call to the next, many tests first put a wrong value into
 * them, so that a reader which forgets to set one is noticed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

// The texts of a visit that the tests vary; besuch turns them into a full record.
struct Besuch {
    QString datum, fachrichtung, arzt, diagnose;
};

// Builds one visit record. satz_art has to be set, because the readers tell visits and stays apart
// by it and fill different lists from each.
std::unique_ptr<TBuch_satz> besuch(const Besuch& b) {
    auto s = std::make_unique<TBuch_satz>();
    s->datum = b.datum;
    s->fachrichtung = b.fachrichtung;
    s->arzt = b.arzt;
    s->diagnose = b.diagnose;
    s->satz_art = TBuch_satz::kArztbesuch;
    return s;
}

// Sorts its own copy, for comparing lists by content where the order is not under test. Tests that
// do care about the order compare the entries directly.
QStringList sortiert(QStringList l) {
    l.sort(Qt::CaseInsensitive);
    return l;
}

class BuchTest : public ProgrammOrdnerTest {
protected:
    // The base class comes first, since it prepares the folder that pfad() points into. Every test
    // then starts with "Buch" as the active book and sortierung 1; a test that needs another order
    // or no book changes that itself.
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        dokumente_pfad = QStringLiteral("Buch/");
        stamm_satz.sortierung = 1;
    }
    // Adds the record at the end of the file. ASSERT_TRUE leaves only this helper on failure, so
    // the calling test goes on with an incomplete book.
    void anhaengen(const TBuch_satz& s) { ASSERT_TRUE(TypDatei<TBuch_satz>(pfad("Buch.Sal")).anhaengen(s)); }
    // Starts a new, empty book before adding the visits, so a loop can call it for each case
    // without records of the case before. An empty vector gives a book that exists but holds no
    // record, which is not the same as a missing one.
    void besuche(const std::vector<Besuch>& bs) {
        ASSERT_TRUE(SatzDatei(pfad("Buch.Sal"), sizeof(TBuch_satz)).leer_anlegen());
        for (const auto& b : bs) anhaengen(*besuch(b));
    }
    // Reads the doctors back from the file in stored order, so a test sees what was written and
    // not what memory holds.
    QStringList aerzte_der_datei() {
        QStringList r;
        for (const auto& s : TypDatei<TBuch_satz>(pfad("Buch.Sal")).alle()) r << s.arzt.get();
        return r;
    }
};

}  // namespace

// Two visits and a stay; every list of the tables, including the copies into other windows.
TEST_F(BuchTest, ListsAcrossTheCopyTables) {
    // The second visit repeats the first one's specialty and doctor in lower case and must add
    // neither again. The third holds single blanks, which separates the lists that want a real
    // text from those that take anything non-empty.
    besuche({{"01.02.2023", "Kardiologie", "Dr. Meier", "Husten"},
             {"05.02.2023", "kardiologie", "dr. meier", "Fieber"},
             {"06.02.2023", " ", " ", ""}});
    auto stay = std::make_unique<TBuch_satz>();
    stay->satz_art = TBuch_satz::kAufenthalt;
    stay->datum = QStringLiteral("07.03.2024");
    stay->klinik = QStringLiteral("Klinik Nord");
    stay->chefarzt = QStringLiteral("Prof. Abel");
    stay->stationsarzt = QStringLiteral("Dr. Berg");
    // The visits' doctor once more, in capitals: it must not become a fourth entry beside Meier,
    // Abel and Berg.
    stay->kh_arzt = QStringLiteral("DR. MEIER");
    stay->diagnose = QStringLiteral("Bruch");
    stay->weiterbehandlung = QStringLiteral("Reha");
    stay->behandlung[0] = QStringLiteral("Gips");
    // Index 0 and index 49 are the two ends of the treatment rows, so a loop that stops one short
    // at either end loses an entry.
    stay->behandlung[49] = QStringLiteral("Massage");
    stay->behandlung_art[2] = QStringLiteral("ambulant");
    anhaengen(*stay);
    auswahl::hinzufuegen("TForm9.ListBox2", "alt");   // emptied first
    auswahl::hinzufuegen("Tzuzaeing.ListBox2", "Apotheke");  // kept

    buch_lesen();

    const QStringList aerzte = {"Dr. Berg", "Dr. Meier", "Prof. Abel"};
    struct Fall { const char* liste; QStringList erwartet; };
    const Fall faelle[] = {
        {"TDateneingabe.ListBox1", {"Kardiologie"}},
        {"Tzuzaeing.ListBox1", {" ", "Kardiologie"}},  // non-empty is enough there
        {"TDateneingabe.ListBox2", aerzte},           // the stay's doctors too
        {"TDateneingabe.ListBox3", {"Bruch", "Fieber", "Husten"}},
        {"Tzuzaeing.ListBox2", {" ", "Apotheke", "Dr. Meier"}},
        {"Tterm_bearb.ComboBox2", {"Dr. Meier"}},
        {"TTermi.ComboBox1", aerzte},
        {"TBtnRightDlg2.ListBox2", aerzte},
        {"TForm9.ListBox2", aerzte},
        {"TLab_erf.ListBox2", aerzte},
        {"Tmedika_aend.ListBox2", aerzte},
        {"TMed_ausw.ListBox2", aerzte},
        {"Tkh_eingabe.ListBox7", aerzte},
        {"Tkh_bearbeiten.ListBox15", aerzte},
        {"Tkh_bearbeiten.ListBox7", aerzte},
        {"Tmedika_erf.ListBox4", {"Bruch", "Fieber", "Husten"}},
        {"Tkh_eingabe.ListBox4", {"Bruch", "Fieber", "Husten"}},
        {"TMed_ausw.ListBox4", {"Bruch", "Fieber", "Husten"}},
        {"Tkh_bearbeiten.ListBox1", {"Klinik Nord"}},
        {"Tkh_eingabe.ListBox8", {"Gips", "Massage", "Reha"}},
        {"Tkh_bearbeiten.ListBox9", {"ambulant"}},
        {"Tsu_krh.ListBox8", {"Gips", "Massage"}},
    };
    // Compared in sorted form because several of these lists keep the order of reading; the blank
    // entry sorts ahead of the letters.
    for (const auto& f : faelle) EXPECT_EQ(sortiert(auswahl::eintraege(f.liste)), f.erwartet) << f.liste;
    // The visit entry's lists are sorted, the first spelling kept; treatments rows 50 down to 1.
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), aerzte);
    // weiterbehandlung comes ahead of the treatments, then index 49 (Massage) before index 0
    // (Gips).
    EXPECT_EQ(auswahl::eintraege("Tkh_eingabe.ListBox8"), (QStringList{"Reha", "Massage", "Gips"}));
    // Three visits and one stay. The stay counts for the year range as well: the visits are all
    // from 2023, and 2024 comes from it alone.
    EXPECT_EQ(buch_satz_anzahl, 4);
    EXPECT_EQ(buch_geaendert, 0);
    EXPECT_EQ(zuza_jahr_von, "2023");
    EXPECT_EQ(zuza_jahr_bis, "2024");
}

// Many values, each stored twice (the second time in capitals): every list holds each value
// once, in its first spelling, and the last record of the book is the one left read.
TEST_F(BuchTest, ManyRepeatedValuesAreListedOnceInTheirFirstSpelling) {
    std::vector<Besuch> bs;
    QStringList diagnosen;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 150; ++i) {
            // The number is padded to three digits so that text order equals number order; the
            // expected list then fits a sorted list as well as one in reading order.
            const QString d = QStringLiteral("Diagnose %1").arg(i, 3, 10, QLatin1Char('0'));
            if (runde == 0) diagnosen << d;
            // i % 7 and i % 40 repeat the specialties and doctors within a round too, which leaves
            // 7 and 40 distinct values out of 300 records.
            bs.push_back({QStringLiteral("01.02.2023"), QStringLiteral("Fach %1").arg(i % 7),
                          QStringLiteral("Dr. %1").arg(i % 40), runde == 0 ? d : d.toUpper()});
        }
    besuche(bs);
    buch_lesen();
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox3"), diagnosen);
    EXPECT_EQ(auswahl::eintraege("Tzuzaeing.ListBox4").size(), 150);
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox1").size(), 7);
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2").size(), 40);
    // The last record is i = 149 of the second round, hence the capitals, although the lists hold
    // the first spelling.
    EXPECT_EQ(lese_satz.diagnose.get(), QStringLiteral("DIAGNOSE 149"));
    EXPECT_EQ(buch_satz_anzahl, 300);
}

// A record whose date does not convert is passed over; the records after it still count.
TEST_F(BuchTest, BadDateInTheMiddleHidesNothingAfterIt) {
    // "31.02.2021" has the shape of a date but names no real day, while "xx" has not even the
    // shape. Both carry Dr. B, so his absence from the list shows that both were passed over.
    besuche({{"01.01.2020", "Innere", "Dr. A", ""},
             {"31.02.2021", "Chirurgie", "Dr. B", ""},
             {"xx", "Chirurgie", "Dr. B", ""},
             {"05.05.2022", "HNO", "Dr. C", ""}});
    // The lambdas capture nothing and so convert to plain function pointers. The one for
    // kosten_lesen also sets berechnungs_art to 0, because that global decides which records the
    // reader selects.
    struct Fall { const char* name; void (*lesen)(); const char* liste; };
    const Fall faelle[] = {
        {"buch_lesen", [] { buch_lesen(); }, "TDateneingabe.ListBox2"},
        {"kosten_lesen", [] { berechnungs_art = 0; kosten_lesen(); }, "TMed_ausw.ListBox2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auswahl::alle_leeren();
        f.lesen();
        EXPECT_EQ(auswahl::eintraege(f.liste), (QStringList{"Dr. A", "Dr. C"}));
        // The count covers every record in the file, including the two whose dates do not convert.
        EXPECT_EQ(buch_satz_anzahl, 4);
        EXPECT_EQ(zuza_jahr_von, "2020");
        EXPECT_EQ(zuza_jahr_bis, "2022");
    }
}

// The year range of the dated records, whatever the file order; empty without one.
TEST_F(BuchTest, YearRange) {
    // Separate expectations for the two readers, run one after the other on the same book.
    struct Fall {
        const char* name;
        std::vector<QString> daten;
        QString von_buch, bis_buch, von_kosten, bis_kosten;
        QStringList kosten_aerzte;  // kosten_lesen offers an empty-dated record, not an empty mask
    };
    const Fall faelle[] = {
        {"ascending", {"01.01.2019", "05.06.2021", "31.12.2023"}, "2019", "2023", "2019", "2023",
         {"Dr. 01.01.2019", "Dr. 05.06.2021", "Dr. 31.12.2023"}},
        {"descending file", {"31.12.2023", "05.06.2021", "01.01.2019"}, "2019", "2023", "2019", "2023",
         {"Dr. 01.01.2019", "Dr. 05.06.2021", "Dr. 31.12.2023"}},
        {"undated beside dated", {"", "15.08.2022", "  .  .    "}, "2022", "2022", "2022", "2022",
         {"Dr. ", "Dr. 15.08.2022"}},
        {"no dated record", {"", "  .  .    "}, "", "", "", "", {"Dr. "}},
        {"empty book", {}, "", "", "", "", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Besuch> bs;
        // The doctor's name contains the date, so the list shows which records were taken: an
        // empty date appears as "Dr. ", while the empty mask must not appear at all.
        for (const auto& d : f.daten) bs.push_back({d, "Innere", "Dr. " + d, ""});
        besuche(bs);
        zuza_jahr_von = zuza_jahr_bis = QStringLiteral("1990");  // a range of an earlier reading
        buch_lesen();
        EXPECT_EQ(zuza_jahr_von, f.von_buch);
        EXPECT_EQ(zuza_jahr_bis, f.bis_buch);
        // Set again because buch_lesen has just filled the range; without this, kosten_lesen could
        // leave it untouched and still pass.
        zuza_jahr_von = zuza_jahr_bis = QStringLiteral("1990");
        berechnungs_art = 0;
        kosten_lesen();
        EXPECT_EQ(zuza_jahr_von, f.von_kosten);
        EXPECT_EQ(zuza_jahr_bis, f.bis_kosten);
        // The list is not emptied by hand between the cases. The empty book expects no doctor at
        // all, which holds only because a new reading drops those of the case before.
        EXPECT_EQ(sortiert(auswahl::eintraege("TMed_ausw.ListBox2")), f.kosten_aerzte);
    }
}

TEST_F(BuchTest, KostenLesenSelectsBySpecialtyOrDoctor) {
    besuche({{"01.01.2010", "Orthopädie", "Dr. Knie", ""},
             {"01.03.2019", "Kardiologie", "Dr. Herz", ""},
             {"01.01.2015", "kardiologie", "Dr. Herz", ""},
             {"01.09.2021", "Kardiologie", "Dr. Puls", "Rhythmus"}});
    struct Fall {
        int art;
        QString fachrichtung, arzt;
        QString von, bis;
        QStringList fachrichtungen, aerzte;
    };
    // berechnungs_art chooses the filter: 1 compares the specialty, 2 the doctor, 0 takes every
    // record, and the unknown value 7 takes none and leaves the range empty. The filter respects
    // case although the lists do not: with 1 and "Kardiologie" the 2015 visit, stored as
    // "kardiologie", is left out and the range starts at 2019. With 2 and "Dr. Herz" both his
    // visits count, giving 2015 to 2019, and the specialty is listed once.
    const Fall faelle[] = {
        {1, "Kardiologie", "", "2019", "2021", {"Kardiologie"}, {"Dr. Herz", "Dr. Puls"}},
        {2, "", "Dr. Herz", "2015", "2019", {"Kardiologie"}, {"Dr. Herz"}},  // first spelling
        {0, "", "", "2010", "2021", {"Orthopädie", "Kardiologie"}, {"Dr. Knie", "Dr. Herz", "Dr. Puls"}},
        {7, "Kardiologie", "Dr. Herz", "", "", {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        auswahl::alle_leeren();
        auswahl::setzen("TLabor.ListBox1", {"Glucose"});
        // TMed_ausw.ListBox4 is filled from this list and not from the records, so it must show
        // "Grippe" and never the stored diagnosis "Rhythmus".
        auswahl::setzen("Tzuzaeing.ListBox4", {"Grippe"});
        berechnungs_art = f.art;
        buch_geaendert = 1;
        // Blanked so that the values checked below can only come from this reading, even in the
        // case that selects no record.
        lese_satz = TBuch_satz{};
        kosten_lesen(f.fachrichtung, f.arzt);
        EXPECT_EQ(buch_satz_anzahl, 4);
        // The last record is left whole in lese_satz, also the fields the lists do not read.
        EXPECT_EQ(lese_satz.diagnose.get(), "Rhythmus");
        EXPECT_EQ(lese_satz.datum.get(), "01.09.2021");
        EXPECT_EQ(zuza_jahr_von, f.von);
        EXPECT_EQ(zuza_jahr_bis, f.bis);
        EXPECT_EQ(auswahl::eintraege("TMed_ausw.ListBox1"), f.fachrichtungen);
        EXPECT_EQ(auswahl::eintraege("TMed_ausw.ListBox2"), f.aerzte);
        EXPECT_EQ(auswahl::eintraege("TMed_ausw.ListBox4"), QStringList{"Grippe"});
        // The reader empties this list without refilling it, so the "Glucose" set above has to be
        // gone.
        EXPECT_TRUE(auswahl::eintraege("TLabor.ListBox1").isEmpty());
        EXPECT_EQ(buch_geaendert, 0);
    }
}

// The visit carries a doctor and a diagnosis that must not reach the search lists, while the
// record count still includes it: 2, not 1. The stay has no diagnosis of its own, so ListBox4
// stays empty unless the visit's slips in.
TEST_F(BuchTest, StaySearchListsTakeStaysOnly) {
    besuche({{"01.01.2020", "Innere", "Dr. Visite", "Visitendiagnose"}});
    auto stay = std::make_unique<TBuch_satz>();
    stay->satz_art = TBuch_satz::kAufenthalt;
    stay->klinik = QStringLiteral("Klinik Süd");
    stay->station = QStringLiteral("3B");
    stay->behandlung[0] = QStringLiteral("Gips");
    // A treatment of one blank is skipped, so ListBox8 ends with "Gips", behind the station.
    stay->behandlung[1] = QStringLiteral(" ");
    stay->chefarzt = QStringLiteral("Prof. Abel");
    anhaengen(*stay);
    auswahl::setzen("Tsu_krh.ListBox1", {"Klinik West"});  // not emptied
    // A wrong count left over from before; the reader has to replace it, not add to it.
    buch_satz_anzahl = 9;
    kh_suchlisten_lesen();
    EXPECT_EQ(buch_satz_anzahl, 2);
    EXPECT_EQ(auswahl::eintraege("Tsu_krh.ListBox1"), (QStringList{"Klinik West", "Klinik Süd"}));
    EXPECT_EQ(auswahl::eintraege("Tsu_krh.ListBox4"), QStringList());
    EXPECT_EQ(auswahl::eintraege("Tsu_krh.ListBox5"), QStringList{"Prof. Abel"});
    EXPECT_EQ(auswahl::eintraege("Tsu_krh.ListBox8"), (QStringList{"3B", "Gips"}));
}

// A book that exists but has no record still passes the check: the count becomes 0, and datum_text
// is left alone because there is no date to take. With records, datum_text and lese_satz come from
// the last one in the file.
TEST_F(BuchTest, BuchPruefenCountsAndKeepsTheLastDate) {
    ASSERT_TRUE(SatzDatei(pfad("Buch.Sal"), sizeof(TBuch_satz)).leer_anlegen());
    datum_text = QStringLiteral("unberührt");
    EXPECT_TRUE(buch_pruefen());
    EXPECT_EQ(datensatz_anzahl, 0);
    EXPECT_EQ(datum_text, "unberührt");

    besuche({{"01.01.2020", "", "Dr. A", ""}, {"02.02.2021", "", "Dr. B", ""}});
    EXPECT_TRUE(buch_pruefen());
    EXPECT_EQ(datensatz_anzahl, 2);
    EXPECT_EQ(datum_text, "02.02.2021");
    EXPECT_EQ(lese_satz.arzt.get(), "Dr. B");
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(BuchTest, BuchPruefenDeactivatesAMissingBook) {
    const QString text = QStringLiteral(
        "      Es ist kein aktives Salvorantesbuch vorhanden.          \n"
        "   Wählen Sie ein anderes Salvorantesbuch unter                             >Salvorantesbuch wechseln<                    \n"
        "   oder legen Sie ein neues Salvorantesbuch unter                     >Neues Salvorantesbuch anlegen< an.              \n"
        "                                                            ");
    // Two ways to have no book: a name whose file does not exist, and no name at all. Both must
    // end in the same state.
    for (const QString& buch : {QStringLiteral("Buch"), QString()}) {
        SCOPED_TRACE(buch.toStdString());
        meldungen.gezeigt.clear();
        aktives_buch = buch;
        // The options are stored with a book name first; otherwise the zero length byte checked
        // below could have been there from the start.
        optionen_satz.buch_name = QStringLiteral("Buch");
        ASSERT_TRUE(optionen_speichern());
        datensatz_anzahl = 5;
        EXPECT_FALSE(buch_pruefen());
        EXPECT_EQ(datensatz_anzahl, 0);
        ASSERT_EQ(meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(meldungen.gezeigt[0].text, text);
        EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
        EXPECT_TRUE(aktives_buch.isEmpty());
        // What is left of the path when the book name in front of the slash is empty.
        EXPECT_EQ(dokumente_pfad, "/");
        EXPECT_EQ(datei_lesen("Salvorantes.opt").at(0), '\0');  // stored book name cleared
        // An empty book name would give the file name ".Sal"; the check must not create such a
        // file.
        EXPECT_FALSE(existiert(".Sal"));
    }
}

TEST_F(BuchTest, BuecherZaehlenCountsTheProgramFolder) {
    // Each of the two books has a .Sal and a .sti file and must still count once, whatever the
    // case of the extension; the other two files belong to no further book.
    for (const char* n : {"Anna.Sal", "Anna.sti", "bernd.SAL", "bernd.sti", "Anna.med", "Notiz.txt"})
        datei_schreiben(n, {});
    QTemporaryDir anderswo;
    const QString alt = QDir::currentPath();
    // The working directory is moved to an empty folder, so a count of 2 proves that the program
    // folder is searched. It is set back before the temporary folder is deleted at the end of the
    // test.
    QDir::setCurrent(anderswo.path());
    buecher_zaehlen();
    QDir::setCurrent(alt);
    EXPECT_EQ(buecher_anzahl, 2);
}

// With sortierung 2 the newest date comes first and a record with the empty mask goes last: stored
// as 01, 03, 02 and the mask, the file reads 03, 02, 01 and then the mask.
TEST_F(BuchTest, StoringInOrderReportsEachStore) {
    stamm_satz.sortierung = 2;
    kh_kennung = TBuch_satz::kAufenthalt;
    for (const char* d : {"01.01.2024", "03.01.2024", "02.01.2024", "  .  .    "}) {
        // The first two characters of the date serve as the doctor's name, which lets
        // aerzte_der_datei show the order of the records.
        buch_satz = *besuch({d, "", QString::fromLatin1(d).left(2), ""});
        EXPECT_TRUE(buch_speichern()) << d;
    }
    EXPECT_EQ(aerzte_der_datei(), (QStringList{"03", "02", "01", "  "}));
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 4);
    // besuch marked the record as a visit, but after storing lese_satz carries the kind set in
    // kh_kennung.
    EXPECT_EQ(lese_satz.satz_art, TBuch_satz::kAufenthalt);

    // A store that cannot write says so and gives no success caption.
    ASSERT_TRUE(QFile::remove(pfad("Buch.Sal")));
    // A folder under the book's name makes the write fail for every user, whereas removed write
    // permission would not stop root.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Buch.Sal"));
    EXPECT_FALSE(buch_speichern());
    EXPECT_EQ(meldungen.texte(), QStringList{kSpeicherFehler});
    // Still 4: the counter goes up only with a store that succeeded.
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 4);
}

TEST_F(BuchTest, NoActiveBookTouchesNoFile) {
    aktives_buch.clear();
    buch_satz = *besuch({"01.01.2024", "Innere", "Dr. A", ""});
    auswahl::setzen("TDateneingabe.ListBox2", {"Dr. Alt"});
    EXPECT_FALSE(buch_speichern());
    EXPECT_FALSE(buch_anlegen());
    EXPECT_FALSE(buch_einfuegen());
    EXPECT_FALSE(buch_sortieren());
    buch_lesen();
    kosten_lesen();
    kh_suchlisten_lesen();
    // Hidden files are included because a file made from an empty book name would begin with a dot
    // and otherwise go unseen.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(auswahl::eintraege("TDateneingabe.ListBox2").isEmpty());  // no list of another book
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// Without an active book the reading leaves no list of an earlier book behind.
TEST_F(BuchTest, NoActiveBookEmptiesThePickLists) {
    besuche({{"01.01.2020", "Innere", "Dr. A", ""}});
    buch_lesen();
    // Stops here if the first reading filled nothing, since an empty list further down would then
    // prove nothing.
    ASSERT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), QStringList{"Dr. A"});
    aktives_buch.clear();
    buch_lesen();
    EXPECT_TRUE(auswahl::eintraege("TDateneingabe.ListBox2").isEmpty());
    EXPECT_EQ(buch_satz_anzahl, 0);
}

// The lists of an unchanged book are kept between readings; every change through the file
// routines (store, delete, change in place) or of the file's size and time shows in the next.
TEST_F(BuchTest, KeptListsFollowEveryChangeOfTheBook) {
    besuche({{"01.02.2023", "Kardiologie", "Dr. Meier", "Husten"}});
    // An old file: its reading is kept.
    std::filesystem::last_write_time(pfad("Buch.Sal").toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    buch_lesen();
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), QStringList{"Dr. Meier"});
    // Emptied by hand while the file stays the same: the next reading has to restore the list even
    // if it does not read the book again.
    auswahl::leeren(QStringLiteral("Tzuzaeing.ListBox2"));
    buch_lesen();  // kept: the lists are filled as a reading fills them
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), QStringList{"Dr. Meier"});
    EXPECT_EQ(auswahl::eintraege("Tzuzaeing.ListBox2"), QStringList{"Dr. Meier"});
    EXPECT_EQ(buch_satz_anzahl, 1);

    anhaengen(*besuch({"02.02.2023", "Innere", "Dr. Abel", "Fieber"}));
    buch_lesen();
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), (QStringList{"Dr. Abel", "Dr. Meier"}));
    EXPECT_EQ(buch_satz_anzahl, 2);

    auto geaendert = besuch({"02.02.2023", "Innere", "Dr. Zorn", "Fieber"});
    // Record numbers start at 1, so this replaces Dr. Abel. The file keeps its size, so a
    // comparison of sizes alone would miss the change.
    ASSERT_TRUE(TypDatei<TBuch_satz>(pfad("Buch.Sal")).aendern(2, *geaendert));
    buch_lesen();
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), (QStringList{"Dr. Meier", "Dr. Zorn"}));

    // Removes Dr. Meier's record; the changed Dr. Zorn is then both the only and the last record.
    ASSERT_TRUE(SatzDatei(pfad("Buch.Sal"), sizeof(TBuch_satz)).loeschen(1));
    buch_lesen();
    EXPECT_EQ(auswahl::eintraege("TDateneingabe.ListBox2"), QStringList{"Dr. Zorn"});
    EXPECT_EQ(lese_satz.arzt.get(), QStringLiteral("Dr. Zorn"));  // the last record read
}
