#pragma once
// The settings every list window starts with.

#include <QString>

class TFenster;
class TFilterGrid;
class TListenRahmen;
class QWidget;

// The maximise and minimise buttons, no Enter/arrow focus moves (the grid keeps its own keys);
// with `hilfe` > 0 the help context.
void listenfenster_einrichten(TFenster* fenster, int hilfe);
// The same with the window's object name and caption.
void listenfenster_einrichten(TFenster* fenster, const QString& objekt, const QString& titel, int hilfe = 0);

// The frame's grid as the window's "FilterGrid<nummer>", sorted by a caption click or not.
TFilterGrid* listen_grid(TListenRahmen& rahmen, int nummer, bool titel_sortierung = true);

// The window's column from edge to edge: `mitte` (the grid, or the grid with its remark) above
// the button bar `leiste`; then the grid gets `spalten` columns and one row below the captions.
void listenfenster_anordnen(QWidget* fenster, QWidget* mitte, QWidget* leiste, TFilterGrid* grid, int spalten);
