#pragma once
// Page preview of the print windows: shows the pages a routine draws, in the page size of the
// program's printer. The preview itself comes from the print module, loaded with the first
// preview; without it the preview's place says why. The calls are named as those of Qt's own
// preview, which the module puts here.

#include <QPageLayout>
#include <QWidget>
#include <functional>

#include "platform/gui/druck_modul.h"

class QPagedPaintDevice;
class QPainter;

class TSeitenvorschau : public QWidget {
    Q_OBJECT
public:
    using ViewMode = VorschauAnsicht;
    using enum VorschauAnsicht;

    explicit TSeitenvorschau(QWidget* parent = nullptr);

    // The routine that draws the pages (on the preview's device, with a painter on it).
    void zeichnen_setzen(std::function<void(QPainter&, QPagedPaintDevice&)> f);
    void setPageOrientation(QPageLayout::Orientation o);
    QPageLayout::Orientation orientation() const;
    void updatePreview();
    void setViewMode(ViewMode m);
    ViewMode viewMode() const;
    void fitToWidth();
    void fitInView();
    void setZoomFactor(double faktor);
    double zoomFactor() const;
    void zoomIn();
    void zoomOut();
    int pageCount() const;
    // Size, orientation and margins of the pages shown (A4 without the print module).
    QPageLayout seitenlayout() const;
    // False when the print module is missing (the preview's place then shows the reason).
    bool bereit() const { return v_ != nullptr; }

private:
    Seitenvorschau* v_ = nullptr;  // its widget is a child of this one
    ViewMode modus_ = ViewMode::SinglePageView;
    QPageLayout::Orientation ausrichtung_ = QPageLayout::Portrait;
};
