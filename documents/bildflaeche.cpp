/*
 * Paints one picture from two images, the original and a scaled copy that a new picture discards
 * and the next stretched paint rebuilds.
 */
#include "documents/bildflaeche.h"

#include <QPainter>

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMinimumSize(60, 60);
}

void Bildflaeche::bild_setzen(const QImage& bild) {
    bild_ = bild;
    // paintEvent compares sizes only, so without this a new picture of equal proportions would
    // still show the old copy.
    anzeige_ = QImage();
    update();
}

void Bildflaeche::gestreckt_setzen(bool an) {
    gestreckt_ = an;
    update();
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) return;
    QPainter p(this);
    if (!gestreckt_) {
        p.drawImage(QPoint(0, 0), bild_);
        return;
    }
    const QSize ziel = bild_.size().scaled(size(), Qt::KeepAspectRatio);
    // An extreme shape can scale to nothing: 1000x1 in a 60x60 box gives 60x0.
    if (ziel.isEmpty()) return;
    // A large scan is scaled once per size, not at every repaint.
    if (anzeige_.size() != ziel) anzeige_ = bild_.scaled(ziel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPoint((width() - ziel.width()) / 2, (height() - ziel.height()) / 2), anzeige_);
}
