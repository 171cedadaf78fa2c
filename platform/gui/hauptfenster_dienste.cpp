/*
 * Forwards the requests of the area windows to the one installed record of services. Each member
 * is tested before its call, since calling an empty std::function throws. Where a service is
 * absent, the function keeps fenster_offen itself or does nothing.
 */
#include "platform/gui/hauptfenster_dienste.h"

#include "storage/globale.h"
#include "storage/aktualisieren.h"

namespace {
Hauptfensterdienste& dienste() {
    static Hauptfensterdienste d;
    return d;
}
}  // namespace

// Replaces the whole record: members left empty in `d` are gone, even if they were set before.
void hauptfenster_dienste_setzen(Hauptfensterdienste d) { dienste() = std::move(d); }
const Hauptfensterdienste& hauptfenster_dienste() { return dienste(); }

void haupt_zuruecktreten() {
    if (dienste().zuruecktreten)
        dienste().zuruecktreten();
    else
        fenster_offen = 1;
}

void haupt_zurueckkehren() {
    if (dienste().zurueckkehren)
        dienste().zurueckkehren();
    else
        fenster_offen = 0;
}

void haupt_erneuern() {
    if (dienste().erneuern) {
        dienste().erneuern();
    } else {
        // The flag is cleared first, so the refresh already runs with fenster_offen at 0.
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

bool haupt_befehl(const QString& name) { return dienste().befehl && dienste().befehl(name); }

void haupt_zeitraum(int zeitraum_code, const QString& titel) {
    if (dienste().zeitraum) dienste().zeitraum(zeitraum_code, titel);
}
