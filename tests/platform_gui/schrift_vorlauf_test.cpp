#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/gui/schrift_vorlauf.h"

// Run alone (each test in a process of its own under ctest), the worker fills the font
// database while the main thread asks for its fonts: the main thread waits on Qt's mutex and
// gets installed fonts, not the placeholder Qt draws when none matches.
TEST(SchriftVorlauf, TheMainThreadGetsItsFontsWhileTheWorkerFillsTheDatabase) {
    const SchriftVorlauf vorlauf;
    for (const QFont& f : {QGuiApplication::font(), QFont(QStringLiteral("Serif"), 30, QFont::Bold, true),
                           QFont(QStringLiteral("Arial"), 8)}) {
        const QFontInfo info(f);
        EXPECT_TRUE(QFontDatabase::families().contains(info.family())) << info.family().toStdString();
        EXPECT_GT(QFontMetrics(f).horizontalAdvance(QStringLiteral("Salvorantes")), 0);
    }
}

// A start that ends at once (password refused) ends before the worker is through: the
// destructor waits for it, and what the worker built stays usable.
TEST(SchriftVorlauf, AnEarlyEndWaitsForTheWorker) {
    { const SchriftVorlauf vorlauf; }
    { const SchriftVorlauf zweiter; }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_GT(QFontMetrics(QGuiApplication::font()).height(), 0);
}
