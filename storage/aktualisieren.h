#pragma once
// The refresh of the main window that the file routines and closing dialogs trigger. The main
// window installs its handlers; until it does, both calls do nothing.

#include <functional>

// Re-colours the main window, rewrites its caption and status bar and reloads its data screen.
void hauptfenster_aktualisieren();
// Reloads the main window's central table (its show handler).
void hauptfenster_tabelle_neu_laden();

// Installs the two handlers; an empty function removes one.
void aktualisierer_setzen(std::function<void()> aktualisieren, std::function<void()> tabelle_neu_laden);
