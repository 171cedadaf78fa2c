/*
 * Encloses the fill of a list: painting is off from fuellung_vorbereiten until
 * fuellung_abschliessen, so each start needs its end or the grid stays frozen. liste_vorne_zeigen
 * then brings the window forward.
 */
#include "platform/gui/listen_fuellung.h"

#include <QApplication>
#include <QStyle>

void fuellung_vorbereiten(TFilterGrid* g) {
    g->setUpdatesEnabled(false);
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    g->zeilen_anzahl_setzen(2);
}

void fuellung_abschliessen(TListenRahmen& rahmen, const std::vector<SpaltenTyp>& typen, const QString& sortier_spalte,
                           Sortierrichtung richtung, bool leere_loeschen) {
    // The position in `typen` is the column number.
    for (int c = 0; c < static_cast<int>(typen.size()); ++c)
        rahmen.NewColFeatures1(c, typen[c].ausrichtung, typen[c].typ);
    rahmen.grid()->setUpdatesEnabled(true);
    rahmen.fuellung_abschliessen(sortier_spalte, richtung, leere_loeschen);
}

void liste_vorne_zeigen(QWidget* fenster, TFilterGrid* grid) {
    // Row 0 holds the captions.
    grid->zeile_waehlen(1);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    // Removes one cursor from Qt's stack, so each call needs its own override cursor set earlier.
    QApplication::restoreOverrideCursor();
}

void detail_hoehe_setzen(TFilterGrid* g, int zeilen, int zeilen_hoehe) {
    g->zeilen_hoehe_setzen(zeilen_hoehe);
    // Five rows of 20 with a frame of 1 and a scroll bar of 16 give 100 + 2 + 16 + 2 = 120.
    g->setFixedHeight(zeilen * zeilen_hoehe + 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2);
}
