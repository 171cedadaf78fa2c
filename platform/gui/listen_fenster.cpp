/*
 * Prepares a list window in separate steps: window settings, name and sorting of the grid, then
 * the layout with the grid's starting size.
 */
#include "platform/gui/listen_fenster.h"

#include <QVBoxLayout>

#include "platform/gui/anordnung.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/gui/tlistenrahmen.h"

void listenfenster_einrichten(TFenster* w, const QString& objekt, const QString& titel, int hilfe) {
    w->setObjectName(objekt);
    w->setWindowTitle(titel);
    listenfenster_einrichten(w, hilfe);
}

void listenfenster_einrichten(TFenster* w, int hilfe) {
    // Changing a window flag hides a window already on screen, so this belongs before show.
    w->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    w->setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    w->tasten_navigation_setzen(false);
    // Zero or less leaves the window's help context untouched.
    if (hilfe > 0) w->hilfe_kontext_setzen(hilfe);
}

TFilterGrid* listen_grid(TListenRahmen& rahmen, int nummer, bool titel_sortierung) {
    TFilterGrid* g = rahmen.grid();
    // The number keeps the grids of one window apart: 2 gives "FilterGrid2".
    g->setObjectName(QStringLiteral("FilterGrid%1").arg(nummer));
    g->titel_sortierung_setzen(titel_sortierung);
    return g;
}

void listenfenster_anordnen(QWidget* fenster, QWidget* mitte, QWidget* leiste, TFilterGrid* grid, int spalten) {
    auto* haupt = randlose_spalte(fenster);
    // The stretch of 1 gives spare height to the middle, so the bar stays at its own height.
    haupt->addWidget(mitte, 1);
    haupt->addWidget(leiste);
    grid->spalten_anzahl_setzen(spalten);
    grid->zeilen_anzahl_setzen(2);
}
