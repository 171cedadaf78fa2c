/*
 * Sends a finished page list to the program's printer or into a PDF file; both ways end in
 * seiten_ausgeben(), which draws the pages. The print module is asked for at each call: without it
 * printing fails with a reason, while page size and layout fall back to A4, so PDF files can still
 * be written.
 */
#include "reports/druckausgabe.h"

#include <QPdfWriter>

#include "platform/gui/dialoge.h"
#include "platform/gui/druck_modul.h"
#include "storage/datei_ersetzen.h"

#include "reports/berichte_texte.h"
#include "reports/seitenrahmen.h"

QPrinter& programm_drucker() {
    QString fehler;
    DruckModul* m = druck_modul(&fehler);
    // qFatal() ends the process, so the dereference below is reached only with a module.
    if (!m) qFatal("%s", qPrintable(fehler));
    return *m->drucker();
}

QPageSize drucker_seitengroesse() {
    DruckModul* m = druck_modul();
    return m ? m->drucker_geraet()->pageLayout().pageSize() : QPageSize(QPageSize::A4);
}

QPageLayout bericht_seitenlayout(QPageLayout::Orientation o) {
    DruckModul* m = druck_modul();
    QPageLayout l = m ? m->drucker_geraet()->pageLayout() : QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF());
    l.setOrientation(o);
    return mit_mindestrand(l);
}

bool drucker_vorhanden() {
    DruckModul* m = druck_modul();
    return !m || m->drucker_vorhanden();
}

bool programm_drucker_waehlen(QWidget* eltern) {
    DruckModul* m = druck_modul();
    return drucker_dialog(m ? m->drucker() : nullptr, eltern);
}

bool seiten_drucken(const Seitenliste& liste, QString* fehler) {
    QString grund;
    DruckModul* m = druck_modul(&grund);
    if (!m) {
        if (fehler) *fehler = grund;
        return false;
    }
    // Comes before seiten_ausgeben(), which starts the painter on this device and takes its size
    // for scaling the pages.
    m->drucker_vorbereiten(liste.ausrichtung(), kDruckauftragTitel);
    return seiten_ausgeben(*m->drucker_geraet(), liste, fehler);
}

bool pdf_schreiben(const QString& pfad, const Seitenliste& liste, QString* fehler, const QString& titel) {
    ErsatzDatei datei(pfad);
    if (!datei.oeffnen()) {
        if (fehler) *fehler = datei.fehler();
        return false;
    }
    bool ok = true;
    {
        // The block destroys the writer before uebernehmen() replaces the target, so nothing still
        // refers to the device.
        QPdfWriter pdf(&datei.geraet());
        pdf.setCreator(QStringLiteral("Salvorantes"));
        if (!titel.isEmpty()) pdf.setTitle(titel);
        // The layout has to stand before painting begins, since the first page already uses it.
        pdf.setPageLayout(bericht_seitenlayout(liste.ausrichtung()));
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
