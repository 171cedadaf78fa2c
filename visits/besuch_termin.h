#pragma once
// The appointment entry as the visit windows open it (their "Termin" buttons). The main
// window's command module installs the routine at start-up; while none is installed the
// buttons stay disabled.

#include <functional>

// `aerzte`: the entry's doctor list is loaded from the address book (the visit entry).
void besuch_termin_haken_setzen(std::function<void(bool aerzte)> oeffnen);
bool besuch_termin_verfuegbar();
// Shows the appointment entry modally; nothing while no routine is installed.
void besuch_termin_erfassen(bool aerzte);
