#include <gtest/gtest.h>

#include "platform/datum.h"
#include "storage/globale.h"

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
    EXPECT_EQ(datum_tagnummer("01.01.1900"), 2.0);
    EXPECT_EQ(datum_text_aus_tagnummer(45292.75), QStringLiteral("01.01.2024"));
    EXPECT_EQ(wochentag_name(QDate(2026, 12, 21)), QStringLiteral("Montag"));
}

TEST(Datum, Amounts) {
    EXPECT_EQ(betrag_text(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(betrag_text(-0.5), QStringLiteral("-0,50"));
    EXPECT_EQ(betrag_lesen("1.234,50"), 1234.5);
    EXPECT_EQ(betrag_lesen("12"), 12.0);
    EXPECT_EQ(betrag_lesen("12,5 €"), 12.5);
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
    EXPECT_EQ(dateien_auflisten(d.path(), "A[1]*.blt"), (QStringList{"A[1].blt", "a[1]x.BLT"}));
    EXPECT_EQ(dateien_auflisten(d.path(), "?.blt"), (QStringList{"B.blt"}));
    EXPECT_EQ(pfad_aufloesen(d.path(), "b.BLT"), d.path() + "/B.blt");
}
