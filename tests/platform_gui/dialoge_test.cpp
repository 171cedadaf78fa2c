/*
 * Checks the translation of Windows filter strings into Qt's form, and the script that answers
 * file, colour and printer dialogs in place of a user. Answers are taken from queues in order, and
 * each call is logged with its kind, title and filter.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/gui/dialoge.h"

TEST(Dialoge, ConvertsWindowsFiltersToQtFilters) {
    // Description and pattern alternate between the bars. Semicolons become blanks, pairs are
    // joined with ";;", and a pattern already in the description is not shown twice.
    const std::pair<QString, QString> faelle[] = {
        {"CSV-Dateien (*.csv)|*.CSV", "CSV-Dateien (*.CSV *.csv)"},
        {"Bilder|*.jpg;*.bmp|Alle Dateien|*.*", "Bilder (*.jpg *.bmp);;Alle Dateien (*.*)"},
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(qt_filter(ein), aus) << ein.toStdString();
}

TEST(Dialoge, ScriptGivesTheQueuedAnswersThenCancels) {
    DialogSkript skript;
    skript.dateien = {QStringLiteral("/tmp/a.csv"), QStringLiteral("/tmp/b.Sal")};
    skript.farben = {QColor(1, 2, 3)};
    skript.drucker = {true};
    // The script is a local object, so the previous one is put back at the end; otherwise the
    // pointer would outlive it.
    DialogSkript* alt = dialog_skript_setzen(&skript);

    EXPECT_EQ(datei_speichern_dialog("Export", "/tmp", "CSV-Dateien (*.csv)|*.CSV"), QStringLiteral("/tmp/a.csv"));
    EXPECT_EQ(datei_oeffnen_dialog("Öffnen", "/tmp", "Bücher|*.Sal"), QStringLiteral("/tmp/b.Sal"));
    // Saving and opening share one queue. Its two names are used up by now, so this call gives the
    // empty string of a cancelled dialog.
    EXPECT_EQ(datei_oeffnen_dialog("Öffnen", "/tmp", "Bücher|*.Sal"), QString());
    EXPECT_EQ(farbe_waehlen_dialog(Qt::white), std::optional<QColor>(QColor(1, 2, 3)));
    EXPECT_EQ(farbe_waehlen_dialog(Qt::white), std::nullopt);
    QPrinter drucker;
    EXPECT_TRUE(drucker_dialog(&drucker));
    EXPECT_FALSE(drucker_dialog(&drucker));

    // Cancelled calls are logged too: three for files, two for colours, two for the printer.
    ASSERT_EQ(skript.aufrufe.size(), 7u);
    EXPECT_EQ(skript.aufrufe[0].art, QStringLiteral("speichern"));
    EXPECT_EQ(skript.aufrufe[0].titel, QStringLiteral("Export"));
    EXPECT_EQ(skript.aufrufe[0].filter, QStringLiteral("CSV-Dateien (*.csv)|*.CSV"));
    EXPECT_EQ(skript.aufrufe[1].art, QStringLiteral("oeffnen"));
    dialog_skript_setzen(alt);
}
