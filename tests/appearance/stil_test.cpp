/*
 * Checks how the style name kept in Styledat.txt becomes the style of the application. style_lesen
 * takes the name from the file into aktiver_style, style_speichern writes it back, and
 * stil_anwenden switches the QApplication style together with its palette. Both the name and the
 * style are global state, so the fixture puts the standard style back after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "tests/support/programmordner.h"

namespace {

class StilTest : public ProgrammOrdnerTest {
protected:
    // The QApplication and its style outlive the single test, so a style left on would change what
    // later tests measure.
    void TearDown() override {
        stil_anwenden(kStandardStil);
        ProgrammOrdnerTest::TearDown();
    }
};

TEST_F(StilTest, NamenEnthaltenQtStileUndDieDesTerminwaechters) {
    const QStringList namen = stil_namen();
    for (const char* n : {"Windows", "Fusion", "Aqua Light Slate", "Lavender Classico"})
        EXPECT_TRUE(namen.contains(QLatin1String(n))) << n;
    QStringList sortiert = namen;
    sortiert.sort(Qt::CaseInsensitive);
    EXPECT_EQ(namen, sortiert);
    // removeDuplicates works in place and returns how many entries it dropped, hence the copy and
    // the expected 0.
    EXPECT_EQ(QStringList(namen).removeDuplicates(), 0);
}

TEST_F(StilTest, StyledateiBestimmtDenStil) {
    struct Fall { const char* inhalt; const char* aktiv; bool benannt; const char* qt_stil; };
    // Only the first line counts, and a blank one gives false. An unknown name still gives true,
    // although Windows is used. Case is ignored and the listed spelling is stored: "aqua light
    // slate" ends up as "Aqua Light Slate", drawn on top of fusion.
    const Fall faelle[] = {
        {"", "Windows", false, "windows"},
        {"\r\n", "Windows", false, "windows"},
        {"Gibt es nicht\r\n", "Windows", true, "windows"},
        {"Fusion\r\n", "Fusion", true, "fusion"},
        {"Lavender Classico", "Lavender Classico", true, "fusion"},
        {"aqua light slate\nZweite Zeile\n", "Aqua Light Slate", true, "fusion"},
    };
    for (const auto& f : faelle) {
        datei_schreiben("Styledat.txt", f.inhalt);
        EXPECT_EQ(style_lesen(), f.benannt) << f.inhalt;
        EXPECT_EQ(aktiver_style, QString::fromLatin1(f.aktiv)) << f.inhalt;
        EXPECT_EQ(QApplication::style()->name(), QString::fromLatin1(f.qt_stil)) << f.inhalt;
    }
}

TEST_F(StilTest, FehlendeStyledateiGibtWindows) {
    EXPECT_FALSE(style_lesen());
    EXPECT_EQ(aktiver_style, "Windows");
}

TEST_F(StilTest, EigenePaletteGiltFuerDasProgramm) {
    EXPECT_EQ(stil_anwenden("Lavender Classico"), "Lavender Classico");
    const auto p = stil_palette("Lavender Classico");
    ASSERT_TRUE(p);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), p->color(QPalette::Window));
    EXPECT_EQ(stil_anwenden("Windows"), "Windows");
    // Going back to Windows must also drop the lavender palette set above.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              QApplication::style()->standardPalette().color(QPalette::Window));
    EXPECT_EQ(stil_anwenden(""), "Windows");
}

TEST_F(StilTest, StyleSpeichernSchreibtEineZeile) {
    aktiver_style = "Aqua Light Slate";
    ASSERT_TRUE(style_speichern());
    EXPECT_EQ(datei_lesen("Styledat.txt"), QByteArray("Aqua Light Slate\r\n"));
    // Emptied so that the name checked below can only have come from the file.
    aktiver_style.clear();
    EXPECT_TRUE(style_lesen());
    EXPECT_EQ(aktiver_style, "Aqua Light Slate");
}

}  // namespace
