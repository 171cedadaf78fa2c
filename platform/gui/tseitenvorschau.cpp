/*
 * Hands the preview calls on to the object made by the print module, or answers them itself when
 * there is none. The constructor decides this once by setting v_, and the methods test it at each
 * call. Orientation and view mode are also kept here, so their getters return what was set even
 * without a preview.
 */
#include "platform/gui/tseitenvorschau.h"

#include <QLabel>
#include <QVBoxLayout>

TSeitenvorschau::TSeitenvorschau(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QString fehler;
    // The label below appears in two cases: no module was obtained, or the module returned no
    // preview.
    if (DruckModul* m = druck_modul(&fehler)) v_ = m->vorschau_erzeugen(this);
    if (v_) {
        l->addWidget(v_->widget());
        return;
    }
    auto* hinweis = new QLabel(kDruckModulFehlt.arg(fehler), this);
    hinweis->setObjectName(QStringLiteral("VorschauHinweis"));
    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setWordWrap(true);
    l->addWidget(hinweis);
}

// Without a preview the routine is dropped and never runs.
void TSeitenvorschau::zeichnen_setzen(std::function<void(QPainter&, QPagedPaintDevice&)> f) {
    if (v_) v_->zeichnen_setzen(std::move(f));
}

void TSeitenvorschau::setPageOrientation(QPageLayout::Orientation o) {
    ausrichtung_ = o;
    if (v_) v_->ausrichtung_setzen(o);
}

QPageLayout::Orientation TSeitenvorschau::orientation() const { return v_ ? v_->ausrichtung() : ausrichtung_; }

void TSeitenvorschau::updatePreview() {
    if (v_) v_->aktualisieren();
}

void TSeitenvorschau::setViewMode(ViewMode m) {
    modus_ = m;
    if (v_) v_->ansicht_setzen(m);
}

TSeitenvorschau::ViewMode TSeitenvorschau::viewMode() const {
    return v_ ? v_->ansicht() : modus_;
}

void TSeitenvorschau::fitToWidth() {
    if (v_) v_->breite_einpassen();
}

void TSeitenvorschau::fitInView() {
    if (v_) v_->ganz_einpassen();
}

void TSeitenvorschau::setZoomFactor(double faktor) {
    if (v_) v_->zoom_setzen(faktor);
}

// A factor set without a preview is not remembered; the answer stays 1.0.
double TSeitenvorschau::zoomFactor() const { return v_ ? v_->zoom() : 1.0; }

void TSeitenvorschau::zoomIn() {
    if (v_) v_->vergroessern();
}

void TSeitenvorschau::zoomOut() {
    if (v_) v_->verkleinern();
}

int TSeitenvorschau::pageCount() const { return v_ ? v_->seiten() : 0; }

// The substitute layout follows ausrichtung_, so a caller can still lay out landscape pages
// without the module.
QPageLayout TSeitenvorschau::seitenlayout() const {
    return v_ ? v_->seitenlayout() : mit_mindestrand(QPageLayout(QPageSize(QPageSize::A4), ausrichtung_, QMarginsF()));
}
