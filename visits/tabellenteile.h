#pragma once
// Parts the health-book table and the stay table share: the window with its remark box,
// button bar and lab-value and medication grids, the column look from the colour record,
// the height of the lower grids, the record number of the chosen row and the way to the
// record editor.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/gui/tfenster.h"

class QColor;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QWidget;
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

// Rows 1.. of a detail grid from column 1 on.
void zeilen_eintragen(TFilterGrid* grid, const QList<QStringList>& zeilen);

// The window of a table: the records above, under them the linked lab values (FilterGrid2)
// and medications (FilterGrid3) and the remark, the button bar at the bottom. It covers the
// desktop's work area and has no key handling of its own, but for Enter on the records, which
// opens the current row as a double click does.
class TTabellenfenster : public TFenster {
    Q_OBJECT
public:
    static constexpr int kDetailSpalten = 51;
    static constexpr int kLaborZeilen = 4, kMediZeilen = 12;

    TFilterGrid* FilterGrid1;  // the records
    TFilterGrid* FilterGrid2;  // lab values
    TFilterGrid* FilterGrid3;  // medications
    QGroupBox* GroupBox1;      // "Bemerkung"
    QPlainTextEdit* Memo1;
    QWidget* Panel1;
    QPushButton* Button1;  // "Bearbeiten >>"
    QPushButton* Button2;  // "Beenden"
    QPushButton* Button3;  // "Hilfe"
    QPushButton* Button4;  // "Export nach *.csv"

public slots:
    virtual void FilterGrid1Click() = 0;
    // Loads the record of the row and opens it in the record editor.
    void FilterGrid1DblClick();
    virtual void Button1Click() = 0;
    virtual void Button2Click() = 0;
    virtual void Button3Click() = 0;
    virtual void Button4Click() = 0;

    // Every close (buttons, title bar, Escape): the main window shows its data again unless an
    // editor opened the table.
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

    TTabellenfenster(QWidget* parent, const char* name, const QString& titel);

    // Loads record datensatz_nr into the lower grids and the remark.
    virtual void datei_einlesen() = 0;

    TFilterGrid* grid_anlegen(const char* name, bool sortierbar);
    // "GroupBox1" "Bemerkung" with "Memo1" (scroll bar always shown).
    void bemerkung_bauen();
    // "Panel1" with Button1 .. Button4 of least size breite × hoehe (0: any height) between
    // two stretches, `abstand` apart (-1: the style's); the row is returned for more buttons.
    QHBoxLayout* knopfleiste_bauen(int breite, int hoehe, int abstand);
    // The grids' clicks and the buttons 1 .. 4 to their slots.
    void verbindungen();
    // Titles of the lab-value and medication grids, emptied; `medi_titel` heads medication row 1.
    void labor_medi_titel(const QString& medi_titel);
    // The remark in the list colours, and in the list font.
    void bemerkung_faerben();
    void bemerkung_schrift();
    // After a fill with hits: the window shown in front.
    void vorn_zeigen();
};
