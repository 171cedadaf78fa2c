#pragma once
// What the co-payment and the cost choices both read back from the selection globals the
// choice windows wrote: the field, its term and the years or quarters.

#include "storage/globale.h"

template <class Wahl>
void wahl_aus_globalen_lesen(Wahl& w) {
    w.art = berechnungs_art;
    w.begriff = auswahl_begriff;
    w.such_art = such_art;
    w.jahr_von = jahr_von;
    w.jahr_bis = jahr_bis;
    w.quartal_von = quartal_von;
    w.quartal_bis = quartal_bis;
}
