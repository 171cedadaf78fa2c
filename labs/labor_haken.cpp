/*
 * Holds one set of callbacks for the whole program; each of the three window calls runs its
 * callback if one is installed and otherwise sets fenster_offen itself.
 */
#include "labs/labor_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
LaborHaken& haken() {
    // Created on the first call, so it exists however early the hooks are installed.
    static LaborHaken h;
    return h;
}
}  // namespace

void labor_haken_setzen(LaborHaken h) { haken() = std::move(h); }
const LaborHaken& labor_haken() { return haken(); }

void labor_zuruecktreten() {
    if (haken().zuruecktreten)
        haken().zuruecktreten();
    else
        fenster_offen = 1;
}

void labor_zurueckkehren() {
    if (haken().zurueckkehren)
        haken().zurueckkehren();
    else
        fenster_offen = 0;
}

void labor_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}
