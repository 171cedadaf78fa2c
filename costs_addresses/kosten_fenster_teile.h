#pragma once
// What the windows of the co-payments, costs and addresses build and do alike: the coloured
// panel, controls placed in a grid by a table; for the list windows the
// grid emptied before a fill, the rows written, the columns' features at its end; the window
// brought to the front.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class TFenster;
class TFilterGrid;
class TListenRahmen;
class QWidget;

// The window's panel "Panel1" in the panel colour with its row of columns (margins 8, `abstand`
// between the columns).
QFrame* panel_anlegen(QWidget* fenster, QHBoxLayout** spalten, int abstand);

// A control's place in a grid.
struct RasterPlatz {
    QWidget* steuerelement;
    int zeile, spalte, breite = 1;
};
void raster_fuellen(QGridLayout* raster, std::initializer_list<RasterPlatz> plaetze);

// The row height of the lists: the master data's column height, `ersatz` while it is 10 or less.
int listen_zeilenhoehe(int ersatz);

// Empties the grid for a new fill: the list style (`verlauf`: with its gradients), rows `hoehe`
// high, no repaint until listen_fuellung_beenden, one empty row below the captions.
void listen_grid_leeren(TFilterGrid* grid, int hoehe, bool verlauf = true);

// Row n of the grid takes zeilen[n - 1]; the grid keeps at least one row below the captions.
void listen_zeilen_schreiben(TFilterGrid* grid, const std::vector<QStringList>& zeilen);

// The columns' standard features (column 0 in the caption colours), then column c aligned
// `ausrichtung[c]` with the type letter typen[c]; the grid repaints again.
void listen_fuellung_beenden(TListenRahmen& rahmen, std::initializer_list<int> ausrichtung, QLatin1StringView typen);

// Shows the window in front and active.
void nach_vorn(QWidget* fenster);
