/*
 * Checks how co-payment records are searched, displayed, read from input and edited. The search
 * tests build records in memory and compare what the matcher, the cell formatter, the amount
 * parser and the record builder return. The change tests write a book file, pass a record number
 * together with the record as it was last shown, and read the file back to check order and
 * content. They also depend on global state: the active book, the master record and the feedback
 * counters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "costs_addresses/zuzahlung_daten.h"
#include "tests/support/programmordner.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zuzahlung.h"
#include "tests/costs_addresses/zuzahlung_hilfen.h"

namespace {

TEST(ZuzahlungSuche, MatcherTable) {
    // The patient mixes a small "ü" with capitals, so the umlaut cases pass only if the stored
    // text is folded as well as the search term.
    TZuza_satz s = zahlung({"15.05.2023", "Dr. Meier", "MüLLER"});
    const struct {
        int feld;
        const char* begriff;
        bool exakt;
        bool treffer;
    } faelle[] = {
        {2, "dr", false, true},           // a part of the name, any case
        {2, "MEIER", false, true},
        {2, "dr", true, false},           // exact: the whole field
        {2, "  dr. meier ", true, true},  // surrounding blanks ignored
        {2, "", false, false},            // an empty term finds nothing in a part search
        {2, "Praxis", false, false},
        {3, "müller", false, true},       // each character upper-cased: the umlaut too
        {3, "MÜLLER", true, true},
        {3, "üll", false, true},
        {6, "2023", false, true},         // year
        {6, "2023", true, true},          // the exact option leaves year and quarter alone
        {6, "2022", false, false},
        {6, "", false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " '" + f.begriff + "'");
        EXPECT_EQ(zuz_gefunden(s, {f.feld, QString::fromUtf8(f.begriff), f.exakt, 1}), f.treffer);
    }
    // QString::toUpper on the whole string would turn "ß" into "SS" and lengthen the text, so the
    // folding has to go character by character.
    EXPECT_EQ(zuz_vergleichs_form(QStringLiteral("straße")), QStringLiteral("STRAßE"));  // "ß" stays
    // An empty field meets an empty term only in the exact search.
    const TZuza_satz leer = zahlung({"15.05.2023", "  "});
    // The doctor field holds two blanks, so this match also needs the record's side to be trimmed.
    EXPECT_TRUE(zuz_gefunden(leer, {2, QString(), true, 1}));
    EXPECT_FALSE(zuz_gefunden(leer, {2, QString(), false, 1}));
}

TEST(ZuzahlungSuche, QuarterEdgesAndUndatedRecordsInNoPeriod) {
    const struct {
        const char* datum;
        const char* text;
        int quartal;
    } faelle[] = {
        {"01.01.2024", "1/2024", 1}, {"31.03.2024", "1/2024", 1}, {"01.04.2024", "2/2024", 2},
        {"30.06.2024", "2/2024", 2}, {"01.07.2024", "3/2024", 3}, {"30.09.2024", "3/2024", 3},
        {"01.10.2024", "4/2024", 4}, {"31.12.2023", "4/2023", 4}, {"  .  .    ", "", 0},
        {"", "", 0},                 {"31.02.2024", "", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        const TZuza_satz s = zahlung({QString::fromLatin1(f.datum)});
        EXPECT_EQ(zuza_quartal_text(s), QString::fromLatin1(f.text));
        // The cell is seven wide: "1/2024" gets one leading blank, and a record without a valid
        // date gives seven blanks.
        EXPECT_EQ(zuz_zellen(s, 3, false)[2], QString::fromLatin1(f.text).rightJustified(7));
        for (int q = 1; q <= 4; ++q) {
            // The year is cut from the date text even when the date is invalid: "31.02.2024" still
            // searches for 2024, yet must match in none of the four quarters because its expected
            // quarter is 0.
            const QString jahr = QString::fromLatin1(f.datum).mid(6, 4);
            EXPECT_EQ(zuz_gefunden(s, {7, jahr, false, q}), q == f.quartal) << q;
        }
        // The quarter test must come first: it stops the evaluation for the empty date, which has
        // no character at index 9. For valid dates the last digit tells 2024 from 2023.
        EXPECT_EQ(zuz_gefunden(s, {6, QStringLiteral("2024"), false, 1}), f.quartal != 0 && f.datum[9] == '4');
    }
}

TEST(ZuzahlungSuche, CellsAndAmounts) {
    TZuza_satz s = zahlung({"01.12.2023", "Apotheke", "Anna", 12.5, "Rubrik", "Grippe", "Zuzahlung Medikamente"});
    s.bemerkung.set(QStringLiteral("bar"));
    const QStringList liste = zuz_zellen(s, 7, false);
    EXPECT_EQ(liste[0], "    7");
    EXPECT_EQ(liste[1], "01.12.2023");
    EXPECT_EQ(liste[2], " 4/2023");
    EXPECT_EQ(liste[3], QStringLiteral("Anna").leftJustified(20));
    EXPECT_EQ(liste[4], "   12,50 €");
    EXPECT_EQ(liste[5].trimmed(), "Zuzahlung Medikamente");
    EXPECT_EQ(liste[6].trimmed(), "Apotheke");
    EXPECT_EQ(liste[7].trimmed(), "Rubrik");
    EXPECT_EQ(liste[8].trimmed(), "Grippe");
    EXPECT_EQ(liste[9], QStringLiteral("bar").leftJustified(40));
    // Both forms are ten characters wide; only the side of the padding differs.
    EXPECT_EQ(zuz_zellen(s, 7, true)[4], "12,50 €   ");  // the search's money text is left-aligned

    const struct {
        const char* text;
        std::optional<double> wert;
    } betraege[] = {{"12,50", 12.5}, {" 1 . 234 , 5 ", 1234.5}, {"0,00", 0.0}, {"3", 3.0}, {"-2,5", -2.5},
                    {"", std::nullopt}, {"   ", std::nullopt}, {"12a", std::nullopt}, {"1,2,3", std::nullopt},
                    // Only what the record stores and every list shows to the cent.
                    {"9.999.999,99", 9999999.99}, {"10.000.000", std::nullopt},
                    {"123456789012345678901234,56", std::nullopt}, {"1,005", std::nullopt}};
    // Comparing optionals keeps "0,00", a valid amount of zero, apart from input that gives no
    // amount. Blanks and dots are dropped and the comma marks the decimals, so " 1 . 234 , 5 "
    // becomes 1234.5. The values are compared exactly, without a tolerance.
    for (const auto& b : betraege) EXPECT_EQ(zuz_betrag_lesen(QString::fromLatin1(b.text)), b.wert) << b.text;
    EXPECT_EQ(zuz_betrag_kurz(12.5), "12,5");
    EXPECT_EQ(zuz_betrag_kurz(3.0), "3");
}

TEST(ZuzahlungSuche, RecordFromFieldsCutsAndClearsReservedBytes) {
    TZuza_satz alt = zahlung({"01.01.2024", "Alt"});
    alt.reserviert_155.set(QStringLiteral("x"));
    alt.reserviert_217.set(QStringLiteral("y"));
    alt.reserviert_324 = 7;
    std::memset(alt.reserviert_316, 0xAB, sizeof alt.reserviert_316);
    alt.fueller_332[10] = 0x55;  // a byte this program does not use
    ZuzFelder f;
    f.arzt_apotheke = QString(35, u'A');
    f.patient = QString(25, u'P');
    f.bemerkung = QString(45, u'B');
    f.datum = QStringLiteral("02.02.2024xyz");
    f.betrag = 9.99;
    // The old record serves as the base: its reserved fields come back empty or zero, while the
    // filler byte 0x55 is carried over. Texts are cut to their field length, so 35 letters become
    // 30 and the date loses its "xyz".
    const TZuza_satz neu = zuz_satz_bauen(f, alt);
    EXPECT_EQ(neu.arzt_apotheke.get(), QString(30, u'A'));
    EXPECT_EQ(neu.patient.get(), QString(20, u'P'));
    EXPECT_EQ(neu.bemerkung.get(), QString(40, u'B'));
    EXPECT_EQ(neu.datum.get(), "02.02.2024");
    EXPECT_EQ(neu.reserviert_155.len(), 0u);
    EXPECT_EQ(neu.reserviert_217.len(), 0u);
    EXPECT_EQ(neu.reserviert_324, 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(neu.reserviert_316), 8), QByteArray(8, '\0'));
    EXPECT_EQ(neu.fueller_332[10], 0x55);
    // Leaving out the base must give the same bytes as passing an empty record.
    EXPECT_EQ(roh(zuz_satz_bauen(f)), roh(zuz_satz_bauen(f, TZuza_satz{})));
}

// Makes "Anna" the active book, so the calls under test work on Anna.zuz. The name is set after
// the base SetUp, so nothing done there can replace it. aerzte() reads the file anew each time and
// thus shows the stored order, with the doctor's name as the label of each record.
class ZuzahlungAendern : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
    }
    QStringList aerzte() const {
        QStringList r;
        for (const auto& s : TypDatei<TZuza_satz>(pfad("Anna.zuz")).alle()) r << s.arzt_apotheke.get();
        return r;
    }
};

// The changed record is taken out and put back before the first valid date later than its own, or
// at the end if there is none. In the first case A leaves B, C, D, E; 05.01. is not later than
// 06.01., B and D have no valid date, so N lands before E at position 4. An equal date is passed
// too, which is why 09.01. ends up behind E and beeps.
TEST_F(ZuzahlungAendern, AChangeGoesToItsDatePositionPastInvalidDates) {
    const std::vector<Zahlung> bestand = {
        {"01.01.2024", "A"}, {"xx.01.2024", "B"}, {"05.01.2024", "C"}, {"  .  .    ", "D"}, {"09.01.2024", "E"}};
    const struct {
        int nr;
        const char* datum;
        QStringList folge;
        int position;
        int pieps;
    } faelle[] = {
        {1, "06.01.2024", {"B", "C", "D", "N", "E"}, 4, 0},  // the invalid dates are passed over
        {3, "01.01.2024", {"A", "B", "D", "N", "E"}, 4, 0},  // after the same date and the invalid ones
        {1, "31.12.2023", {"B", "N", "C", "D", "E"}, 2, 0},
        {5, "10.01.2024", {"A", "B", "C", "D", "N"}, 5, 1},  // at the end: the beep
        {2, "09.01.2024", {"A", "C", "D", "E", "N"}, 5, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        // Each case starts again from the same five records, since the change before it has
        // reordered the file.
        datei_schreiben("Anna.zuz", zahlungen(bestand));
        rueckmeldung.pieps = 0;
        // Record numbers count from 1, the vector from 0. The shown record has to equal the stored
        // one, or the change is refused.
        const TZuza_satz gezeigt = zahlung(bestand[static_cast<std::size_t>(f.nr - 1)]);
        int neu = 0;
        ASSERT_EQ(zuz_aendern(f.nr, gezeigt, zahlung({QString::fromLatin1(f.datum), "N"}), &neu),
                  ZuzAenderung::Erledigt);
        EXPECT_EQ(aerzte(), f.folge);
        EXPECT_EQ(neu, f.position);
        EXPECT_EQ(rueckmeldung.pieps, f.pieps);
    }
    // Unlike the beeps, this counter is not reset in the loop, so one save for each of the five
    // cases adds up to 5.
    EXPECT_EQ(rueckmeldung.gespeichert_zuzahlung, 5);
}

TEST_F(ZuzahlungAendern, ChangeAndDeleteRefuseARecordThatMovedAndWorkOnTheOwnBook) {
    datei_schreiben("Anna.zuz", zahlungen({{"01.01.2024", "A"}, {"02.01.2024", "B"}}));
    const QByteArray vorher = datei_lesen("Anna.zuz");
    // A target book does not take the editor's change: it stays in the file it came from.
    stamm_satz.zuzahlung_uebernahme = 2;
    stamm_satz.zuzahlung_buch.set(QStringLiteral("Berta"));
    // Number 1 holds A, not the B that was shown, so the change is refused.
    EXPECT_EQ(zuz_aendern(1, zahlung({"02.01.2024", "B"}), zahlung({"03.01.2024", "N"})), ZuzAenderung::Veraendert);
    // A number past the end of the two records gives the same answer as a changed record.
    EXPECT_EQ(zuz_aendern(3, zahlung({"02.01.2024", "B"}), zahlung({"03.01.2024", "N"})), ZuzAenderung::Veraendert);
    // Number and date fit here and only the doctor differs, so comparing the date alone would not
    // be enough.
    EXPECT_EQ(zuz_loeschen(1, zahlung({"01.01.2024", "X"})), ZuzAenderung::Veraendert);
    EXPECT_EQ(datei_lesen("Anna.zuz"), vorher);
    ASSERT_EQ(zuz_aendern(1, zahlung({"01.01.2024", "A"}), zahlung({"03.01.2024", "N"})), ZuzAenderung::Erledigt);
    EXPECT_EQ(aerzte(), (QStringList{"B", "N"}));
    EXPECT_FALSE(existiert("Berta.zuz"));
    // The later date moved N behind B, so it is now number 2 and has to be named with its new
    // content. Deleting from the back leaves B at number 1.
    ASSERT_EQ(zuz_loeschen(2, zahlung({"03.01.2024", "N"})), ZuzAenderung::Erledigt);
    ASSERT_EQ(zuz_loeschen(1, zahlung({"02.01.2024", "B"})), ZuzAenderung::Erledigt);
    EXPECT_EQ(datei_lesen("Anna.zuz"), QByteArray());
    // The refusals above are reported through the return value alone, without a message to the
    // user.
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

}  // namespace
