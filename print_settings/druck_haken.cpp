/*
 * Keeps the callbacks through which the print-settings windows reach other windows, and forwards
 * each request to the one registered. The three stores are function-local statics, built on first
 * use, so registration does not depend on the initialization order of other files.
 */
#include "print_settings/druck_haken.h"

#include <map>

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
DruckHaken& haken() {
    static DruckHaken h;
    return h;
}
Druckfenster& druckfenster() {
    static Druckfenster d;
    return d;
}
std::map<int, std::function<void()>>& ziele() {
    static std::map<int, std::function<void()>> z;
    return z;
}
}  // namespace

void druck_haken_setzen(DruckHaken h) { haken() = std::move(h); }

void druck_zuruecktreten() {
    // Each member is tested by itself, so a partly filled DruckHaken uses the fallback only for
    // its empty members.
    if (haken().zuruecktreten)
        haken().zuruecktreten();
    else
        fenster_offen = 1;
}

void druck_zurueckkehren() {
    if (haken().zurueckkehren)
        haken().zurueckkehren();
    else
        fenster_offen = 0;
}

void druck_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

void druckfenster_setzen(Druckfenster routine) { druckfenster() = std::move(routine); }
bool druckfenster_vorhanden() { return static_cast<bool>(druckfenster()); }
int druckfenster_oeffnen(Bericht b) { return druckfenster() ? druckfenster()(b) : 0; }

void zeitraum_ziel_setzen(int code, std::function<void()> ziel) {
    // An empty function removes the entry instead of being stored, so a code found in the map can
    // be called.
    if (ziel)
        ziele()[code] = std::move(ziel);
    else
        ziele().erase(code);
}
bool zeitraum_ziel_vorhanden(int code) { return ziele().count(code) > 0; }

void zeitraum_ziel_ausfuehren(int code) {
    const auto it = ziele().find(code);
    if (it != ziele().end()) it->second();
}
