/*
 * Prepares a list for filling: style, due-date colours, wait cursor, emptied grid, row height and
 * captions, leaving the rows to the caller.
 */
#include "vaccinations_appointments/faellig_liste.h"

#include <QApplication>

#include "appearance/farben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/listen_fuellung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

void faellig_fuellung_beginnen(TListenRahmen& rahmen, const QStringList& titel, bool nur_gueltige) {
    TFilterGrid* g = rahmen.grid();
    liste_stylen(g);
    // Refreshes `heute_datum` before it is copied into the colours below.
    heute_setzen();
    FaelligFarben f{farbe(farb_satz.haupttabelle_farbe), farbe(farb_satz.haupttabelle_schriftfarbe),
                    farbe(farb_satz.termin_abgelaufen_farbe), heute_datum};
    f.nur_gueltige = nur_gueltige;
    rahmen.faellig_setzen(f);
    // Still set on return; it has to last through the caller's fill.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fuellung_vorbereiten(g);
    g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe >= 11 ? stamm_satz.spaltenhoehe : 22);
    for (int c = 0; c < titel.size(); ++c) g->titel_setzen(c, titel[c]);
}
