/*
 * Lends an image the appearance of a window to a painter: engine, measures and painting target
 * come from the image, while the device type is a widget's. The image is held by pointer and must
 * stay alive while it is painted on.
 */
#include "fensterbild.h"

QPaintEngine* FensterBild::paintEngine() const { return bild_->paintEngine(); }

int FensterBild::metric(PaintDeviceMetric m) const {
    switch (m) {
        case PdmWidth: return bild_->width();
        case PdmHeight: return bild_->height();
        case PdmWidthMM: return bild_->widthMM();
        case PdmHeightMM: return bild_->heightMM();
        case PdmNumColors: return bild_->colorCount();
        case PdmDepth: return bild_->depth();
        case PdmDpiX: return bild_->logicalDpiX();
        case PdmDpiY: return bild_->logicalDpiY();
        case PdmPhysicalDpiX: return bild_->physicalDpiX();
        case PdmPhysicalDpiY: return bild_->physicalDpiY();
        // Cuts off the fraction, 1.5 becoming 1; the scaled metric below keeps it as a fixed-point
        // number, 1.5 * 65536 = 98304.
        case PdmDevicePixelRatio: return static_cast<int>(bild_->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(bild_->devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(m);
}

QPaintDevice* FensterBild::redirected(QPoint* versatz) const {
    // No shift: the device's origin is the image's origin.
    if (versatz) *versatz = QPoint();
    return bild_;
}
