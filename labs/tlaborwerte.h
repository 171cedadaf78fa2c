#pragma once
// Lab value series "Laborwerte ansehen": every entry of one label (gewaehlte_bezeichnung) as
// a table, newest first, or those of the records dated in the chosen period, with a chart
// of the values below. A check box switches the chart on and off for all later openings (the
// master data's chart switch). Each opening creates a new window; "Beenden" releases it.

#include <vector>

#include "appearance/diagramm_liste.h"
#include "storage/labor.h"

class TLaborwerte : public TDiagrammListe {
    Q_OBJECT
public:
    explicit TLaborwerte(QWidget* parent = nullptr);

    // Fill with every entry of the chosen label; shows the window when a row was found,
    // otherwise the message. Returns whether it is shown.
    bool daten_ansehen();
    // The same for the records dated in the period of the period dialog; treffer_anzahl :=
    // the rows found.
    bool daten_suchen();

    void FilterGrid1Click() override;
    void Button1Click() override;  // "Bearbeiten"
    void Button4Click() override;  // "Export nach *.csv"

private:
    bool fuellen(const std::vector<LaborTreffer>& treffer, bool zeitraum);
};

// The picker's preparation of a new series window (colours, grid font, caption); the window
// deletes itself when it closes.
TLaborwerte* laborwerte_neu();
// The period dispatch's lab search (code 3): a new window, filled by daten_suchen.
void laborwerte_zeitraum_zeigen();
