/*
 * Runs zeitraum_ausfuehren for one period code after another and checks which report opens, which
 * message appears and which print codes are set. The inputs are global: the code, the search mode
 * with its year or day, the chosen doctor or specialty and the files of the book. A recording
 * print window notes the reports and answers with bericht_saetze, so the reaction to an empty
 * printout can be tested without printing. The helper clears both logs before a run, so
 * expectations concern the latest run alone.
 */
#include "tests/print_settings/druck_testhilfe.h"
#include "platform/datum.h"
#include "print_settings/druck_texte.h"
#include "print_settings/zeitraum_dispatch.h"
#include "storage/druck_layout.h"
#include "storage/zeitraum.h"

namespace {

// Some messages end in a second line of 40 blanks, and the comparison is exact.
const QString k40(40, u' ');

class Zeitraumaktion : public DruckFensterTest {
protected:
    void jahr(int j) {
        such_modus = kZeitraumJahr;
        such_jahr = j;
    }
    // Set the period and the files before calling this. The last check holds for runs with and
    // without a report: the main window must not be left stepped back.
    void ausfuehren(int code) {
        meldungen.gezeigt.clear();
        berichte.clear();
        zeitraum_code = code;
        zeitraum_ausfuehren();
        EXPECT_EQ(fenster_offen, 0);
    }
};

TEST_F(Zeitraumaktion, EmptyOrMissingFilesGiveTheirMessagesAndOpenNoReport) {
    messreihe_name = QStringLiteral("Test");
    jahr(2024);
    const struct {
        int code;
        QString datei;  // written empty first, then removed
        QString text;
    } faelle[] = {
        {14, "Test.Sal", "Keine Daten vorhanden."},
        {17, "Test.Sal", "Keine Daten vorhanden."},
        {15, "Test.Sal", "Keine Daten vorhanden."},
        {11, "Test.Sal", "   Noch keine Laborwerte vorhanden. \n" + k40},
        {9, "Test.blt", "   Noch keine Blutdruckdaten vorhanden. \n" + k40},
        {10, "Test.blz", "   Noch keine Blutzuckerwerte vorhanden. \n" + k40},
        {12, "Test.gew", "   Noch keine Körpergewichtsdaten vorhanden. \n" + k40},
        {20, "Test.tem", "   Noch keine Temperaturwerte vorhanden. \n" + k40},
    };
    for (const auto& f : faelle) {
        // An empty file and an absent one must give the same message. The empty pass comes first,
        // so that the second pass has a file to remove.
        for (bool leer : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.code << (leer ? " empty" : " missing"));
            if (leer)
                datei_schreiben(f.datei, {});
            else
                QFile::remove(pfad(f.datei));
            ausfuehren(f.code);
            EXPECT_EQ(meldungen.texte(), QStringList{f.text});
            EXPECT_TRUE(berichte.empty());
        }
    }
}

TEST_F(Zeitraumaktion, DoctorAndSpecialtyReportsOpenOnAHitOfThePeriod) {
    // With the year 2024 just the third record matches. The record with the blank date has the
    // right doctor but lies in no period, and it must not disturb the search.
    buch_schreiben({besuch("  .  .    ", "Dr. Weber", "Innere"), besuch("12.05.2023", "Dr. Weber", "Innere"),
                    besuch("12.05.2024", "Dr. Weber", "Innere")});
    // The blanks around the name do not prevent the match with "Dr. Weber".
    gewaehlte_fachrichtung = QStringLiteral(" Dr. Weber ");
    jahr(2024);
    ausfuehren(14);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Arzt});
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // The test wrote no layout file; it is there after the report has run.
    EXPECT_TRUE(existiert(kAllgemeinDruckDatei));

    // A single date finds the records of that day.
    gewaehlte_fachrichtung = QStringLiteral("Innere");
    such_modus = kZeitraumDatum;
    // Dereferencing needs a real calendar date, which the literal is. The same specialty then
    // finds the record of 12.05.2023 but nothing one day later.
    such_von = *datum_tagnummer(QStringLiteral("12.05.2023"));
    ausfuehren(17);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Facharzt});
    such_von = *datum_tagnummer(QStringLiteral("13.05.2023"));
    ausfuehren(17);
    EXPECT_EQ(meldungen.texte(), QStringList{"Keine Daten vorhanden."});
    EXPECT_TRUE(berichte.empty());
}

TEST_F(Zeitraumaktion, GeneralReportWithoutRecordsOnItsPagesSaysNoData) {
    buch_schreiben({besuch("12.05.2024", "Dr. Weber")});
    jahr(2024);
    // The book has a matching record, so the report does open; the message follows because the
    // print window answers 0. "Keine Daten vorhanden." can therefore come before a report or after
    // one. With an answer of 3 it stays away.
    bericht_saetze = 0;
    ausfuehren(15);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Allgemein});
    EXPECT_EQ(meldungen.texte(), QStringList{"Keine Daten vorhanden."});
    bericht_saetze = 3;
    ausfuehren(15);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Zeitraumaktion, OtherRowsSetTheirReportCodesOrRunTheirTargets) {
    int liste = 0;
    // The target captures a local variable by reference and the registration is global, so it is
    // removed again further down, before the variable goes out of scope.
    zeitraum_ziel_setzen(1, [&] { ++liste; });
    ausfuehren(1);
    EXPECT_EQ(liste, 1);
    ausfuehren(2);  // no target registered: nothing opens
    ausfuehren(21);
    EXPECT_TRUE(berichte.empty());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    zeitraum_ziel_setzen(1, {});

    ausfuehren(18);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Medikament_auswahl});
    // The report leaves its codes behind. With drucker_art 5 the printer settings later open on
    // the medication job.
    EXPECT_EQ(druck_art, 5);
    EXPECT_EQ(drucker_art, 5);
    // The lab selection tests the lab file, not the health book.
    buch_schreiben({besuch("12.05.2024", "Dr. Weber")});
    // The book now has a record, yet the lab selection still reports missing values.
    ausfuehren(11);
    EXPECT_EQ(meldungen.letzter(), kKeineLaborwerte);
    EXPECT_TRUE(berichte.empty() || berichte.back() != Bericht::Laborwerte_auswahl);
    // With a lab file of 9408 bytes in place the same code opens its report.
    datei_schreiben(QStringLiteral("Test.lab"), QByteArray(9408, '\0'));
    ausfuehren(11);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Laborwerte_auswahl});
    EXPECT_EQ(druck_art, 7);
    // 296 bytes make one weight record, which is the count expected in datei_satzanzahl at the
    // end.
    datei_schreiben(QStringLiteral("Test.gew"), QByteArray(296, 'x'));
    messreihe_name = QStringLiteral("Test");
    ausfuehren(12);
    EXPECT_EQ(berichte, std::vector<Bericht>{Bericht::Koerpergewicht});
    EXPECT_EQ(datei_satzanzahl, 1);
}

}  // namespace
