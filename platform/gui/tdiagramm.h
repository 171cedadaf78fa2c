#pragma once
// Chart layer: draws a chart description (platform/diagramm.h). The window keeps the
// description; zeichnen() replaces everything shown. The drawing itself is done by the chart
// module, loaded with the first chart; without it the chart's place says why.

#include <QWidget>

#include "platform/diagramm.h"
#include "platform/gui/diagramm_modul.h"

class QLabel;

// The description with its texts' colours made readable on what lies behind them (title, axis
// titles and labels on the chart's panel, the value marks on the plot), by the rule of the
// windows' texts (lesbare_schrift); colours that stand out enough stay as they are.
Diagramm lesbar_gemacht(const Diagramm& d);

class TDiagramm : public QWidget {
    Q_OBJECT
public:
    explicit TDiagramm(QWidget* parent = nullptr);

    // Draws `d` with readable texts (lesbar_gemacht); the description stays as given.
    void zeichnen(const Diagramm& d);
    const Diagramm& beschreibung() const { return d_; }
    // Draws the chart into `ziel` of a painter (printer, PDF, picture), scaled to fill it.
    void malen(QPainter& maler, const QRectF& ziel);
    // The plot area, in this widget's coordinates (empty without the module).
    QRectF zeichenflaeche() const;
    // Every axis title of the chart shown in this font (until the next zeichnen()).
    void achsen_titel_schrift_setzen(const QFont& f);
    // False when the chart module is missing (the chart's place then shows the reason).
    bool bereit() const { return zeichnung_ != nullptr; }

private:
    Diagramm d_;
    DiagrammZeichnung* zeichnung_ = nullptr;  // its widget is a child of this one
    QLabel* hinweis_ = nullptr;
};
