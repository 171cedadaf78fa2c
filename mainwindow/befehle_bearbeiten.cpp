#include "mainwindow/befehle_bearbeiten.h"

#include "storage/globale.h"
#include "visits/buch_tabellenfenster.h"
#include "visits/tkh_bearbeiten.h"

void befehle_bearbeiten_einrichten() {
    // The health-book table opens the editor on the record it has put into datensatz_nr.
    Tform21::satz_bearbeiten() = [] { kh_bearbeiten_oeffnen(datensatz_nr, false); };
}
