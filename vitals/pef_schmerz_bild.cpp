/*
 * Saves a window's picture as a bitmap: the window is drawn, a name is asked for and completed,
 * and the file is written.
 */
#include "vitals/pef_schmerz_bild.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/gui/dialoge.h"
#include "platform/meldung.h"
#include "storage/datei_ersetzen.h"
#include "storage/globale.h"
#include "vitals/pef_schmerz_texte.h"

QString bild_dateiname(const QString& gewaehlt) {
    if (gewaehlt.isEmpty()) return {};
    // Other spellings or endings get the suffix added, not exchanged: "foto.png" becomes
    // "foto.png.Bmp".
    const QString ende = gewaehlt.right(3);
    if (ende == QStringLiteral("BMP") || ende == QStringLiteral("bmp") || ende == QStringLiteral("Bmp"))
        return gewaehlt;
    return gewaehlt + QStringLiteral(".Bmp");
}

bool bildschirmfoto_speichern(QWidget* fenster, const QString& filter) {
    // Pending paint events are handled before the grab, and the grab precedes the dialog, so the
    // picture shows the window as it was when the call came.
    fenster->repaint();
    QApplication::processEvents();
    const QImage bild = fenster->grab().toImage();
    const QString ziel =
        bild_dateiname(datei_speichern_dialog(QStringLiteral("Bild speichern unter"), daten_pfad, filter, fenster));
    if (ziel.isEmpty()) return false;
    if (!datei_ersetzen(ziel, [&bild](QIODevice& d) { return bild.save(&d, "BMP"); })) {
        meldung(pef_schmerz_text::kBildFehler.arg(ziel), MeldungArt::Fehler);
        return false;
    }
    return true;
}
