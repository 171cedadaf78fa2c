/*
 * Relays a plan window's stepping back, closing and renewal to callbacks the main window installs;
 * while a callback is empty, the first two set only fenster_offen themselves, and closing still
 * refreshes the main window.
 */
#include "plans/plan_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
PlanHaken& haken() {
    static PlanHaken h;
    return h;
}
}  // namespace

void plan_haken_setzen(PlanHaken h) { haken() = std::move(h); }

void plan_zuruecktreten() {
    if (haken().zuruecktreten)
        haken().zuruecktreten();
    else
        fenster_offen = 1;
}

void plan_schliessen() {
    if (haken().zurueckkehren)
        haken().zurueckkehren();
    else
        fenster_offen = 0;
    hauptfenster_aktualisieren();
}

void plan_erneuern() {
    plan_schliessen();
    if (haken().formshow) haken().formshow();
}
