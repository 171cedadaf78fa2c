#pragma once
// What the plan windows ask of the main window. The main window's command module installs
// these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <functional>

struct PlanHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> formshow;       // the main window's show handler (reloads its table)
};

void plan_haken_setzen(PlanHaken haken);

// The main window steps back before a plan window opens.
void plan_zuruecktreten();
// A plan window closed by its title bar: the main window comes back and is refreshed, its
// table is not reloaded.
void plan_schliessen();
// A plan window closed by "Beenden" (or after a delete): as plan_schliessen, then the table.
void plan_erneuern();
