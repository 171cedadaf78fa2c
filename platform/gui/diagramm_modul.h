#pragma once
// The boundary of the chart module (libsalvorantes_diagramm.so, Qt Charts): it makes drawing
// surfaces that draw a chart description. Only TDiagramm (platform/gui/tdiagramm.h) uses it.

#include <QColor>
#include <QObject>
#include <QRectF>
#include <cstdint>

#include "platform/diagramm.h"

class QFont;
class QPainter;
class QWidget;

inline const QString kDiagrammModulDatei = QStringLiteral("libsalvorantes_diagramm.so");
// What a chart shows in its place when the module cannot be loaded (%1: the reason).
inline const QString kDiagrammFehlt = QStringLiteral("Diagramme können nicht angezeigt werden.\n%1");

// A drawing surface: its widget shows the chart last drawn.
class DiagrammZeichnung {
public:
    virtual ~DiagrammZeichnung() = default;
    virtual QWidget* widget() = 0;
    // Replaces everything shown.
    virtual void zeichnen(const Diagramm& d) = 0;
    // Draws the chart into `ziel` of a painter (printer, PDF, picture), scaled to fill it.
    virtual void malen(QPainter& maler, const QRectF& ziel) = 0;
    // The plot area, in the widget's coordinates.
    virtual QRectF zeichenflaeche() const = 0;
    // Every axis title in this font.
    virtual void achsen_titel_schrift_setzen(const QFont& f) = 0;
};

class DiagrammModul {
public:
    virtual ~DiagrammModul() = default;
    // A new surface as a child of `eltern` (which owns its widget).
    virtual DiagrammZeichnung* zeichnung_erzeugen(QWidget* eltern) = 0;
};

#define SALVORANTES_DIAGRAMM_MODUL_IID "de.salvorantes.DiagrammModul/1"
Q_DECLARE_INTERFACE(DiagrammModul, SALVORANTES_DIAGRAMM_MODUL_IID)

// A Windows colour value 0x00BBGGRR as a QColor.
inline QColor windows_farbe(std::uint32_t w) {
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}
