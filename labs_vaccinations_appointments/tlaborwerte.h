#pragma once
// Lab value series "Laborwerte ansehen": every entry of one label (gewaehlte_bezeichnung) as
// a table, newest first, or those of the records dated in the chosen period, with a chart
// of the values below. A check box switches the chart on and off for all later openings (the
// master data's chart switch). Each opening creates a new window; "Beenden" releases it.

#include <vector>

#include "platform/diagramm.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"
#include "storage/labor.h"

class QCheckBox;
class QFrame;
class QPushButton;
class TDiagramm;

class TLaborwerte : public TFenster {
    Q_OBJECT
public:
    explicit TLaborwerte(QWidget* parent = nullptr);

    // Lays out the chart from the chart switch.
    void CheckBox_lesen();
    // Fill with every entry of the chosen label; shows the window when a row was found,
    // otherwise the message. Returns whether it is shown.
    bool daten_ansehen();
    // The same for the records dated in the period of the period dialog; treffer_anzahl :=
    // the rows found.
    bool daten_suchen();

    void FilterGrid1Click();
    void FilterGrid1DblClick();
    void Button1Click();  // "Bearbeiten"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"
    void CheckBox1Click();

    const Diagramm& diagramm() const;
    TListenRahmen& rahmen() { return rahmen_; }

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TDiagramm* Chart1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

private:
    bool fuellen(const std::vector<LaborTreffer>& treffer, bool zeitraum);
    TListenRahmen rahmen_;
};

// The picker's preparation of a new series window (colours, grid font, caption); the window
// deletes itself when it closes.
TLaborwerte* laborwerte_neu();
// The period dispatch's lab search (code 3): a new window, filled by daten_suchen.
void laborwerte_zeitraum_zeigen();
