#pragma once
// The list windows with a chart below the grid (lab series, vital-sign lists, peak-flow list):
// grid and chart in "Panel2", the button bar "Panel1" with "Diagramm ein-/ausschalten", the
// chart switch of the master data, the fill under the wait cursor and the end of the window.
// Each window brings its own rows, columns, chart, editor and export.

#include <QMargins>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gui/fenster_schluss.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"
#include "storage/satz/stamm_satz.h"

class QCheckBox;
class QCloseEvent;
class QFrame;
class QPushButton;
class TDiagramm;
struct Diagramm;

// What a window tells the shared frame.
struct DiagrammListenArt {
    QString objekt, titel;  // object name and design caption
    int hilfe = 0;
    Zeilenfamilie familie = Zeilenfamilie::B;
    QStringList knoepfe;  // Button1, Button2 ("Beenden"), Button3 ("Hilfe"), Button4, [Button5]
    QString kasten_text;  // the check box's first text
    int diagramm_hoehe = 0;
    int spalten = 0;  // columns set at once (0: by the fill)
    std::int32_t TStamm_satz::*schalter = nullptr;  // the chart switch of the master data
    QString schalter_fehler;                         // shown when the switch cannot be stored
    void (*zurueck)() = nullptr;                     // hands back to the main window
    bool titel_schluss = true;  // the title-bar close does what "Beenden" does
    bool eigene_farben = false;  // zeilen_farbe paints over the frame's row colours
    // The button bar: fixed height (0: its own), margins, spacing (-1: the style's), button width.
    int leisten_hoehe = 0;
    QMargins leisten_raender{8, 6, 8, 6};
    int leisten_abstand = -1;
    int knopf_breite = 0;
};

class TDiagrammListe : public TFenster {
    Q_OBJECT
public:
    TDiagrammListe(const DiagrammListenArt& art, QWidget* parent = nullptr);

    // The chart switch on the chart and the check box.
    void CheckBox_lesen();
    void CheckBox1Click();

    virtual void FilterGrid1Click();
    virtual void FilterGrid1DblClick();
    virtual void Button1Click() = 0;
    virtual void Button2Click();  // "Beenden"
    virtual void Button4Click() = 0;
    virtual void Button5Click() {}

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
    QPushButton* Button5 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

    // The start of a fill: treffer_anzahl := 0, the grid styled from the colour record and
    // emptied to its caption row under the wait cursor, painting off; "Beenden" shown.
    TFilterGrid* fuellung_beginnen(bool verlauf = true);
    // Rows 1.. from `zeilen` (one empty row at least); treffer_anzahl := their number.
    void zeilen_setzen(const std::vector<QStringList>& zeilen);
    // The end of a fill: the column types, painting on, sorted by the caption `sortier_spalte`
    // (empty: not sorted), the first row picked, the wait cursor gone. With no row `leer_text`
    // is shown and false returned, otherwise the window is shown in front.
    bool fuellung_beenden(const std::vector<SpaltenTyp>& typen, const QString& sortier_spalte, Sortierrichtung richtung,
                          bool leer, const QString& leer_text);

    // Painted over the frame's row colour when the kind asks for its own colours.
    virtual void zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const;

    FensterSchluss schluss_;

private:
    void felder_bauen(const DiagrammListenArt& art);
    void knopfleiste_bauen(const DiagrammListenArt& art);
    void verbindungen();
    std::int32_t& schalter() const;

    TListenRahmen rahmen_;
    std::int32_t TStamm_satz::*schalter_;
    QString schalter_fehler_;
    bool titel_schluss_;
};

// A rated cell: bold in its colour (0x00BBGGRR); in the selected row the table's selection colour.
void bewertete_zelle_malen(ZellMalen& m, const ZellZustand& zu, std::uint32_t farbe);

// Opens a window filled by `fuellen` after the chart switch is read. A window that shows
// nothing is deleted and `zurueck` hands back; a shown one has its first row picked (with
// `waehlen`) and the grid focused. Returns whether it is shown.
template <typename Fenster, typename Fuellen>
bool diagrammliste_oeffnen(Fenster* w, Fuellen fuellen, void (*zurueck)(), bool waehlen = true) {
    w->CheckBox_lesen();
    if (!(w->*fuellen)()) {
        delete w;
        zurueck();
        return false;
    }
    if (waehlen) {
        w->FilterGrid1Click();
        w->FilterGrid1->setFocus();
    }
    return true;
}
