/*
 * Passes the vital-sign windows' requests on to one shared set of callbacks, which is replaced as
 * a whole; an empty callback is skipped.
 */
#include "vitals/vitals_haken.h"

#include "storage/globale.h"

namespace {
VitalsHaken& haken() {
    static VitalsHaken h;
    return h;
}
}  // namespace

void vitals_haken_setzen(VitalsHaken h) { haken() = std::move(h); }

void vitals_zuruecktreten() {
    // Set before the call, so the callback already sees 1.
    fenster_offen = 1;
    if (haken().zuruecktreten) haken().zuruecktreten();
}

void vitals_zurueckkehren() {
    fenster_offen = 0;
    if (haken().zurueckkehren) haken().zurueckkehren();
}

void vitals_erneuern() {
    fenster_offen = 0;
    if (haken().erneuern) haken().erneuern();
}

void vitals_befehl(const QString& name) {
    if (haken().befehl) haken().befehl(name);
}
