/*
 * Checks the appointment file Termin.trm, which the books share, and the vaccination file that
 * each book has of its own. A test puts a record into the global termin_satz or impf_satz, or
 * writes a whole file itself, then calls the storage routine and reads the file back. Each
 * appointment carries a letter as its arzt, so the joined letters show at once which records are
 * left and in what order. The purge also depends on the active book and its keep-days in
 * stamm_satz.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <vector>

#include "platform/datum.h"
#include "storage/aktualisieren.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/termine.h"
#include "tests/support/programmordner.h"

namespace {

TTermin_satz termin(const QString& datum, const QString& arzt) {
    // Fields that are not set below stay zero, which the byte comparisons with the file count on.
    TTermin_satz s{};
    s.datum.set(datum);
    s.arzt.set(arzt);
    s.buch.set(QStringLiteral("Anna"));
    return s;
}

// Counts back from the day of the run, as the purge does; a negative number lies ahead, so
// vor_tagen(-1) is tomorrow.
QString vor_tagen(int tage) { return datum_text_aus(QDate::currentDate().addDays(-tage)); }

}  // namespace

class TermineTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
        // The hooks change counters of this fixture, so they must be taken out again in TearDown
        // before the object is gone.
        aktualisierer_setzen([this] { ++aktualisiert; }, [this] { ++neu_geladen; });
    }
    void TearDown() override {
        aktualisierer_setzen({}, {});
        ProgrammOrdnerTest::TearDown();
    }
    // Writes the records in the order given, without sorting, so a test can also set up an order
    // that storing would not produce.
    void termine_schreiben(const std::vector<TTermin_satz>& termine) {
        QByteArray b;
        for (const auto& t : termine) b += roh(t);
        datei_schreiben("Termin.trm", b);
    }
    // Reads the file directly and not through the appointment routines, and gives the letters in
    // file order.
    QStringList aerzte() const {
        QStringList r;
        for (const auto& s : TypDatei<TTermin_satz>(pfad("Termin.trm")).alle()) r << s.arzt.get();
        return r;
    }
    int aktualisiert = 0, neu_geladen = 0;
};

TEST_F(TermineTest, PurgeRemovesWhatLiesBeyondTheKeepDays) {
    struct Fall {
        const char* name;
        int behalten;
        std::vector<QString> datum;  // arzt = index letter
        QString bleiben;
    };
    const QString ohne = kLeeresDatum;
    // A record stays while its age in days is not above the keep-days: with 3, four days ago (A)
    // goes and three days ago (B) stays. In the last case A, C and E are 8, 7 and 6 days old and
    // go, B and D have no date and stay, F is from today, which leaves BDF.
    const std::vector<Fall> faelle = {
        {"k=0: yesterday goes, today and tomorrow stay", 0, {vor_tagen(1), vor_tagen(0), vor_tagen(-1)}, "BC"},
        {"k=3: three days ago stays, four days ago goes", 3, {vor_tagen(4), vor_tagen(3), vor_tagen(0)}, "BC"},
        {"k=5: five days ago stays, six days ago goes", 5, {vor_tagen(6), vor_tagen(5)}, "B"},
        {"two expired in a row", 0, {vor_tagen(10), vor_tagen(9), vor_tagen(0)}, "C"},
        {"all expired", 0, {vor_tagen(3), vor_tagen(2)}, ""},
        {"negative keep-days count as 0", -5, {vor_tagen(1), vor_tagen(0), vor_tagen(-3)}, "BC"},
        {"an undated appointment hides nothing after it", 0,
         {vor_tagen(8), ohne, vor_tagen(7), QString(), vor_tagen(6), vor_tagen(0)}, "BDF"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<TTermin_satz> termine;
        for (std::size_t i = 0; i < f.datum.size(); ++i)
            termine.push_back(termin(f.datum[i], QString(QChar(u'A' + static_cast<char16_t>(i)))));
        termine_schreiben(termine);
        stamm_satz.termine_behalten_tage = f.behalten;
        termine_bereinigen();
        EXPECT_EQ(aerzte().join(QString()), f.bleiben);
        // A record takes 744 bytes, so the file must really have become shorter: BDF leaves 3 *
        // 744 = 2232 bytes.
        EXPECT_EQ(datei_lesen("Termin.trm").size(), f.bleiben.size() * 744);
        // The purge also sets the global day number of today.
        EXPECT_EQ(heute_datum, tagnummer(QDate::currentDate()));
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(TermineTest, PurgeCreatesAMissingFileOnlyWithABook) {
    aktives_buch.clear();
    termine_bereinigen();
    EXPECT_FALSE(existiert("Termin.trm"));
    // Without a book nothing is removed either: the keep-days are the active book's.
    termine_schreiben({termin(vor_tagen(30), "A")});
    termine_bereinigen();
    EXPECT_EQ(aerzte(), QStringList{"A"});

    // Removed again, so that the purge with a book starts from a missing file and has to create
    // it.
    QFile::remove(pfad("Termin.trm"));
    aktives_buch = QStringLiteral("Anna");
    termine_bereinigen();
    ASSERT_TRUE(existiert("Termin.trm"));
    EXPECT_TRUE(datei_lesen("Termin.trm").isEmpty());
}

TEST_F(TermineTest, StoreKeepsDateOrderAndCreatesTheFile) {
    termin_satz = termin("03.01.2024", "C");
    ASSERT_TRUE(termin_speichern());
    EXPECT_EQ(datei_lesen("Termin.trm"), roh(termin_satz));
    // C is already stored. A goes before it, D has the same date and goes behind it, and B lands
    // between A and C. Equal dates therefore keep the order in which they were stored.
    const struct { const char* datum; const char* arzt; } neu[] = {
        {"01.01.2024", "A"}, {"03.01.2024", "D"}, {"02.01.2024", "B"}};
    for (const auto& n : neu) {
        termin_satz = termin(QString::fromLatin1(n.datum), QString::fromLatin1(n.arzt));
        ASSERT_TRUE(termin_speichern());
    }
    EXPECT_EQ(aerzte(), (QStringList{"A", "B", "C", "D"}));
    // One count for each successful store: the first one and the three of the loop.
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 4);
}

TEST_F(TermineTest, MissingFileWithoutABook) {
    aktives_buch.clear();
    EXPECT_FALSE(termin_anlegen());
    // The 7 is a mark: it shows that termin_lesen leaves the count alone when there is no file to
    // count.
    termin_anzahl = 7;
    termin_lesen();
    EXPECT_EQ(termin_anzahl, 7);
    EXPECT_FALSE(existiert("Termin.trm"));
    // A store creates the file with the appointment all the same: nothing typed is lost.
    termin_satz = termin("03.01.2024", "C");
    EXPECT_TRUE(termin_speichern());
    EXPECT_EQ(datei_lesen("Termin.trm"), roh(termin_satz));
}

TEST_F(TermineTest, InsertWritesNothingIntoAMissingFile) {
    termin_satz = termin("03.01.2024", "C");
    // Unlike termin_speichern, the insert needs an existing file; without one it fails with a
    // single message and creates nothing.
    EXPECT_FALSE(termin_einfuegen());
    EXPECT_FALSE(existiert("Termin.trm"));
    EXPECT_EQ(meldungen.texte(), QStringList{kSpeicherFehler});
}

TEST_F(TermineTest, CountCreatesAMissingFile) {
    termin_anzahl = 7;
    termin_lesen();
    // Creating the file does not set the count to 0; the old number stays until a call finds the
    // file there.
    EXPECT_EQ(termin_anzahl, 7);
    ASSERT_TRUE(existiert("Termin.trm"));
    termine_schreiben({termin("01.01.2024", "A"), termin("02.01.2024", "B")});
    termin_lesen();
    EXPECT_EQ(termin_anzahl, 2);
}

TEST_F(TermineTest, EraseTheAppointmentFile) {
    struct Fall { bool vorhanden; Antwort antwort; QString text; bool bleibt; };
    const QString frage = QString::fromUtf8(dateiart::termin.loesch_frage);
    // The order matters: the first case needs the file to be missing. There the answer Ja has no
    // effect, as the message only says that there is no file.
    const Fall faelle[] = {
        {false, Antwort::Ja, kKeineTermindatei, false},
        {true, Antwort::Nein, frage, true},
        {true, Antwort::Ja, frage, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        meldungen.gezeigt.clear();
        aktualisiert = neu_geladen = 0;
        if (f.vorhanden) termine_schreiben({termin("01.01.2024", "A")});
        meldungen.antworten = {f.antwort};
        // True only if a file was there and is gone now; a refused question counts as false, just
        // like a missing file.
        EXPECT_EQ(termin_datei_loeschen(), f.vorhanden && !f.bleibt);
        EXPECT_EQ(existiert("Termin.trm"), f.bleibt);
        EXPECT_EQ(meldungen.texte(), QStringList{f.text});
        // Both hooks run exactly once in every case, even when nothing was deleted.
        EXPECT_EQ(aktualisiert, 1);
        EXPECT_EQ(neu_geladen, 1);
        meldungen.antworten.clear();
    }
}

TEST_F(TermineTest, VaccinationsAreAppended) {
    impf_satz = {};
    impf_satz.impfung_gegen.set(QStringLiteral("Tetanus"));
    ASSERT_TRUE(impf_speichern());
    // Kept as a copy, because the second store reuses the same global record.
    const QByteArray erste = roh(impf_satz);
    EXPECT_EQ(datei_lesen("Anna.ipf"), erste);
    impf_satz.impfung_gegen.set(QStringLiteral("Grippe"));
    impf_satz.datum.set(QStringLiteral("01.01.2020"));
    ASSERT_TRUE(impf_speichern());
    EXPECT_EQ(datei_lesen("Anna.ipf"), erste + roh(impf_satz));

    aktives_buch.clear();
    // The file is named after the book, so without one there is nowhere to store. The call returns
    // false and shows no message.
    EXPECT_FALSE(impf_speichern());
    EXPECT_FALSE(existiert(".ipf"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}
