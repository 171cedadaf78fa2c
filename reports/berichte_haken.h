#pragma once
// What the print window asks of the main window. The main window's command module installs
// these at start-up; until it does, the window keeps to itself.

#include <functional>

struct BerichteHaken {
    // The column-layout dialog of druck_art, shown modally; false when the report has none.
    std::function<bool()> konfigurieren;
    // The printer-settings dialog on the family of drucker_art, shown modally.
    std::function<void()> druckeinstellung;
    std::function<void()> erneuern;  // main window back, refreshed, its show handler
};

void berichte_haken_setzen(BerichteHaken haken);
const BerichteHaken& berichte_haken();
