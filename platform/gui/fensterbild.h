#pragma once
// Pictures drawn ahead for a window, also on a worker thread: a painter on a FensterBild draws
// into its image exactly as the window's own paint draws into the window. A painter on a plain
// QImage does not: Qt draws text on images with grey antialiasing always, in a window with the
// system's, which may be sub-pixel (LCD) antialiasing.
//
// The image is made in the window's format (opaque, the format of its backing store) and at
// its device pixel ratio; what is drawn must paint every pixel of it opaquely, as the part of
// the window does that takes it over. The painter starts with the application's font, pen and
// brush, not a widget's: set what the window's paint sets. The image outlives the device.

#include <QImage>
#include <QPaintDevice>

class FensterBild : public QPaintDevice {
public:
    explicit FensterBild(QImage* bild) : bild_(bild) {}

    // A window's type: Qt chooses the glyph format by it.
    int devType() const override { return QInternal::Widget; }
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;
    // Painting goes to the image, as a window's painting goes to its backing store.
    QPaintDevice* redirected(QPoint* versatz) const override;

private:
    QImage* bild_;
};
