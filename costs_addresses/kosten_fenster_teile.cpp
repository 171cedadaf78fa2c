#include "costs_addresses/kosten_fenster_teile.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"
#include "storage/globale_saetze.h"

QFrame* panel_anlegen(QWidget* fenster, QHBoxLayout** spalten, int abstand) {
    auto* panel = new QFrame(fenster);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    *spalten = new QHBoxLayout(panel);
    (*spalten)->setContentsMargins(8, 8, 8, 8);
    (*spalten)->setSpacing(abstand);
    return panel;
}

void raster_fuellen(QGridLayout* raster, std::initializer_list<RasterPlatz> plaetze) {
    for (const RasterPlatz& p : plaetze) raster->addWidget(p.steuerelement, p.zeile, p.spalte, 1, p.breite);
}

int listen_zeilenhoehe(int ersatz) { return stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : ersatz; }

void listen_grid_leeren(TFilterGrid* g, int hoehe, bool verlauf) {
    liste_stylen(g, verlauf);
    g->zeilen_hoehe_setzen(hoehe);
    fuellung_vorbereiten(g);
}

void listen_zeilen_schreiben(TFilterGrid* g, const std::vector<QStringList>& zeilen) {
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
    int z = 0;
    for (const QStringList& zellen : zeilen) {
        ++z;
        for (int c = 0; c < zellen.size(); ++c) g->zelle_setzen(c, z, zellen[c]);
    }
}

void listen_fuellung_beenden(TListenRahmen& rahmen, std::initializer_list<int> ausrichtung, QLatin1StringView typen) {
    rahmen.spalten_standard(true);
    int c = 0;
    for (int a : ausrichtung) {
        rahmen.NewColFeatures1(c, a, c < typen.size() ? QChar(typen[c]) : QChar(u' '));
        ++c;
    }
    rahmen.grid()->setUpdatesEnabled(true);
}

void nach_vorn(QWidget* fenster) {
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}
