/*
 * Draws one report into a new print window and passes the number of printed rows back to the
 * caller. The window belongs to this routine until it is visible; from then on it stays open on
 * its own. The set-up gives the reports their hooks into print settings and main window, then
 * registers the routine that opens the window.
 */
#include "mainwindow/befehle_reports.h"

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_print_settings.h"
#include "print_settings/druck_konfiguration.h"
#include "reports/berichte_haken.h"
#include "reports/druckfenster.h"
#include "vitals/vitals_berichte.h"

int druckfenster_bericht(Bericht bericht) {
    auto* f = new TForm14;
    switch (bericht) {
        case Bericht::Allgemein: f->Drucken_allgemein(); break;  // shows itself when it printed a row
        case Bericht::Facharzt:
            f->Drucken_Facharzt();
            f->zeigen();
            break;
        case Bericht::Arzt:
            f->Drucken_arzt();
            f->zeigen();
            break;
        // The series reports of the vital signs (codes 9, 10, 12 and 20).
        case Bericht::Blutdruck:
        case Bericht::Blutzucker:
        case Bericht::Koerpergewicht:
        case Bericht::Temperatur: {
            // Koerpergewicht is the kind left over when the three tests fail, so a further series
            // case above would print as weight until it gets its own test.
            const Reihenart art = bericht == Bericht::Blutdruck    ? Reihenart::Blutdruck
                                  : bericht == Bericht::Blutzucker ? Reihenart::Blutzucker
                                  : bericht == Bericht::Temperatur ? Reihenart::Temperatur
                                                                   : Reihenart::Gewicht;
            vitalbericht_drucken(f, art);
            // The series reports return a fixed 1 rather than a row count and do not reach the
            // clean-up below.
            f->zeigen();
            return 1;
        }
        default: break;
    }
    // The count is read before the delete because the object is gone afterwards. A window that is
    // still hidden has nobody to close it, so it is freed here; this also covers a report code
    // without a case.
    const int zeilen = f->zeilen();
    if (!f->isVisible()) delete f;
    return zeilen;
}

void befehle_reports_einrichten() {
    BerichteHaken h;
    h.konfigurieren = [] { return druck_konfigurieren(); };
    h.druckeinstellung = [] { druckereinstellungen_oeffnen(false); };
    h.erneuern = &hauptfenster_erneuern;
    berichte_haken_setzen(std::move(h));
    // Registers the print commands of the menu and the tool-bar button "Drucken".
    druckfenster_anmelden(&druckfenster_bericht);
}
