/*
 * Keeps one set of callbacks for the whole program and runs them after clearing fenster_offen, so
 * a callback already finds the flag at 0.
 */
#include "documents/dokumente_haken.h"

#include "storage/globale.h"

namespace {
DokumenteHaken& haken() {
    // Built at first use, so it exists whenever the hooks are set.
    static DokumenteHaken h;
    return h;
}
}  // namespace

void dokumente_haken_setzen(DokumenteHaken h) { haken() = std::move(h); }
const DokumenteHaken& dokumente_haken() { return haken(); }

void dokumente_zurueckkehren() {
    fenster_offen = 0;
    if (haken().zurueckkehren) haken().zurueckkehren();
}

void dokumente_erneuern() {
    fenster_offen = 0;
    if (haken().erneuern) haken().erneuern();
}
