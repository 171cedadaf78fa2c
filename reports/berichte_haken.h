#pragma once
// What the print window asks of the main window. The main window's command module installs
// these at start-up; until it does, the window keeps to itself.

#include <QString>
#include <functional>


struct BerichteHaken {
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
    std::function<void()> erneuern;                      // main window back, refreshed, its show handler
};

void berichte_haken_setzen(BerichteHaken haken);
const BerichteHaken& berichte_haken();

// Main-window commands the print window runs.
inline const QString kBefehlLayoutAllgemein = QStringLiteral("DruckenAllgemeinrztekonfigurieren1Click");
inline const QString kBefehlLayoutMedikamente = QStringLiteral("Medikamentendruckkonfigurieren1Click");
inline const QString kBefehlLayoutLabor = QStringLiteral("Laberwertedruckkonfigurieren1Click");
inline const QString kBefehlDruckereinstellungen = QStringLiteral("Druckereinstellungen1Click");
