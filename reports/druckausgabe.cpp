#include "reports/druckausgabe.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "storage/datei_ersetzen.h"

#include "reports/berichte_texte.h"
#include "reports/seitenrahmen.h"

QPrinter& programm_drucker() {
    static QPrinter drucker(QPrinter::HighResolution);
    return drucker;
}

bool drucker_vorhanden() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool seiten_drucken(const Seitenliste& liste, QString* fehler) {
    QPrinter& d = programm_drucker();
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull() && d.printerName().isEmpty()) d.setPrinterName(standard.printerName());
    d.setOutputFormat(QPrinter::NativeFormat);
    d.setDocName(kDruckauftragTitel);
    d.setPageOrientation(liste.ausrichtung());
    return seiten_ausgeben(d, liste, fehler);
}

bool pdf_schreiben(const QString& pfad, const Seitenliste& liste, QString* fehler, const QString& titel) {
    ErsatzDatei datei(pfad);
    if (!datei.oeffnen()) {
        if (fehler) *fehler = datei.fehler();
        return false;
    }
    bool ok = true;
    {
        QPdfWriter pdf(&datei.geraet());
        pdf.setCreator(QStringLiteral("Salvorantes"));
        if (!titel.isEmpty()) pdf.setTitle(titel);
        pdf.setPageLayout(QPageLayout(programm_drucker().pageLayout().pageSize(), liste.ausrichtung(), QMarginsF()));
        ok = seiten_ausgeben(pdf, liste, fehler);
    }
    // Every write, the flush and the sync are checked before the file is replaced.
    if (!ok) return false;  // the temporary file goes with `datei`
    if (!datei.uebernehmen()) {
        if (fehler) *fehler = datei.fehler();
        return false;
    }
    return true;
}
