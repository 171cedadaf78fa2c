/*
 * Opens the print layout window that fits a request, after the main window has been told to step
 * back. The three layout functions share one order: step back, prepare the single instance with
 * oeffnen(), then show it modally.
 */
#include "print_settings/druck_konfiguration.h"

#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "print_settings/ta_druck.h"
#include "print_settings/drucker_einstellung.h"
#include "print_settings/tm_druck.h"
#include "storage/globale.h"

void druckereinstellungen_oeffnen(bool vom_hauptfenster) {
    // The flag is also passed on to the settings window.
    if (vom_hauptfenster) druck_zuruecktreten();
    druckereinstellung_zeigen(vom_hauptfenster);
}

void allgemein_layout_oeffnen() {
    druck_zuruecktreten();
    Ta_druck* f = Ta_druck::instanz();
    f->oeffnen();
    modal_zeigen(f);
}

void medi_layout_oeffnen() {
    druck_zuruecktreten();
    Tm_druck* f = Tm_druck::instanz();
    f->oeffnen();
    modal_zeigen(f);
}

void labor_layout_oeffnen() {
    druck_zuruecktreten();
    Tl_druck* f = Tl_druck::instanz();
    f->oeffnen();
    modal_zeigen(f);
}

// Chooses by the global druck_art: 5, for instance, opens the Tm_druck window. Any value outside 1
// to 7 opens nothing and returns false.
bool druck_konfigurieren() {
    switch (druck_art) {
        case 1:
        case 2:
        case 3: allgemein_layout_oeffnen(); return true;
        case 4:
        case 5: medi_layout_oeffnen(); return true;
        case 6:
        case 7: labor_layout_oeffnen(); return true;
        default: return false;
    }
}
