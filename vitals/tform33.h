#pragma once
// The peak-flow list "Tform33": the records of one series newest first, each row's values
// rated against that record's own references, the two values of every record in the chart
// below, the period search, the "#" export, the picture of the window and the editor.
// Each opening creates a new window; it is shown without waiting.

#include <QHash>
#include <utility>

#include "pef.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QCheckBox;
class QFrame;
class QPushButton;
class TDiagramm;

class Tform33 : public TFenster {
    Q_OBJECT
public:
    explicit Tform33(QWidget* parent = nullptr);

    // The chart switch (master data 1288) on the chart and the check box.
    void CheckBox_lesen();
    // Every record of the series; shows the window when there is one, else the empty message.
    bool daten_ansehen();
    // Only the records of the period dialog's period.
    bool Pef_werte_suchen();

    void FilterGrid1Click();
    void Button1Click();  // "Bearbeiten >>"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"
    void Button5Click();  // "Screenshot"
    void CheckBox1Click();

    const Diagramm& diagramm() const;

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TDiagramm* Chart1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;

private:
    bool fuellen(bool suche);
    void zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const;
    TListenRahmen rahmen_;
    QHash<int, std::pair<int, int>> referenzen_;  // record number → references before, after
    bool beendet_ = false;
};

// A new list with its caption and colours.
Tform33* pef_liste_neu();
// The list of the series messreihe_name: false when nothing was shown (the main window has come back).
bool pef_liste_zeigen();
// The period search of the period dispatch (code 16).
void pef_liste_zeitraum_zeigen();
