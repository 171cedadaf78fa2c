#include "reports/druckausgabe.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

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
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    bool ok = true;
    {
        QPdfWriter pdf(&datei);
        pdf.setCreator(QStringLiteral("Salvorantes"));
        if (!titel.isEmpty()) pdf.setTitle(titel);
        pdf.setPageLayout(QPageLayout(programm_drucker().pageLayout().pageSize(), liste.ausrichtung(), QMarginsF()));
        ok = seiten_ausgeben(pdf, liste, fehler);
    }
    // A failed buffered write can pass unnoticed until here: the file is committed only
    // after every write and the flush succeeded.
    if (ok && (datei.error() != QFileDevice::NoError || !datei.flush())) {
        if (fehler) *fehler = datei.errorString();
        ok = false;
    }
    if (!ok) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    return true;
}
