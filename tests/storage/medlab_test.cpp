/*
 * Exercises storing, sorting and reading back medication, lab and archive records in a program
 * folder that the fixture's base class supplies. State passes through globals: a test sets the
 * active book, the sort direction and the record to store, calls a storage function, then looks at
 * the file, the choice lists, the counters and the messages shown. Small helpers build records
 * with a few filled fields, append them directly to a file, and read one field back to reveal the
 * stored order. The medication and lab files must exist before anything is stored in them, so
 * those tests create them empty first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <vector>

#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

// Entry i of the list goes to slot i, so the list may not have more entries than the record has
// slots. Slots beyond the list keep what the new record starts with.
std::unique_ptr<TMedi_satz> medikation(const QString& datum, const QString& arzt, const QStringList& medikamente = {},
                                       const QString& patient = {}) {
    auto s = std::make_unique<TMedi_satz>();
    s->datum = datum;
    s->arzt = arzt;
    s->patient = patient;
    for (int i = 0; i < medikamente.size(); ++i) s->medikament[i] = medikamente[i];
    return s;
}

std::unique_ptr<TLabor_satz> laborwerte(const QString& datum, const QString& arzt, const QString& patient = {},
                                        const QStringList& bezeichnungen = {}) {
    auto s = std::make_unique<TLabor_satz>();
    s->datum = datum;
    s->arzt = arzt;
    s->patient = patient;
    for (int i = 0; i < bezeichnungen.size(); ++i) s->laborbezeichnung[i] = bezeichnungen[i];
    return s;
}

template <class T>
void anhaengen(const QString& pfad, const T& s) {
    // Writes straight to the end of the file, without the sorting insert of med_speichern, so a
    // test fixes the file order itself. A failed ASSERT leaves only this helper; the calling test
    // runs on with the failure recorded.
    ASSERT_TRUE(TypDatei<T>(pfad).anhaengen(s));
}

template <class T>
QStringList aerzte(const QString& pfad) {
    // The doctor field serves as a label: its sequence shows the order of the records in the file.
    QStringList r;
    for (const auto& s : TypDatei<T>(pfad).alle()) r << s.arzt.get();
    return r;
}

class MedLabTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        // The base class goes first because the tests build their paths on the folder it prepares.
        // Sort direction 1, oldest first, is the default; tests that need another one overwrite
        // it.
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        stamm_satz.sortierung = 1;
    }
    void leer(const char* endung, int groesse) { ASSERT_TRUE(SatzDatei(pfad(QString("Buch") + endung), groesse).leer_anlegen()); }
};

}  // namespace

TEST_F(MedLabTest, MedLesenListsAcrossTheCopyTables) {
    leer(".med", sizeof(TMedi_satz));
    // The four entries cover a name, its duplicate, an empty name and a single blank. In the
    // expected lists the duplicate appears once and the empty name never; the blank survives only
    // in TLabor.ListBox1.
    auto s = medikation("03.01.2024", "Dr. Meier", {"Ibuprofen", "Ibuprofen", "", " "}, "Anna");
    s->fachrichtung = QStringLiteral("Innere");
    s->wirkstoff[1] = QStringLiteral("Ibuprofen-Lysin");
    s->anwendungsart[0] = QStringLiteral("oral");
    s->anwendungsart[3] = QStringLiteral("Haut");
    anhaengen(pfad("Buch.med"), *s);
    vorgabe_patient = QStringLiteral("Owner");
    auswahl::setzen("TLabor.ListBox1", {"Glucose"});
    int priscus = 0;
    priscus_leser_setzen([&] { ++priscus; });

    med_lesen();
    // The callback holds a reference to the local counter, so it is replaced before the test ends;
    // a later call would otherwise write to a variable that is gone.
    priscus_leser_setzen({});

    struct Fall { const char* liste; QStringList erwartet; };
    const Fall faelle[] = {
        {"Tmedika_erf.ListBox5", {"Ibuprofen"}},
        {"TLabor.ListBox1", {" ", "Ibuprofen"}},  // emptied first; any non-empty name
        {"Tmedika_aend.ListBox5", {"Ibuprofen"}},
        {"Tmedika_arch_erf.ListBox5", {"Ibuprofen"}},
        {"Tmedika_arch_aend.ListBox1", {"Innere"}},
        {"TAnwendung.ListBox1", {"Ibuprofen"}},
        {"TAnwendung_m.ListBox2", {"Ibuprofen"}},
        {"TAnwendung_m_aendern.ListBox2", {"Ibuprofen"}},
        {"TAnwendung_n.ListBox1", {"Ibuprofen"}},
        {"TAnwendung_n_aen.ListBox1", {"Ibuprofen"}},
        {"TMed_ausw.ListBox4", {"Ibuprofen"}},
        {"TForm1.ListBox3", {"Ibuprofen"}},
        {"TAnwendung_n.ListBox2", {"Ibuprofen-Lysin"}},
        {"TAnwendung_n_aen.ListBox7", {"Dr. Meier"}},
        {"Tmedika_erf.ListBox3", {"Anna", "Owner"}},
        {"Tmedika_erf.ListBox14", {"Haut", "oral"}},  // reading order, slots 50 down to 1
        {"TAnwendung.ListBox2", {"Haut", "oral"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(auswahl::eintraege(f.liste), f.erwartet) << f.liste;
    // The record's patient replaces the default, while the former default, Owner, still stands in
    // the patient list beside Anna.
    EXPECT_EQ(vorgabe_patient, "Anna");
    EXPECT_EQ(medi_satz_anzahl, 1);
    EXPECT_EQ(priscus, 1);
}

// Specialities pile up across books, whereas the patient list is rebuilt: after the second book it
// holds Bernd alone.
TEST_F(MedLabTest, ASecondBookKeepsTheFirstBooksValues) {
    struct Buch { const char* name; const char* fachrichtung; const char* patient; };
    for (const Buch& b : {Buch{"Anna", "Innere", "Anna"}, Buch{"Bernd", "HNO", "Bernd"}}) {
        aktives_buch = QString::fromLatin1(b.name);
        const QString p = pfad(aktives_buch + ".med");
        ASSERT_TRUE(SatzDatei(p, sizeof(TMedi_satz)).leer_anlegen());
        auto s = medikation("01.01.2024", "Dr. X", {"Aspirin"}, QString::fromLatin1(b.patient));
        s->fachrichtung = QString::fromLatin1(b.fachrichtung);
        anhaengen(p, *s);
        // Reading leaves the record's patient as the default, and a default is itself entered in
        // the patient list. Without clearing it, Anna would turn up among the second book's
        // patients.
        vorgabe_patient.clear();
        med_lesen();
    }
    EXPECT_EQ(auswahl::eintraege("Tmedika_erf.ListBox1"), (QStringList{"HNO", "Innere"}));
    EXPECT_EQ(auswahl::eintraege("Tmedika_erf.ListBox3"), QStringList{"Bernd"});
}

// A record with an unreadable date is passed over; later records still count. An undated one
// (empty mask) still offers its values but gives no year.
TEST_F(MedLabTest, MedLesenPassesOverABadDate) {
    leer(".med", sizeof(TMedi_satz));
    anhaengen(pfad("Buch.med"), *medikation("01.01.2020", "Dr. A", {"Aspirin"}));
    // This day does not exist in the calendar, so Dr. B and Bisoprolol are missing from the lists.
    // The record still counts towards the total of 4.
    anhaengen(pfad("Buch.med"), *medikation("31.02.2021", "Dr. B", {"Bisoprolol"}));
    anhaengen(pfad("Buch.med"), *medikation("  .  .    ", "Dr. C", {"Cetirizin"}));
    anhaengen(pfad("Buch.med"), *medikation("05.05.2022", "Dr. D", {"Diclofenac"}));
    // A preset later than any record shows that the upper year is set anew, to 2022, and not
    // merely raised.
    zuza_jahr_bis = QStringLiteral("2030");
    med_lesen();
    EXPECT_EQ(auswahl::eintraege("Tmedika_erf.ListBox2"), (QStringList{"Dr. A", "Dr. C", "Dr. D"}));
    EXPECT_EQ(auswahl::eintraege("TAnwendung.ListBox1"), (QStringList{"Aspirin", "Cetirizin", "Diclofenac"}));
    EXPECT_EQ(medi_satz_anzahl, 4);
    EXPECT_EQ(zuza_jahr_von, "2020");
    EXPECT_EQ(zuza_jahr_bis, "2022");
}

TEST_F(MedLabTest, LabLesenFillsTheLabLists) {
    leer(".lab", sizeof(TLabor_satz));
    anhaengen(pfad("Buch.lab"), *laborwerte("01.01.2024", "Dr. A", "Anna", {"Kalium", "Glucose"}));
    // Unlike a medication, a lab record with an unreadable date still offers its values. Its
    // "glucose" differs from "Glucose" only in case and adds no second entry; the first spelling
    // stays.
    anhaengen(pfad("Buch.lab"), *laborwerte("xx", "Dr. B", "", {"glucose", "Natrium"}));
    vorgabe_patient = QStringLiteral("Owner");
    auswahl::setzen("TLabor.ListBox1", {"Aspirin"});
    lab_lesen();
    EXPECT_EQ(lab_anzahl, 2);
    EXPECT_TRUE(vorgabe_patient.isEmpty());  // a record without patient clears the default
    EXPECT_EQ(auswahl::eintraege("TLab_erf.ListBox3"), (QStringList{"Anna", "Owner"}));
    EXPECT_EQ(auswahl::eintraege("TLab_erf.ListBox2"), (QStringList{"Dr. A", "Dr. B"}));
    for (const char* l : {"TLab_erf.ListBox5", "TLab_aend.ListBox5", "TLabor.ListBox1"})
        EXPECT_EQ(auswahl::eintraege(l), (QStringList{"Glucose", "Kalium", "Natrium"})) << l;
}

TEST_F(MedLabTest, ArcLesenFillsBothArchiveWindows) {
    auto s = std::make_unique<TArchiv_satz>();
    s->arzt = QStringLiteral("Dr. A");
    s->patient = QStringLiteral("Anna");
    s->medikament = QStringLiteral("Aspirin");
    ASSERT_TRUE(arc_speichern(*s));  // creates the file
    s->arzt = QStringLiteral(" ");
    // The empty patient leaves the default at Anna, where an empty one in a lab record clears it.
    // The blank doctor is stored but not offered in the lists.
    s->patient = QStringLiteral("");
    s->medikament = QStringLiteral("aspirin");
    ASSERT_TRUE(arc_speichern(*s));
    EXPECT_EQ(aerzte<TArchiv_satz>(pfad("Buch.arc")), (QStringList{"Dr. A", " "}));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // A stale count shows that reading starts from zero: the result is 2, not 9.
    arc_anzahl = 7;
    arc_lesen();
    EXPECT_EQ(arc_anzahl, 2);
    EXPECT_EQ(vorgabe_patient, "Anna");
    for (const char* l : {"Tmedika_arch_erf.ListBox2", "Tmedika_arch_aend.ListBox2"})
        EXPECT_EQ(auswahl::eintraege(l), QStringList{"Dr. A"}) << l;
    EXPECT_EQ(auswahl::eintraege("Tmedika_arch_aend.ListBox5"), QStringList{"Aspirin"});
}

// Stores with the sort setting; the file must exist; an undated record goes to the end.
TEST_F(MedLabTest, StoringMedicationsAndLabValues) {
    struct Fall { int sortierung; std::vector<const char*> daten; QStringList erwartet; };
    const Fall faelle[] = {
        {1, {"03.01.2024", "01.01.2024"}, {"01.01.2024", "03.01.2024"}},
        {2, {"01.01.2024", "03.01.2024", "02.01.2024"}, {"03.01.2024", "02.01.2024", "01.01.2024"}},
        {1, {"  .  .    ", "02.01.2024", "", "01.01.2024"}, {"  .  .    ", "01.01.2024", "02.01.2024", ""}},
        {0, {"03.01.2024", "01.01.2024"}, {"03.01.2024", "01.01.2024"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sortierung);
        stamm_satz.sortierung = f.sortierung;
        // Both files are emptied for each case, or the records of the case before would show up in
        // the result.
        leer(".med", sizeof(TMedi_satz));
        leer(".lab", sizeof(TLabor_satz));
        for (const char* d : f.daten) {
            medi_speicher_satz = *medikation(d, d);
            EXPECT_TRUE(med_speichern());
            labor_speicher_satz = *laborwerte(d, d);
            EXPECT_TRUE(lab_speichern());
        }
        EXPECT_EQ(aerzte<TMedi_satz>(pfad("Buch.med")), f.erwartet);
        EXPECT_EQ(aerzte<TLabor_satz>(pfad("Buch.lab")), f.erwartet);
    }
    // The counter runs on through the cases: 11 dates, each stored once as medication and once as
    // lab value, give 22.
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 2 * (2 + 3 + 4 + 2));

    // Without the file nothing is stored, and the user is told.
    ASSERT_TRUE(QFile::remove(pfad("Buch.med")));
    EXPECT_FALSE(med_speichern());
    EXPECT_FALSE(existiert("Buch.med"));
    EXPECT_EQ(meldungen.texte(), QStringList{kSpeicherFehler});
}

TEST_F(MedLabTest, SortsOfMedLabAndBook) {
    struct Fall { const Dateiart* art; bool (*sortieren)(); const char* temp; };
    const Fall faelle[] = {
        {&dateiart::med, [] { return med_sortieren(); }, "Buch.ame"},
        {&dateiart::lab, [] { return lab_sortieren(); }, "Buch.aab"},
        {&dateiart::sal, [] { return buch_sortieren(); }, "Buch.aes"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art->endung);
        const QString name = QStringLiteral("Buch") + QString::fromLatin1(f.art->endung);
        QByteArray inhalt;
        for (const char* d : {"03.01.2024", "  .  .    ", "01.01.2024", "02.01.2024", "01.01.2024"}) {
            QByteArray s(f.art->satzgroesse, 0);
            const QByteArray t(d);
            // The date field begins with a length byte, followed by the characters. The records
            // are built as raw bytes so that one loop serves all three layouts.
            s[f.art->datum_offset] = static_cast<char>(t.size());
            std::memcpy(s.data() + f.art->datum_offset + 1, t.constData(), static_cast<std::size_t>(t.size()));
            // The last byte marks the record by its place in the unsorted file, 'a' to 'e'. Sorted
            // by date, c and e (01.01.) come before d (02.01.) and a (03.01.), then the undated b.
            s[f.art->satzgroesse - 1] = static_cast<char>('a' + inhalt.size() / f.art->satzgroesse);
            inhalt += s;
        }
        datei_schreiben(name, inhalt);
        auto marken = [&] {
            QString r;
            const QByteArray b = datei_lesen(name);
            for (int i = 1; i * f.art->satzgroesse <= b.size(); ++i) r += QChar::fromLatin1(b[i * f.art->satzgroesse - 1]);
            return r;
        };

        // Messages collect over the passes, so the previous pass's one is dropped before exactly
        // one is expected.
        meldungen.gezeigt.clear();
        stamm_satz.sortierung = 0;
        EXPECT_FALSE(f.sortieren());
        EXPECT_EQ(meldungen.texte(), QStringList{kSortRichtungFehlt});
        EXPECT_EQ(datei_lesen(name), inhalt);

        stamm_satz.sortierung = 1;
        kh_kennung = 1;
        // Reset in each pass, since the lab and book sorts leave a 1 here and the medication sort
        // leaves the value alone.
        lese_satz.satz_art = 0;
        EXPECT_TRUE(f.sortieren());
        EXPECT_EQ(marken(), "cedab");  // equal dates keep their order; the undated one last
        // The temporary file keeps the records in their order from before the sort.
        EXPECT_EQ(datei_lesen(f.temp), inhalt);
        EXPECT_EQ(lese_satz.satz_art, f.art == &dateiart::med ? 0 : 1);
    }
}

TEST_F(MedLabTest, NoActiveBookTouchesNoFile) {
    aktives_buch.clear();
    // The entry must survive: without a book the readers leave this list as it was instead of
    // emptying it. Unlike a missing file, a missing book is refused without a message.
    auswahl::setzen("Tmedika_erf.ListBox3", {"Anna"});
    medi_speicher_satz = *medikation("01.01.2024", "Dr. A");
    EXPECT_FALSE(med_speichern());
    EXPECT_FALSE(med_einfuegen());
    EXPECT_FALSE(lab_speichern());
    EXPECT_FALSE(lab_einfuegen());
    EXPECT_FALSE(arc_speichern(archiv_satz));
    EXPECT_FALSE(arc_anlegen(archiv_satz));
    EXPECT_FALSE(med_sortieren());
    EXPECT_FALSE(lab_sortieren());
    med_lesen();
    arc_lesen();
    lab_lesen();
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(auswahl::eintraege("Tmedika_erf.ListBox3"), QStringList{"Anna"});
    EXPECT_TRUE(meldungen.gezeigt.empty());
}
