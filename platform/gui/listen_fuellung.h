#pragma once
// Steps every list window's fill takes the same way, around the frame of the list windows.

#include <QChar>
#include <QString>
#include <vector>

#include "platform/gui/tlistenrahmen.h"

class QWidget;

// Data alignment and type letter of one column (TListenRahmen::NewColFeatures1).
struct SpaltenTyp {
    QChar typ;
    int ausrichtung;
};

// The start of a fill: painting off, the grid emptied to its caption row and one empty row.
void fuellung_vorbereiten(TFilterGrid* grid);

// The end of a fill: the columns' types from column 0 on, painting on, then the frame's end
// (sort by the caption `sortier_spalte`, column features, empty rows, widths).
void fuellung_abschliessen(TListenRahmen& rahmen, const std::vector<SpaltenTyp>& typen, const QString& sortier_spalte,
                           Sortierrichtung richtung, bool leere_loeschen = true);

// The list window in front with its first row picked; the wait cursor of the fill goes.
void liste_vorne_zeigen(QWidget* fenster, TFilterGrid* grid);

// A detail grid below a list: rows of `zeilen_hoehe`, the grid as high as its `zeilen` rows
// with frame and scroll bar.
void detail_hoehe_setzen(TFilterGrid* grid, int zeilen, int zeilen_hoehe);
