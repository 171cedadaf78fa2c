#pragma once
// The boundary of the print module (libsalvorantes_druck.so, Qt PrintSupport): the
// program's printer, the printer dialog and page previews. Used by the print seams only
// (platform/gui/dialoge.h, platform/gui/tseitenvorschau.h, reports/druckausgabe.h).

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <functional>

#include "platform/gui/modul.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

inline const QString kDruckModulDatei = QStringLiteral("libsalvorantes_druck.so");
inline const QString kDruckModulFehlt = QStringLiteral("Drucken und die Seitenvorschau sind nicht möglich.\n%1");

// The least margin of a printed or exported page on every side: a report's page is mapped into
// the area inside it (or inside the printer's own wider margins), so that no printer cuts a
// letter and the preview, the printer and a PDF file put every text at the same place.
inline constexpr double kMindestRandMm = 5.0;
inline QPageLayout mit_mindestrand(QPageLayout l) {
    const QMarginsF r = l.margins(QPageLayout::Millimeter);
    l.setUnits(QPageLayout::Millimeter);
    l.setMargins(QMarginsF(std::max(r.left(), kMindestRandMm), std::max(r.top(), kMindestRandMm),
                           std::max(r.right(), kMindestRandMm), std::max(r.bottom(), kMindestRandMm)));
    return l;
}

// How a preview lays out its pages (named as in Qt's own preview).
enum class VorschauAnsicht { SinglePageView, FacingPagesView, AllPagesView };

// A page preview: its widget shows the pages a routine draws on the preview's own device.
class Seitenvorschau {
public:
    virtual ~Seitenvorschau() = default;
    virtual QWidget* widget() = 0;
    virtual void zeichnen_setzen(std::function<void(QPainter&, QPagedPaintDevice&)> f) = 0;
    virtual void ausrichtung_setzen(QPageLayout::Orientation o) = 0;
    virtual QPageLayout::Orientation ausrichtung() const = 0;
    virtual void aktualisieren() = 0;  // draws the pages again
    virtual void ansicht_setzen(VorschauAnsicht a) = 0;
    virtual VorschauAnsicht ansicht() const = 0;
    virtual void breite_einpassen() = 0;
    virtual void ganz_einpassen() = 0;
    virtual void zoom_setzen(double faktor) = 0;
    virtual double zoom() const = 0;
    virtual void vergroessern() = 0;
    virtual void verkleinern() = 0;
    virtual int seiten() const = 0;
    // Size, orientation and margins of the preview's pages: a page is drawn into its paint rect.
    virtual QPageLayout seitenlayout() const = 0;
};

class DruckModul {
public:
    virtual ~DruckModul() = default;
    // A new preview as a child of `eltern`, in the page size of the program's printer.
    virtual Seitenvorschau* vorschau_erzeugen(QWidget* eltern) = 0;
    // The program's printer (the system default printer), as itself and as a page device.
    virtual QPrinter* drucker() = 0;
    virtual QPagedPaintDevice* drucker_geraet() = 0;
    virtual bool drucker_vorhanden() = 0;
    // Prepares the program's printer for a job: the default printer when none is chosen,
    // the printer's own format, the job name, the orientation of the pages and margins of at
    // least kMindestRandMm.
    virtual void drucker_vorbereiten(QPageLayout::Orientation o, const QString& auftrag) = 0;
    // The printer set-up dialog on `drucker`; false when cancelled.
    virtual bool drucker_dialog(QPrinter* drucker, QWidget* eltern) = 0;
};

#define SALVORANTES_DRUCK_MODUL_IID "de.salvorantes.DruckModul/2"
Q_DECLARE_INTERFACE(DruckModul, SALVORANTES_DRUCK_MODUL_IID)

// The print module, loaded at its first use; nullptr with the reason in `fehler`.
inline DruckModul* druck_modul(QString* fehler = nullptr) { return modul<DruckModul>(kDruckModulDatei, fehler); }
