#pragma once
// Parts the health-book table and the stay table share: the column look from the colour
// record, the height of the lower grids, the record number of the chosen row and the way
// to the record editor.

#include <QString>
#include <functional>

class QColor;
class QDialog;
class TFilterGrid;

// The column look of a table (NewColFeatures with the windows' values): captions centred in
// the list caption font and colours; data in the list font and colours, column 0 in the
// caption's. Applies the features.
void buch_spalten_aussehen(TFilterGrid* grid);
// The look of one column from the values in the order the visit tables name them.
void buch_spalte_aussehen(TFilterGrid* grid, int spalte, const QString& kopf_name, int kopf_groesse,
                          const QString& daten_name, int daten_groesse, const QColor& kopf_schrift,
                          const QColor& kopf_farbe, const QColor& daten_schrift, const QColor& daten_farbe,
                          int kopf_ausrichtung);

// Height that shows every row of a grid and its horizontal scroll bar.
void ganz_hoch(TFilterGrid* grid, int zeilen, int hoehe);

// The first cell of the current row (row 1 when none is current), blanks trimmed.
QString gewaehlte_kennung(const TFilterGrid* grid);

// "Bearbeiten >>" of a table: the editor opens on datensatz_nr (the first row's record when
// none is chosen) after the table closes; `vorher` runs once the main window has stepped back.
// Nothing when no editor is installed.
void zum_editor(QDialog* tabelle, const TFilterGrid* grid, const std::function<void()>& editor,
                const std::function<void()>& vorher = {});
