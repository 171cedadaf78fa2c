#include "costs_addresses/kosten_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
KostenHaken& haken() {
    static KostenHaken h;
    return h;
}
}  // namespace

void kosten_haken_setzen(KostenHaken h) { haken() = std::move(h); }

void ka_zuruecktreten() {
    if (haken().zuruecktreten) haken().zuruecktreten();
    else fenster_offen = 1;
}

void ka_zurueckkehren() {
    if (haken().zurueckkehren) haken().zurueckkehren();
    else fenster_offen = 0;
}

void ka_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

bool ka_befehl(const QString& name) { return haken().befehl && haken().befehl(name); }
