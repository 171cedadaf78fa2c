/*
 * Passes a chart description on to a drawing object that the chart module creates, after adjusting
 * the text colours in a copy. The constructor settles the mode for good: either `zeichnung_` is
 * set or `hinweis_` is, and the other methods test `zeichnung_` to tell which. The unadjusted
 * description stays in `d_`.
 */
#include "platform/gui/tdiagramm.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/lesbar.h"
#include "platform/gui/modul.h"

namespace {
// A Windows colour value of a text readable on the one behind it.
std::uint32_t lesbar_auf(std::uint32_t schrift, std::uint32_t grund) {
    const QColor c = lesbare_schrift(windows_farbe(schrift), windows_farbe(grund));
    // Red goes into the lowest byte and blue into the third: red 255, green 128, blue 0 gives
    // 0x0080FF.
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}
}  // namespace

Diagramm lesbar_gemacht(const Diagramm& d) {
    Diagramm r = d;
    r.titel_farbe = lesbar_auf(d.titel_farbe, d.panel_farbe);
    r.achsen_titel_farbe = lesbar_auf(d.achsen_titel_farbe, d.panel_farbe);
    r.beschriftung_farbe = lesbar_auf(d.beschriftung_farbe, d.panel_farbe);
    // Without a colour of their own the marks start from the axis titles' given colour, not the
    // adjusted one, because they are checked against the plot and not the panel.
    r.marken_farbe = lesbar_auf(d.marken_farbe.value_or(d.achsen_titel_farbe), d.hintergrund_farbe);
    return r;
}

TDiagramm::TDiagramm(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QString fehler;
    if (DiagrammModul* m = modul<DiagrammModul>(kDiagrammModulDatei, &fehler)) zeichnung_ = m->zeichnung_erzeugen(this);
    if (zeichnung_) {
        l->addWidget(zeichnung_->widget());
        zeichnung_->zeichnen(lesbar_gemacht(d_));
    } else {
        hinweis_ = new QLabel(kDiagrammFehlt.arg(fehler), this);
        hinweis_->setObjectName(QStringLiteral("DiagrammHinweis"));
        hinweis_->setAlignment(Qt::AlignCenter);
        hinweis_->setWordWrap(true);
        l->addWidget(hinweis_);
    }
}

void TDiagramm::zeichnen(const Diagramm& d) {
    d_ = d;
    if (zeichnung_) zeichnung_->zeichnen(lesbar_gemacht(d_));
}

void TDiagramm::malen(QPainter& maler, const QRectF& ziel) {
    if (zeichnung_) {
        zeichnung_->malen(maler, ziel);
        return;
    }
    maler.drawText(ziel, Qt::AlignCenter | Qt::TextWordWrap, hinweis_->text());
}

QRectF TDiagramm::zeichenflaeche() const {
    if (!zeichnung_) return {};
    // The drawing reports its area in its own widget's coordinates, so that widget's position is
    // added.
    return zeichnung_->zeichenflaeche().translated(zeichnung_->widget()->pos());
}

void TDiagramm::achsen_titel_schrift_setzen(const QFont& f) {
    if (zeichnung_) zeichnung_->achsen_titel_schrift_setzen(f);
}
