#pragma once
// The peak-flow list "PEF-Werte bearbeiten/ansehen" (Tform33): the records of one series newest
// first, each row's values rated against that record's own references, the two values of every
// record in the chart below, the period search, the "#" export, the picture of the window and the
// editor. Each opening creates a new window; it is shown without waiting.

#include <QHash>
#include <utility>

#include "appearance/diagramm_liste.h"
#include "vitals/pef.h"

class Tform33 : public TDiagrammListe {
    Q_OBJECT
public:
    explicit Tform33(QWidget* parent = nullptr);

    // Every record of the series; shows the window when there is one, else the empty message.
    bool daten_ansehen();
    // Only the records of the period dialog's period.
    bool Pef_werte_suchen();

    void Button1Click() override;  // "Bearbeiten >>"
    void Button4Click() override;  // "Export nach *.csv"
    void Button5Click() override;  // "Screenshot"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const override;

private:
    bool fuellen(bool suche);
    QHash<int, std::pair<int, int>> referenzen_;  // record number → references before, after
};

// A new list with its caption and colours.
Tform33* pef_liste_neu();
// The list of the series messreihe_name: false when nothing was shown (the main window has come back).
bool pef_liste_zeigen();
// The period search of the period dispatch (code 16).
void pef_liste_zeitraum_zeigen();
