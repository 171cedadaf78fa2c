#pragma once
// What the print window asks of the main window and of the print settings. The main
// window's command module installs these at start-up; until it does, the window keeps to
// itself (no refresh, no layout read: an empty layout).

#include <QString>
#include <functional>

#include "storage/satz/druck_layout_satz.h"

struct BerichteHaken {
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
    std::function<void()> erneuern;                      // main window back, refreshed, its show handler
    // Reads the column layout of druck_art 1 (general), 2 (specialist) or 3 (doctor) into
    // `layout`, creating the layout file when it is missing.
    std::function<void(int druck_art, TDruck_layout_satz& layout)> layout_lesen;
};

void berichte_haken_setzen(BerichteHaken haken);
const BerichteHaken& berichte_haken();

// Main-window commands the print window runs.
inline const QString kBefehlLayoutAllgemein = QStringLiteral("DruckenAllgemeinrztekonfigurieren1Click");
inline const QString kBefehlLayoutMedikamente = QStringLiteral("Medikamentendruckkonfigurieren1Click");
inline const QString kBefehlLayoutLabor = QStringLiteral("Laberwertedruckkonfigurieren1Click");
inline const QString kBefehlDruckereinstellungen = QStringLiteral("Druckereinstellungen1Click");
