#include "platform/gui/tdiagramm.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/modul.h"

TDiagramm::TDiagramm(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QString fehler;
    if (DiagrammModul* m = modul<DiagrammModul>(kDiagrammModulDatei, &fehler)) zeichnung_ = m->zeichnung_erzeugen(this);
    if (zeichnung_) {
        l->addWidget(zeichnung_->widget());
        zeichnung_->zeichnen(d_);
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
    if (zeichnung_) zeichnung_->zeichnen(d_);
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
    return zeichnung_->zeichenflaeche().translated(zeichnung_->widget()->pos());
}

void TDiagramm::achsen_titel_schrift_setzen(const QFont& f) {
    if (zeichnung_) zeichnung_->achsen_titel_schrift_setzen(f);
}
