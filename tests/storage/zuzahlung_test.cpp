/*
 * Checks how co-payment records are stored in a book's .zuz file and how the selection lists,
 * record count and year range are read back from it. Input and results pass through globals: a
 * test sets the active book and the redirection in stamm_satz, speichern fills zuza_satz before
 * storing, and zuz_lesen or zuz_jahre_ermitteln then refresh the lists and counters. The expected
 * file contents are built from the same record layout, so order and bytes can be compared
 * directly. The allowances have a separate file of one record.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zuzahlung.h"
#include "tests/support/programmordner.h"

namespace {

// The defaults let a row name just its leading fields; those left out become empty texts and an
// amount of 0.
struct Zuzahlung {
    QString datum;
    QString arzt = {};
    QString fachrichtung = {};
    QString patient = {};
    QString anlass = {};
    QString kosten_fuer = {};
    QString bemerkung = {};
    double betrag = 0;
};

TZuza_satz satz(const Zuzahlung& z) {
    TZuza_satz s{};
    s.datum.set(z.datum);
    s.arzt_apotheke.set(z.arzt);
    s.fachrichtung.set(z.fachrichtung);
    s.patient.set(z.patient);
    s.anlass.set(z.anlass);
    s.kosten_fuer.set(z.kosten_fuer);
    s.bemerkung.set(z.bemerkung);
    s.betrag = z.betrag;
    return s;
}

}  // namespace

class ZuzahlungTest : public ProgrammOrdnerTest {
protected:
    // The base class prepares the folder first. The lists and the active book are globals that
    // outlive a test, so they are set to a known state here.
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        auswahl::alle_leeren();
        aktives_buch = QStringLiteral("Anna");
    }
    // Writes the records back to back as the whole file, in the given order and without sorting,
    // so a test can also place bad or unordered dates.
    void buch_fuellen(const QString& buch, const std::vector<Zuzahlung>& zahlungen) {
        QByteArray b;
        for (const auto& z : zahlungen) b += roh(satz(z));
        datei_schreiben(buch + QStringLiteral(".zuz"), b);
    }
    // Doctor texts of the records of a book's file, in file order.
    QStringList aerzte(const QString& buch) const {
        QStringList r;
        for (const auto& s : TypDatei<TZuza_satz>(pfad(buch + QStringLiteral(".zuz"))).alle())
            r << s.arzt_apotheke.get();
        return r;
    }
    // zuz_speichern takes no argument; it stores what zuza_satz holds, so the global is filled
    // first.
    bool speichern(const Zuzahlung& z) {
        zuza_satz = satz(z);
        return zuz_speichern();
    }
};

TEST_F(ZuzahlungTest, TargetBookRedirection) {
    // The entry's store and lists go to the target only in mode 2 with a name; the other
    // windows' lists, the count and the years always come from the active book's own file.
    struct Fall { int modus; const char* ziel; const char* buch; };
    const Fall faelle[] = {
        {2, "", "Anna"},      {2, "   ", "Anna"},   // blanks only name no book
        {0, "Berta", "Anna"}, {1, "Berta", "Anna"},  // a name left from an earlier mode 2
        {2, "Berta", "Berta"}, {2, " Berta ", "Berta"},
    };
    // The one record of 2020 marks the active book: wherever "Eigene" or 2020 shows up, the data
    // came from Anna's file.
    buch_fuellen("Anna", {{"01.01.2020", "Eigene"}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(f.modus) + " target '" + f.ziel + "'");
        stamm_satz.zuzahlung_uebernahme = f.modus;
        stamm_satz.zuzahlung_buch.set(QString::fromLatin1(f.ziel));
        const QString buch = QString::fromLatin1(f.buch);
        const bool umgeleitet = buch != QStringLiteral("Anna");
        EXPECT_EQ(zuz_umleitung(), umgeleitet);
        // The target's file is missing: the store creates it with the record.
        ASSERT_TRUE(speichern({"01.02.2024", "Praxis"}));
        EXPECT_EQ(aerzte(buch), umgeleitet ? QStringList{"Praxis"} : QStringList({"Eigene", "Praxis"}));
        EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
        zuz_lesen();
        // When redirected, the new record went to Berta, so Anna still counts 1; otherwise Anna
        // holds both records and counts 2.
        EXPECT_EQ(zuza_anzahl, umgeleitet ? 1 : 2);
        EXPECT_EQ(zuza_jahr_von, QStringLiteral("2020"));
        EXPECT_EQ(auswahl::eintraege("Tzuzaeing.ListBox2"),
                  umgeleitet ? QStringList{"Praxis"} : QStringList({"Eigene", "Praxis"}));
        EXPECT_EQ(auswahl::eintraege("TForm13.ListBox2"), umgeleitet ? QStringList{"Eigene"} : QStringList({"Eigene", "Praxis"}));
        EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
        // Puts the start state back for the next row: no file for the target, and Anna with her
        // single record. Otherwise records would pile up and the expected lists would no longer
        // fit.
        if (umgeleitet) QFile::remove(pfad(buch + QStringLiteral(".zuz")));
        else buch_fuellen("Anna", {{"01.01.2020", "Eigene"}});
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// A new record goes before the first one with a later date, and a date that does not convert is
// skipped in that search. D of 02.01. therefore passes A and B and lands before C. The beep comes
// when no later date is found and the record goes to the end, as with E.
TEST_F(ZuzahlungTest, StorePassesOverBadDatesAndBeepsOnAppend) {
    buch_fuellen("Anna", {{"01.01.2024", "A"}, {"xx.01.2024", "B"}, {"03.01.2024", "C"}});
    ASSERT_TRUE(speichern({"02.01.2024", "D"}));
    EXPECT_EQ(rueckmeldung.pieps, 0);
    ASSERT_TRUE(speichern({"03.01.2024", "E"}));  // equal date: after, at the end
    EXPECT_EQ(rueckmeldung.pieps, 1);
    ASSERT_TRUE(speichern({"01.01.2023", "F"}));
    EXPECT_EQ(aerzte("Anna"), (QStringList{"F", "A", "B", "D", "C", "E"}));
    EXPECT_EQ(rueckmeldung.gespeichert_zuzahlung, 3);
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 0);
    // The amount and date stand byte-exact in the record.
    const auto s = TypDatei<TZuza_satz>(pfad("Anna.zuz")).lesen(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(roh(*s), roh(satz({"01.01.2023", "F"})));
}

TEST_F(ZuzahlungTest, UnusableTargetNameIsAFailedStore) {
    // The target becomes a file name: the rule of every book name.
    stamm_satz.zuzahlung_uebernahme = 2;
    for (const char* name : {"../Berta", "a/b", "CON", "Be:rta", "..", "Ein sehr langer Buchname"}) {
        SCOPED_TRACE(name);
        // The messages pile up otherwise, and the check below expects exactly one for this name.
        meldungen.gezeigt.clear();
        stamm_satz.zuzahlung_buch.set(QString::fromLatin1(name));
        EXPECT_FALSE(speichern({"01.02.2024", "Praxis"}));
        EXPECT_EQ(meldungen.texte(), QStringList{zuz_ziel_meldung(QString::fromLatin1(name))});
        zuz_lesen();  // the entry's lists stay empty
        EXPECT_TRUE(auswahl::eintraege("Tzuzaeing.ListBox2").isEmpty());
    }
    EXPECT_EQ(rueckmeldung.gespeichert_zuzahlung, 0);
    // Neither the target nor the active book got a file, so a refused name does not fall back to
    // Anna.
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// The first spelling met is kept: "dr. meier" adds nothing after "Dr. Meier", nor does "innere"
// after "Innere". Blank values are left out, and so is every value of the record with the bad
// date, though that record still counts among the 5.
TEST_F(ZuzahlungTest, ListsAreDistinctIgnoringCaseAndABadDateHidesNothingAfterIt) {
    buch_fuellen("Anna", {
        {"01.01.2021", "Dr. Meier", "Innere", "Anna", "Grippe", "Rezept", "bar"},
        {"xx.xx.xxxx", "Dr. Verloren", "Zahn"},  // does not convert: adds nothing
        {"", "Apotheke am Markt", " ", "anna"},   // empty date: values without a year
        {"05.05.2023", "dr. meier", "Augen", "Berta", "", "", "Quittung"},
        {"01.06.2022", "Dr. Zorn", "innere"},
    });
    zuz_lesen();
    EXPECT_EQ(zuza_anzahl, 5);
    EXPECT_EQ(zuza_jahr_von, QStringLiteral("2021"));
    EXPECT_EQ(zuza_jahr_bis, QStringLiteral("2022"));  // the year read last
    EXPECT_EQ(dat_jahr, 2022);
    EXPECT_EQ(dat_monat, 6);
    EXPECT_EQ(dat_tag, 1);

    // One row for each list number, with the same values in reading order and sorted. For list 1
    // the file yields "Innere", then "Augen"; the entry window shows them sorted, the copies do
    // not.
    const struct { int nr; QStringList lesefolge; QStringList sortiert; } erwartet[] = {
        {1, {"Innere", "Augen"}, {"Augen", "Innere"}},
        {2, {"Dr. Meier", "Apotheke am Markt", "Dr. Zorn"}, {"Apotheke am Markt", "Dr. Meier", "Dr. Zorn"}},
        {3, {"Anna", "Berta"}, {"Anna", "Berta"}},
        {4, {"Grippe"}, {"Grippe"}},
        {5, {"Rezept"}, {"Rezept"}},
        {6, {"bar", "Quittung"}, {"bar", "Quittung"}},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.nr);
        const QString n = QString::number(e.nr);
        EXPECT_EQ(auswahl::eintraege("Tzuzaeing.ListBox" + n), e.sortiert);
        EXPECT_TRUE(auswahl::sortiert("Tzuzaeing.ListBox" + n));
        // The copies keep the reading order.
        if (e.nr <= 5) {
            EXPECT_EQ(auswahl::eintraege("TForm11.ListBox" + n), e.lesefolge);
            EXPECT_EQ(auswahl::eintraege("TForm12.ListBox" + n), e.lesefolge);
        }
        EXPECT_EQ(auswahl::eintraege("TForm13.ListBox" + n), e.lesefolge);
    }
    EXPECT_TRUE(auswahl::eintraege("TForm11.ListBox6").isEmpty());
}

// Each reading replaces the lists, so Berta's shows nothing of Anna's. A book without a file, or
// no book at all, leaves them empty with a count of 0.
TEST_F(ZuzahlungTest, ListsFollowTheActiveBook) {
    buch_fuellen("Anna", {{"01.01.2021", "Dr. Anna"}});
    buch_fuellen("Berta", {{"01.01.2020", "Dr. Berta"}});
    const struct { const char* buch; QStringList aerzte; int anzahl; } faelle[] = {
        {"Anna", {"Dr. Anna"}, 1}, {"Berta", {"Dr. Berta"}, 1}, {"Carla", {}, 0}, {"", {}, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.buch);
        aktives_buch = QString::fromLatin1(f.buch);
        zuz_lesen();
        EXPECT_EQ(zuza_anzahl, f.anzahl);
        EXPECT_EQ(auswahl::eintraege("Tzuzaeing.ListBox2"), f.aerzte);
        EXPECT_EQ(auswahl::eintraege("TForm11.ListBox2"), f.aerzte);
        EXPECT_EQ(auswahl::eintraege("TForm13.ListBox2"), f.aerzte);
    }
    // Reading with an empty book name must not create a file made of the extension alone.
    EXPECT_FALSE(existiert(".zuz"));
}

// Smallest and largest year are found whatever the record order: 2023, 2019, 2021 gives 2019 and
// 2023. Records with an empty or invalid date add no year but are counted.
TEST_F(ZuzahlungTest, YearRangeOfTheOwnBook) {
    struct Fall {
        const char* name;
        bool vorhanden;
        std::vector<Zuzahlung> zahlungen;
        QString min, max;
        int anzahl;
    };
    const std::vector<Fall> faelle = {
        {"missing file keeps the values", false, {}, "1999", "1999", -1},
        {"empty file", true, {}, "", "", 0},
        {"2019 and 2023", true, {{"03.03.2023"}, {"01.01.2019"}, {"05.05.2021"}}, "2019", "2023", 3},
        {"no dated record", true, {{""}, {"  .  .    "}}, "", "", 2},
        {"bad date in the middle", true, {{"01.01.2020"}, {"31.02.2021"}, {"01.01.2024"}}, "2020", "2024", 3},
    };
    // Redirection does not apply here.
    buch_fuellen("Berta", {{"01.01.1990"}});
    // Berta's 1990 lies below every year in the table, so it would show up as the minimum if the
    // redirection were followed.
    stamm_satz.zuzahlung_uebernahme = 2;
    stamm_satz.zuzahlung_buch.set(QStringLiteral("Berta"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad("Anna.zuz"));
        if (f.vorhanden) buch_fuellen("Anna", f.zahlungen);
        // Preset values that no row's file would produce tell "left untouched" (missing file) from
        // "cleared" (empty file).
        zuz_jahr_min = zuz_jahr_max = QStringLiteral("1999");
        zuza_anzahl = -1;
        zuz_jahre_ermitteln();
        EXPECT_EQ(zuz_jahr_min, f.min);
        EXPECT_EQ(zuz_jahr_max, f.max);
        EXPECT_EQ(zuza_anzahl, f.anzahl);
    }
}

// With no active book, storing and creating fail silently: no message, no file, and the year keeps
// its earlier value.
TEST_F(ZuzahlungTest, NothingWithoutABook) {
    aktives_buch.clear();
    EXPECT_FALSE(speichern({"01.02.2024", "Praxis"}));
    EXPECT_FALSE(zuz_anlegen(pfad(".zuz")));
    zuz_jahr_min = QStringLiteral("2001");
    zuz_jahre_ermitteln();
    EXPECT_EQ(zuz_jahr_min, QStringLiteral("2001"));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(ZuzahlungTest, AllowancesAreTheFilesOnlyRecord) {
    TZuza_stamm_satz vorher{};
    vorher.freibetrag_ehepartner = 1.5;
    zuza_stamm_satz = vorher;
    EXPECT_FALSE(zuza_stamm_lesen());  // missing: unchanged
    EXPECT_EQ(roh(zuza_stamm_satz), roh(vorher));

    zuza_stamm_satz.freibetrag_ehepartner = 6804.0;
    zuza_stamm_satz.freibetrag_kind = 8388.0;
    ASSERT_TRUE(zuza_stamm_speichern());
    EXPECT_EQ(datei_lesen("Zuza_Stamm.zst"), roh(zuza_stamm_satz));

    // Saving must replace the whole file; writing just the first record would leave the second one
    // behind it.
    datei_schreiben("Zuza_Stamm.zst", QByteArray(80, '\x01'));  // two records
    const TZuza_stamm_satz gespeichert = zuza_stamm_satz;
    ASSERT_TRUE(zuza_stamm_speichern());
    EXPECT_EQ(datei_lesen("Zuza_Stamm.zst"), roh(gespeichert));

    // Cleared first, so that the comparison below shows the values really came from the file.
    zuza_stamm_satz = {};
    ASSERT_TRUE(zuza_stamm_lesen());
    EXPECT_EQ(roh(zuza_stamm_satz), roh(gespeichert));
}
