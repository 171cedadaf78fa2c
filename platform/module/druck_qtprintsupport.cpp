// The print module: the program's printer, the printer dialog and the page previews with Qt
// PrintSupport (loaded at the first print, preview or printer question).

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/gui/druck_modul.h"

namespace {

// Built on the first call and the same object from then on, so a layout set here by
// drucker_vorbereiten is what a later preview copies.
QPrinter& programm_drucker() {
    static QPrinter drucker(QPrinter::HighResolution);
    return drucker;
}

// Owns the preview's printer object; a child of the preview widget, so the printer outlives it.
class Vorschau : public QObject, public Seitenvorschau {
public:
    // The printer must exist and have its layout before the preview widget takes its address,
    // since the widget does not own it. setParent(w_) then ties this object to the widget: delete
    // the widget, not this object, or the widget keeps a pointer to a destroyed printer.
    explicit Vorschau(QWidget* eltern) : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
        seiten_wie_drucker(programm_drucker().pageLayout().orientation());
        w_ = new QPrintPreviewWidget(drucker_.get(), eltern);
        setParent(w_);
        // Runs whenever the preview rebuilds its pages. Until zeichnen_setzen has stored a
        // function nothing is painted. The painter lives only in this call, so painting has ended
        // before the widget shows the pages.
        QObject::connect(w_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* d) {
            if (!zeichnen_) return;
            QPainter p(d);
            zeichnen_(p, *d);
        });
    }

    QWidget* widget() override { return w_; }
    // Only stores the function; pages already built stay as they are until aktualisieren() asks
    // for a rebuild.
    void zeichnen_setzen(std::function<void(QPainter&, QPagedPaintDevice&)> f) override { zeichnen_ = std::move(f); }
    // The page size and margins follow the program's printer, also after another printer was chosen.
    void ausrichtung_setzen(QPageLayout::Orientation o) override { seiten_wie_drucker(o); }
    QPageLayout::Orientation ausrichtung() const override { return w_->orientation(); }
    void aktualisieren() override { w_->updatePreview(); }
    void ansicht_setzen(VorschauAnsicht a) override {
        w_->setViewMode(a == VorschauAnsicht::AllPagesView      ? QPrintPreviewWidget::AllPagesView
                        : a == VorschauAnsicht::FacingPagesView ? QPrintPreviewWidget::FacingPagesView
                                                                : QPrintPreviewWidget::SinglePageView);
    }
    // The reverse of ansicht_setzen, with the same fallback to the single page for a mode not
    // named.
    VorschauAnsicht ansicht() const override {
        switch (w_->viewMode()) {
        case QPrintPreviewWidget::AllPagesView: return VorschauAnsicht::AllPagesView;
        case QPrintPreviewWidget::FacingPagesView: return VorschauAnsicht::FacingPagesView;
        default: return VorschauAnsicht::SinglePageView;
        }
    }
    void breite_einpassen() override { w_->fitToWidth(); }
    void ganz_einpassen() override { w_->fitInView(); }
    void zoom_setzen(double faktor) override { w_->setZoomFactor(faktor); }
    double zoom() const override { return w_->zoomFactor(); }
    void vergroessern() override { w_->zoomIn(); }
    void verkleinern() override { w_->zoomOut(); }
    int seiten() const override { return w_->pageCount(); }
    QPageLayout seitenlayout() const override { return drucker_->pageLayout(); }

private:
    // The pages of the program's printer (size and margins, at least kMindestRandMm) in `o`.
    void seiten_wie_drucker(QPageLayout::Orientation o) {
        // Works on a copy, so turning a preview does not turn the program's printer.
        QPageLayout l = programm_drucker().pageLayout();
        l.setOrientation(o);
        drucker_->setPageLayout(mit_mindestrand(l));
    }

    std::unique_ptr<QPrinter> drucker_;
    QPrintPreviewWidget* w_ = nullptr;
    std::function<void(QPainter&, QPagedPaintDevice&)> zeichnen_;
};

class QtDruckModul : public QObject, public DruckModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SALVORANTES_DRUCK_MODUL_IID)
    Q_INTERFACES(DruckModul)
public:
    Seitenvorschau* vorschau_erzeugen(QWidget* eltern) override { return new Vorschau(eltern); }
    QPrinter* drucker() override { return &programm_drucker(); }
    QPagedPaintDevice* drucker_geraet() override { return &programm_drucker(); }
    // Asks the system's printer list and leaves programm_drucker() unbuilt.
    bool drucker_vorhanden() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    void drucker_vorbereiten(QPageLayout::Orientation o, const QString& auftrag) override {
        QPrinter& d = programm_drucker();
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        // The default printer is taken only while none is set, so a printer chosen earlier is
        // kept.
        if (!standard.isNull() && d.printerName().isEmpty()) d.setPrinterName(standard.printerName());
        d.setOutputFormat(QPrinter::NativeFormat);
        d.setDocName(auftrag);
        d.setPageOrientation(o);
        // Comes after the orientation is set, because the margins are worked out from the page as
        // it will be printed. Reading and setting both use millimetres, so the numbers carry over
        // unchanged.
        d.setPageMargins(mit_mindestrand(d.pageLayout()).margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    }
    bool drucker_dialog(QPrinter* drucker, QWidget* eltern) override {
        if (!drucker) return false;
        QPrintDialog dialog(drucker, eltern);
        // Blocks until the dialog closes; false covers both a cancelled dialog and the null
        // printer above.
        return dialog.exec() == QDialog::Accepted;
    }
};

}  // namespace

#include "druck_qtprintsupport.moc"
