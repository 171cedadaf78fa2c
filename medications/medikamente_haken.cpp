/*
 * Forwards the medication windows' requests to the installed hooks, each tested on its own;
 * without a hook the request falls back to fenster_offen, or to nothing for medi_hausapotheke.
 */
#include "medications/medikamente_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
MedikamenteHaken& haken() {
    // Created on the first call, so the order in which source files initialise does not matter.
    static MedikamenteHaken h;
    return h;
}
}  // namespace

void medikamente_haken_setzen(MedikamenteHaken h) { haken() = std::move(h); }

void medi_haupt_zuruecktreten() {
    if (haken().zuruecktreten)
        haken().zuruecktreten();
    else
        fenster_offen = 1;
}

void medi_haupt_zurueckkehren() {
    if (haken().zurueckkehren)
        haken().zurueckkehren();
    else
        fenster_offen = 0;
}

void medi_haupt_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

void medi_hausapotheke() {
    if (haken().hausapotheke) haken().hausapotheke();
}
