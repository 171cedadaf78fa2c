/*
 * Checks which dates a search period covers, what it adds to a list heading, and how many visit
 * records in a file match a name within it. The functions under test take no period as an argument
 * but read the such_ globals, so setzen has to run before a call that depends on one. The fixture
 * tests write record files into a program folder and count from those.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <vector>

#include "platform/datum.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"
#include "tests/support/programmordner.h"

namespace {

struct Zeitraum {
    int modus;
    QString monat;
    int jahr;
    QString von, bis;
};

// Overwrites all five globals, so nothing of an earlier case carries over. A date that is given
// must convert, because the result of datum_tagnummer is dereferenced; an empty one becomes 0.
void setzen(const Zeitraum& z) {
    such_modus = z.modus;
    such_monat = z.monat;
    such_jahr = z.jahr;
    such_von = z.von.isEmpty() ? 0 : *datum_tagnummer(z.von);
    such_bis = z.bis.isEmpty() ? 0 : *datum_tagnummer(z.bis);
}

TBuch_satz besuch(const char* datum, const char* arzt, const char* fach) {
    TBuch_satz s{};
    s.datum.set(QString::fromLatin1(datum));
    s.arzt.set(QString::fromUtf8(arzt));
    s.fachrichtung.set(QString::fromUtf8(fach));
    return s;
}

}  // namespace

// Both ends of a range belong to it: from 28.12.2023 to 03.01.2024 the two end days match and
// 04.01.2024 does not. The mode 0 row has a fitting month and year and still must not match.
TEST(ZeitraumTest, EachModeTestsItsPartOfTheDate) {
    const struct {
        const char* name;
        Zeitraum z;
        const char* datum;
        bool passt;
    } faelle[] = {
        {"month, any year", {1, "03", 0, "", ""}, "15.03.2019", true},
        {"month, other month", {1, "03", 0, "", ""}, "15.04.2019", false},
        {"month and year", {2, "02", 2024, "", ""}, "29.02.2024", true},
        {"month and other year", {2, "02", 2024, "", ""}, "28.02.2023", false},
        {"year", {3, "", 2024, "", ""}, "31.12.2024", true},
        {"year before", {3, "", 2024, "", ""}, "31.12.2023", false},
        {"range across the year end, start", {4, "", 0, "28.12.2023", "03.01.2024"}, "28.12.2023", true},
        {"range across the year end, end", {4, "", 0, "28.12.2023", "03.01.2024"}, "03.01.2024", true},
        {"range across the year end, after", {4, "", 0, "28.12.2023", "03.01.2024"}, "04.01.2024", false},
        {"range of one day", {4, "", 0, "15.03.2024", "15.03.2024"}, "15.03.2024", true},
        {"single date, that day", {5, "", 0, "29.02.2024", ""}, "29.02.2024", true},
        {"single date, next day", {5, "", 0, "29.02.2024", ""}, "01.03.2024", false},
        {"no mode", {0, "03", 2024, "", ""}, "15.03.2024", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        setzen(f.z);
        EXPECT_EQ(im_zeitraum(QString::fromLatin1(f.datum)), std::optional<bool>(f.passt));
    }
    // February has no 31st, so the answer is nullopt, not the false that a real date gets under
    // the mode 0 left by the last row.
    EXPECT_EQ(im_zeitraum(QStringLiteral("31.02.2024")), std::nullopt);
}

TEST(ZeitraumTest, HeaderNamesTheSingleDateOnly) {
    setzen({5, "", 0, "12.03.2024", ""});
    EXPECT_EQ(QStringLiteral("Medikamentenliste") + zeitraum_kopf_zusatz(),
              QStringLiteral("Medikamentenliste am 12.03.2024"));
    // The start date is filled here too, but mode 3 must not show it: the mode decides, not the
    // field.
    setzen({3, "", 2024, "12.03.2024", ""});
    EXPECT_EQ(zeitraum_kopf_zusatz(), QString());
}

class ArztTrefferTest : public ProgrammOrdnerTest {};

// The two records without a usable date come first, so a count that stopped there would give 0.
// For Dr. Weber in 2024, 10.01. and 12.05. count, while the lower-case name of 11.01. and the
// visit of 2023 do not, which gives 2.
TEST_F(ArztTrefferTest, CountsTrimmedExactNamesInThePeriodAndPassesOverBadDates) {
    const QString sal = pfad(QStringLiteral("Anna.Sal"));
    TypDatei<TBuch_satz> datei(sal);
    for (const TBuch_satz& s :
         {besuch("  .  .    ", "Dr. Weber", "Innere"), besuch("3x.01.2024", "Dr. Weber", "Innere"),
          besuch("10.01.2024", "Dr. Weber", "Innere"), besuch("11.01.2024", "dr. weber", "innere"),
          besuch("12.05.2024", "Dr. Weber", " Innere "), besuch("12.05.2023", "Dr. Weber", "Innere")})
        ASSERT_TRUE(datei.anhaengen(s));

    const struct {
        const char* name;
        Zeitraum z;
        const char* gesucht;
        bool facharzt;
        int treffer;
    } faelle[] = {
        {"doctor in a year, after undated records", {3, "", 2024, "", ""}, " Dr. Weber ", false, 2},
        {"specialty trimmed on both sides", {3, "", 2024, "", ""}, "Innere", true, 2},
        {"single date finds that day", {5, "", 0, "12.05.2024", ""}, "Dr. Weber", false, 1},
        {"letter case counts", {4, "", 0, "11.01.2024", "11.01.2024"}, "Dr. Weber", false, 0},
        {"month of any year", {1, "05", 0, "", ""}, "Innere", true, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        setzen(f.z);
        EXPECT_EQ(arzt_treffer_zaehlen(sal, QString::fromUtf8(f.gesucht), f.facharzt), std::optional<int>(f.treffer));
    }
    EXPECT_EQ(arzt_treffer_zaehlen(pfad(QStringLiteral("fehlt.Sal")), QStringLiteral("x"), false), 0);
}

// The count is the number of whole 232-byte records: 469 bytes give 2, and the 5 left over are
// ignored. An empty file gives 0, which keeps it apart from a missing one.
TEST_F(ArztTrefferTest, SeriesCountIsMinusOneForAMissingFile) {
    EXPECT_EQ(reihe_satzanzahl(pfad(QStringLiteral("Anna.blt")), 232), -1);
    datei_schreiben(QStringLiteral("Anna.blt"), QByteArray());
    EXPECT_EQ(reihe_satzanzahl(pfad(QStringLiteral("Anna.blt")), 232), 0);
    datei_schreiben(QStringLiteral("Anna.blt"), QByteArray(232 * 2 + 5, 'x'));
    EXPECT_EQ(reihe_satzanzahl(pfad(QStringLiteral("Anna.blt")), 232), 2);
}
