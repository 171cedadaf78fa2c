/*
 * Forwards the book windows' requests to one shared set of callbacks and supplies a fallback where
 * a callback is empty. Refreshing the main window goes straight to its own functions instead.
 */
#include "buecher_haken.h"

#include "aktualisieren.h"
#include "globale.h"
#include "passwort.h"

namespace {
BuecherHaken& haken() {
    static BuecherHaken h;
    return h;
}
}  // namespace

// Replaces the whole set, so a member left empty in h returns to its fallback.
void buecher_haken_setzen(BuecherHaken h) { haken() = std::move(h); }
const BuecherHaken& buecher_haken() { return haken(); }

void buecher_zuruecktreten() {
    // An installed callback replaces the flag assignment and must set fenster_offen itself.
    if (haken().zuruecktreten) haken().zuruecktreten();
    else fenster_offen = 1;
}

void buecher_zurueckkehren() {
    if (haken().zurueckkehren) haken().zurueckkehren();
    else fenster_offen = 0;
}

void buecher_tabelle_einlesen() {
    if (haken().tabelle_einlesen) haken().tabelle_einlesen();
}

bool buecher_passwort_abfrage() {
    if (haken().passwort_abfrage) return haken().passwort_abfrage();
    // Without the query only a book without a password opens.
    return !passwort_abfrage_noetig();
}

bool buecher_befehl(const QString& name) { return haken().befehl && haken().befehl(name); }

void buecher_erneuern() {
    hauptfenster_aktualisieren();
    hauptfenster_tabelle_neu_laden();
}
