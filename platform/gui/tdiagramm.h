#pragma once
// Chart layer: draws a chart description (platform/diagramm.h) with Qt Charts. The window
// keeps the description; zeichnen() replaces everything shown.

#include <QChartView>

#include "platform/diagramm.h"

class TDiagramm : public QChartView {
    Q_OBJECT
public:
    explicit TDiagramm(QWidget* parent = nullptr);

    void zeichnen(const Diagramm& d);
    const Diagramm& beschreibung() const { return d_; }
    // Draws the chart into `ziel` of a painter (printer, PDF, picture), scaled to fill it.
    void malen(QPainter& maler, const QRectF& ziel);

private:
    // A series of many points is drawn as one picture in the plot area.
    void viele_malen(class QChart* c, const QRectF& flaeche);
    // The depth copy of a bar series, painted behind the plot.
    void tiefe_malen(class QChart* c, const QRectF& flaeche);
    Diagramm d_;
    DiagrammReihe viele_;
    bool viele_da_ = false, viele_waagerecht_ = false;
    double viele_min_ = 0.0, viele_max_ = 1.0;
    DiagrammReihe tiefe_;
    bool tiefe_da_ = false, tiefe_waagerecht_ = false;
    double tiefe_min_ = 0.0, tiefe_max_ = 1.0;
};

// A Windows colour value 0x00BBGGRR as a QColor.
QColor windows_farbe(std::uint32_t wert);
