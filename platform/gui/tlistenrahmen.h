#pragma once
// The frame of the list windows: the operations every table window performs on its list grid
// the same way — column features, type letters and data alignment, the grid look from the
// grid style, the row-colour rule of one of four families, the record pick and the "#" text
// export. A window keeps one frame per grid; its own departures it writes around these calls.
//
// Families of the row-colour rule:
//   A  selected-row font, due dates in column 1, alternate rows
//   B  selected-row font, alternate rows
//   C  B plus the selection colour of the style at every call
//   D  selected-row font and the selection colour; no alternate rows

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/gui/tfiltergrid.h"

class QWidget;

enum class Zeilenfamilie { A, B, C, D };

// Colours of family A's due dates (colour record 20, 24 and 28) and today as a day number.
struct FaelligFarben {
    QColor ausgewaehlt_hintergrund;  // a selected due cell
    QColor schrift;                  // font colour of a due cell
    QColor faellig_hintergrund;      // an expired date
    double heute = 0.0;
    // A date cell that holds no date is due (false) or left uncoloured (true).
    bool nur_gueltige = false;
};

inline const QString kExportiert = QStringLiteral(" Die Daten wurden exportiert.  ");
inline const QString kExportFilter = QStringLiteral("CSV-Dateien (*.csv)|*.CSV");
// Message after a failed export write: names the file, says that nothing was exported.
QString export_fehler_meldung(const QString& pfad);

// Caption and data look of one column of a grid.
struct SpaltenAussehen {
    QFont kopf_font, daten_font;
    QColor kopf_schrift, kopf_farbe;    // caption font colour and background
    QColor daten_schrift, daten_farbe;  // data font colour and background
    int kopf_ausrichtung = kMitte;
};
// Sets the look of column `spalte` (creates its features when it has none). The windows'
// NewColFeatures, with their own orders of the same values, hand on to this.
void spalte_aussehen_setzen(TFilterGrid* grid, int spalte, const SpaltenAussehen& a);

class TListenRahmen {
public:
    TListenRahmen(TFilterGrid* grid, Zeilenfamilie familie);

    TFilterGrid* grid() const { return grid_; }
    Zeilenfamilie familie() const { return familie_; }
    void faellig_setzen(const FaelligFarben& f) { faellig_ = f; }

    // Caption and data look of one column (creates its features when it has none): caption
    // font size, data font size, caption font colour, caption background, data font colour,
    // data background, caption alignment, caption font name, data font name.
    void NewColFeatures(int spalte, int ftsize, int fdsize, const QColor& tscl, const QColor& tcol, const QColor& dscl,
                        const QColor& dcol, int tausr, const QString& ftname, const QString& fdname);
    // Data alignment and type letter of one column. The type letter gives the sort key:
    // "I", "C" (and "F") the number in the text, "D" (and "T", "d") date and time, any other
    // the text in German order regardless of case; rows of equal keys keep their order.
    void NewColFeatures1(int spalte, int dausr, QChar typ);
    // The grid look from the style: caption and data colours, gradient flags and end colour.
    void draw_style(const GridStil& stil);

    // The standard features of every column from the style: captions centred in the caption
    // font and colours, data cells in the data font and colours; with `nr_kopffarben` the data
    // cells of column 0 in the caption font and colours.
    void spalten_standard(bool nr_kopffarben);

    // End of a fill: sorts by `sortier_spalte` (a caption; empty: no sort) in `richtung`,
    // applies the column features, removes empty rows and fits the widths once.
    void fuellung_abschliessen(const QString& sortier_spalte, Sortierrichtung richtung, bool leere_loeschen = true);

    // The row-colour rule of the family (installed on the grid by the constructor).
    void FilterGrid1RowColorProc(TFilterGrid& grid, ZellMalen& zelle, int spalte, int zeile,
                                 const ZellZustand& zustand) const;

    // The record number of the current row: its first cell trimmed, as an integer; 0 when
    // there is no row or the cell holds no number.
    int FilterGrid1Click() const;

    // "Export nach *.csv": the save dialog; nothing when it is cancelled or the name is not
    // greater than " "; ".csv" appended unless the name contains it; columns von..bis of every
    // row from the caption row on. Reports " Die Daten wurden exportiert.  " only after a
    // complete write, the failure otherwise. True when a file was written.
    bool exportieren(QWidget* eltern, const QString& ordner, int von_spalte, int bis_spalte = -1) const;

private:
    TFilterGrid* grid_;
    Zeilenfamilie familie_;
    FaelligFarben faellig_;
};
