/*
 * Passes requests of the book windows on to the main window, two of them through callbacks that
 * are tested before the call because they may be unset.
 */
#include "books/buecher_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"
#include "storage/passwort.h"

void buecher_zuruecktreten() { haupt_zuruecktreten(); }
void buecher_zurueckkehren() { haupt_zurueckkehren(); }

void buecher_tabelle_einlesen() {
    // With no callback installed the call does nothing and the caller is not told.
    if (hauptfenster_dienste().tabelle_einlesen) hauptfenster_dienste().tabelle_einlesen();
}

bool buecher_passwort_abfrage() {
    if (hauptfenster_dienste().passwort_abfrage) return hauptfenster_dienste().passwort_abfrage();
    // Without the query only a book without a password opens.
    return !passwort_abfrage_noetig();
}

bool buecher_befehl(const QString& name) { return haupt_befehl(name); }

void buecher_erneuern() {
    hauptfenster_aktualisieren();
    hauptfenster_tabelle_neu_laden();
}
