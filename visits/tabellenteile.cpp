#include "visits/tabellenteile.h"

#include <QDialog>
#include <QStyle>
#include <algorithm>

#include "appearance/farben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/tlistenrahmen.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/fensterteile.h"

void buch_spalte_aussehen(TFilterGrid* grid, int spalte, const QString& kopf_name, int kopf_groesse,
                          const QString& daten_name, int daten_groesse, const QColor& kopf_schrift,
                          const QColor& kopf_farbe, const QColor& daten_schrift, const QColor& daten_farbe,
                          int kopf_ausrichtung) {
    spalte_aussehen_setzen(grid, spalte,
                           {satz_font(kopf_name, kopf_groesse), satz_font(daten_name, daten_groesse), kopf_schrift,
                            kopf_farbe, daten_schrift, daten_farbe, kopf_ausrichtung});
}

void buch_spalten_aussehen(TFilterGrid* grid) {
    const TFarb_satz& f = farb_satz;
    const QString kopf = f.liste_kopf_schrift.get(), daten = f.liste_schrift.get();
    for (int c = 0; c < grid->spalten_anzahl(); ++c) {
        const bool nr = c == 0;
        buch_spalte_aussehen(grid, c, kopf, f.liste_kopf_schriftgroesse, nr ? kopf : daten,
                             nr ? f.liste_kopf_schriftgroesse : f.liste_schriftgroesse,
                             farbe(f.liste_kopf_schriftfarbe), farbe(f.liste_kopf_farbe), farbe(f.liste_schriftfarbe),
                             farbe(nr ? f.liste_kopf_farbe : f.liste_farbe), kMitte);
    }
    grid->spalten_info_anwenden();
}

void ganz_hoch(TFilterGrid* grid, int zeilen, int hoehe) {
    const int rahmen = 2 * grid->frameWidth();
    grid->setFixedHeight(zeilen * hoehe + rahmen + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

QString gewaehlte_kennung(const TFilterGrid* grid) {
    return blank_trimmen(grid->zelle(0, std::max(1, grid->aktuelle_zeile())));
}

void zum_editor(QDialog* tabelle, const TFilterGrid* grid, const std::function<void()>& editor,
                const std::function<void()>& vorher) {
    if (!editor) return;
    aufruf_aus_editor = 1;
    haupt_zuruecktreten();
    if (vorher) vorher();
    if (buch_geaendert == 1) buch_lesen();
    hausapotheke_auffrischen();
    if (datensatz_nr == 0) datensatz_nr = blank_trimmen(grid->zelle(0, 1)).toInt();
    tabelle->close();
    editor();
}
