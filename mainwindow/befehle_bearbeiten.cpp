#include "befehle_bearbeiten.h"

#include "befehle.h"
#include "globale.h"
#include "tform21.h"
#include "tkh_bearbeiten.h"

void befehle_bearbeiten_einrichten() {
    dialog_registrieren(QStringLiteral("Tkh_bearbeiten"), [] { Tkh_bearbeiten::instanz(); }, false);
    // The health-book table opens the editor on the record it has put into datensatz_nr.
    Tform21::satz_bearbeiten() = [] { kh_bearbeiten_oeffnen(datensatz_nr, false); };
}
