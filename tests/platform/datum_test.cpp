/*
 * Checks the reading and writing of dates, times and amounts, and the search for files by mask.
 * Most tests are tables of input and expected result, with the input text printed on failure.
 */
#include <gtest/gtest.h>

#include "platform/datum.h"
#include "storage/globale.h"

// Both checks take their input from the global datum_text and not from an argument, so it must be
// set before each pair of calls. No text passes as both a date and a time; an empty mask passes as
// neither.
TEST(Datum, DateAndTimeChecks) {
    struct Fall { const char* text; bool datum; bool zeit; };
    const Fall faelle[] = {
        {"29.02.2024", true, false}, {"29.02.2023", false, false}, {"  .  .    ", false, false},
        {"31.04.2024", false, false}, {"ab.cd.efgh", false, false}, {"", false, false},
        {"00.01.2024", false, false}, {"01.13.2024", false, false}, {"1.1.2024", true, false},
        {" 1.01.2024", true, false}, {"01.01.24", true, false}, {"01.0a.2024", false, false},
        {"23:59", false, true}, {"24:00", false, false}, {"  :  ", false, false}, {"00:00", false, true},
    };
    for (const auto& f : faelle) {
        datum_text = QString::fromLatin1(f.text);
        EXPECT_EQ(datum_pruefen(), f.datum) << f.text;
        EXPECT_EQ(zeit_pruefen(), f.zeit) << f.text;
    }
}

TEST(Datum, DayNumbers) {
    EXPECT_EQ(datum_tagnummer("30.12.1899"), 0.0);
    // Day 0 is the 30th of December 1899, so the 31st is 1 and New Year is 2.
    EXPECT_EQ(datum_tagnummer("01.01.1900"), 2.0);
    // The part after the point is the time of day, here 18:00, and does not move the date to the
    // next day.
    EXPECT_EQ(datum_text_aus_tagnummer(45292.75), QStringLiteral("01.01.2024"));
    EXPECT_EQ(wochentag_name(QDate(2026, 12, 21)), QStringLiteral("Montag"));
}

TEST(Datum, Amounts) {
    EXPECT_EQ(betrag_text(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(betrag_text(-0.5), QStringLiteral("-0,50"));
    EXPECT_EQ(betrag_lesen("1.234,50"), 1234.5);
    EXPECT_EQ(betrag_lesen("12"), 12.0);
    EXPECT_EQ(betrag_lesen("12,5 €"), 12.5);
    // A thousands point needs three digits after it, so "1.23,4" is refused and not read as 123.4.
    EXPECT_FALSE(betrag_lesen("1.23,4").has_value());
    EXPECT_FALSE(betrag_lesen("abc").has_value());
}

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/pfad.h"

TEST(Pfad, MasksTakeOnlyStarAndQuestionMarkAsWildcards) {
    QTemporaryDir d;
    for (const char* n : {"A[1].blt", "A1.blt", "a[1]x.BLT", "B.blt"}) {
        QFile f(d.path() + "/" + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Read as a shell pattern, [1] would stand for the character 1 and match A1.blt; here the
    // brackets are plain text. Upper and lower case do not matter.
    EXPECT_EQ(dateien_auflisten(d.path(), "A[1]*.blt"), (QStringList{"A[1].blt", "a[1]x.BLT"}));
    EXPECT_EQ(dateien_auflisten(d.path(), "?.blt"), (QStringList{"B.blt"}));
    // The result carries the name as it stands on disk, not as it was asked for.
    EXPECT_EQ(pfad_aufloesen(d.path(), "b.BLT"), d.path() + "/B.blt");
}

// A date typed short: day and month of one digit, a two-digit year in the century that puts it
// no more than 50 years after today; the mask's blanks of a stored short form read the same.
TEST(Datum, ShortFormsReadAsTheirFullDate) {
    // A fixed today keeps the century rule testable: 28.12.76 is exactly 50 years ahead and
    // becomes 2076, one day more falls back to 1976.
    const QDate heute(2026, 12, 28);
    struct Fall {
        const char* text;
        QDate datum;
    };
    const Fall faelle[] = {
        {"28.12.26", QDate(2026, 12, 28)},
        {"28.12.26  ", QDate(2026, 12, 28)},
        {"1 .1 .26  ", QDate(2026, 1, 1)},
        {"5.1.27", QDate(2027, 1, 5)},
        {"1.1.80", QDate(1980, 1, 1)},
        {"28.12.76", QDate(2076, 12, 28)},
        {"29.12.76", QDate(1976, 12, 29)},
        {"29.2.00", QDate(2000, 2, 29)},
        {"29.2.01", QDate()},
        {"31.2.26", QDate()},
        {"28.12.2", QDate()},
        {"1.1.202", QDate()},
        {"  .  .    ", QDate()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datum_lesen(QString::fromLatin1(f.text), heute).value_or(QDate()), f.datum) << f.text;
    // The full forms: a date or a time in any form read, other texts as they are.
    EXPECT_EQ(datum_vollstaendig(QStringLiteral("1 .1 .26  ")), QStringLiteral("01.01.2026"));
    // The 31st of February cannot be read, so the text comes back with its blanks, as does a time
    // without minutes.
    EXPECT_EQ(datum_vollstaendig(QStringLiteral("31.2 .26  ")), QStringLiteral("31.2 .26  "));
    EXPECT_EQ(datum_vollstaendig(kLeeresDatum), kLeeresDatum);
    EXPECT_EQ(zeit_vollstaendig(QStringLiteral("9 :5 ")), QStringLiteral("09:05"));
    EXPECT_EQ(zeit_vollstaendig(QStringLiteral("9 :  ")), QStringLiteral("9 :  "));
    EXPECT_EQ(zeit_vollstaendig(kLeereZeit), kLeereZeit);
}
