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
    Diagramm d_;
};

// A Windows colour value 0x00BBGGRR as a QColor.
QColor windows_farbe(std::uint32_t wert);
