/*
 * Checks how appointments come to be announced: which day an appointment becomes due, how its
 * stored date text is read, what a whole data file yields, and how the heading looks. The date and
 * heading tests run under an English default locale, since German text must come out whatever the
 * system language. The file tests write raw records into the fixture's folder and read them back,
 * with 07.04.2025 as today.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "tests/watcher/waechter_hilfen.h"

namespace {

using namespace waechter;
using namespace waechter_test;

TEST(FaelligTest, DieGrenzenDesVorlaufs) {
    const QDate heute(2025, 4, 7);
    struct Fall {
        int tage;
        int vorlauf;
        bool faellig;
    };
    // An appointment counts from `vorlauf` days before its date up to the day itself: 3 days ahead
    // with a lead of 3 is due, with a lead of 2 not yet. Yesterday's is not due even with a lead
    // of 5, and a negative lead excludes today as well.
    const Fall faelle[] = {
        {0, 0, true},  {1, 0, false},  {1, 1, true},   {3, 3, true},
        {3, 2, false}, {-1, 0, false}, {-1, 5, false}, {0, -1, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(faellig(heute.addDays(f.tage), f.vorlauf, heute), f.faellig) << f.tage << " / " << f.vorlauf;
}

TEST(FaelligTest, DatumWirdDeutschGelesen) {
    struct Fall {
        const char* text;
        QDate datum;
    };
    const Fall faelle[] = {
        {"07.04.2025", QDate(2025, 4, 7)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"31.02.2024", QDate()},
        {"  .  .    ", QDate()},
        {"07-04-2025", QDate()},
        {"2025-04-07", QDate()},
        // The short forms older records hold, as the main program reads them.
        {"7.4.2025", QDate(2025, 4, 7)},
        {"07.04.25  ", QDate(2025, 4, 7)},
        {"7 .4 .25  ", QDate(2025, 4, 7)},
        {"1 .1 .80  ", QDate(1980, 1, 1)},
        {"7 .4 .2   ", QDate()},
    };
    const QLocale alt;
    // The default locale is process-wide, so it is put back at the end. EXPECT instead of ASSERT
    // lets a failing row still reach that line.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Fall& f : faelle) {
        const std::optional<QDate> d = termin_datum(QString::fromLatin1(f.text), QDate(2025, 4, 7));
        EXPECT_EQ(d.value_or(QDate()), f.datum) << f.text;
    }
    QLocale::setDefault(alt);
}

using TermineTest = WaechterTest;

TEST_F(TermineTest, UngueltigesDatumUndTeilsatzHaltenDenDurchgangNichtAuf) {
    termine_schreiben(
        {termin(tag(heute), 0, "Erster"), termin("31.02.2024", 3, "Kaputt"), termin("  .  .    ", 0, "Leer"),
         termin(tag(heute.addDays(5)), 2, "Später"), termin(tag(heute.addDays(2)), 2, "Zweiter")},
        QByteArray(300, 'x'));
    // The 300 trailing bytes must not turn into a sixth record.
    const QList<TTermin_satz> saetze = termine_lesen(ordner_().datei("Termin.trm"));
    ASSERT_EQ(saetze.size(), 5);
    const QList<Termin> f = faellige_termine(saetze, heute);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].patient, "Erster");
    EXPECT_EQ(f[1].patient, "Zweiter");
    EXPECT_EQ(f[1].arzt, "Dr. Weber");
    EXPECT_EQ(f[1].hinweis, "nüchtern kommen");
    EXPECT_EQ(datum_zeile(f[1]), "09.04.2025     >>    09:30");
}

// An appointment stored short is announced like any other, shown in the full form.
TEST_F(TermineTest, KurzGespeicherterTerminWirdGemeldet) {
    // Today (07.04.2025) typed "7.4.25" into the mask of a field that kept the mask's text.
    TTermin_satz kurz = termin(QStringLiteral("7 .4 .25  "), 0, "Kurz");
    kurz.uhrzeit.set(QStringLiteral("9 :5 "));
    termine_schreiben({kurz});
    const QList<Termin> f = faellige_termine(termine_lesen(ordner_().datei("Termin.trm")), heute);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(datum_zeile(f[0]), tag(heute) + "     >>    09:05");
}

TEST_F(TermineTest, FehlendeDateiGibtNichts) { EXPECT_TRUE(termine_lesen(ordner_().datei("Termin.trm")).isEmpty()); }

TEST(UeberschriftTest, WochentagUndDatumDeutschAuchUnterEnglischerSprache) {
    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(ueberschrift(QDate(2025, 4, 7)), "Heute ist Montag der  07.04.2025");
    EXPECT_EQ(ueberschrift(QDate(2025, 4, 10)), "Heute ist Donnerstag der  10.04.2025");
    // Donnerstag is the longest weekday name, so 36 characters, both spaces after "der" included,
    // is the longest heading.
    EXPECT_EQ(ueberschrift(QDate(2025, 4, 10)).size(), 36);
    EXPECT_EQ(ueberschrift(QDate(2025, 4, 13)), "Heute ist Sonntag der  13.04.2025");
    QLocale::setDefault(alt);
}

}  // namespace
