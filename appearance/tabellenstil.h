#pragma once
// Styling of the two groups of grids from the colour record: the tables of the main data
// screen and the list tables of the list windows.

#include "platform/gui/tfiltergrid.h"
#include "storage/satz/farb_satz.h"
#include "storage/satz/optionen_satz.h"

enum class TabellenGruppe { Haupttabelle, Liste };

// Colours, gradient flags, alternate rows and column fonts of a group. The alternate row
// colour is in use when the group's option (124 for lists, 128 for the main screen) is 1.
GridStil grid_stil(TabellenGruppe gruppe, const TFarb_satz& farben, const TOptionen_satz& optionen);
// The same from farb_satz and optionen_satz.
GridStil grid_stil(TabellenGruppe gruppe);

// Font of a list window's whole grid: name 4 and size 4 of the font block of the screen.
QFont listen_grid_font(const TFarb_satz& farben, int block);
QFont listen_grid_font();

// A font from a record's name and point size.
QFont satz_font(const QString& name, int groesse);

// Styles a list grid of a list window: the list style and the grid font of the block.
// Without `verlauf` heads and data are drawn plain whatever the record's gradient flags say
// (for the list windows that do not offer the gradient look).
void liste_stylen(TFilterGrid* grid, bool verlauf = true);
