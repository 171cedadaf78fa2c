#pragma once
// What the appointment and vaccination windows ask of the main window beyond its common
// services (platform/gui/hauptfenster_dienste.h): the switch of its data screen to the
// appointments overview. Installed by the main window's appointment commands; until then
// the switch does nothing.

#include <functional>

void termin_uebersicht_setzen(std::function<void()> zeigen);
void termin_uebersicht_zeigen();

// After an appointment window closed with "Beenden" from the main window: the data screen
// shows the appointments, then the main window is refreshed and its show handler runs.
void termin_fenster_beendet();
