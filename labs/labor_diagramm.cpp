/*
 * Turns the matching lab entries into a chart description with one series, and takes fonts and
 * colours from the colour record. It draws nothing itself and keeps no state.
 */
#include "labs/labor_diagramm.h"

Diagramm labor_diagramm(const std::vector<LaborTreffer>& treffer, const QString& bezeichnung, int typ,
                        bool zeitraum_fuellung, const TFarb_satz& f) {
    Diagramm d;
    d.titel = bezeichnung + u'.';
    d.titel_schrift = f.diagramm_titel_schrift.get();
    d.titel_groesse = f.diagramm_titel_schriftgroesse;
    d.titel_farbe = static_cast<std::uint32_t>(f.diagramm_titel_schriftfarbe);
    d.panel_farbe = static_cast<std::uint32_t>(f.diagramm_rahmen_farbe);
    d.hintergrund_farbe = static_cast<std::uint32_t>(f.diagramm_rueckwand_farbe);
    d.wand_links_farbe = static_cast<std::uint32_t>(f.diagramm_linke_wand_farbe);
    d.boden_farbe = static_cast<std::uint32_t>(f.diagramm_boden_farbe);
    d.achsen_titel_farbe = static_cast<std::uint32_t>(f.diagramm_achsen_schriftfarbe);
    d.legende = false;

    DiagrammReihe r;
    r.name = bezeichnung;
    // The period fill wins over typ: even typ 2 then gives horizontal bars. An unknown typ returns
    // the coloured, titled chart without any series.
    if (zeitraum_fuellung)
        r.art = DiagrammArt::Balken;
    else if (typ == 0)
        r.art = DiagrammArt::Saeulen;
    else if (typ == 1)
        r.art = DiagrammArt::Balken;
    else if (typ == 2)
        r.art = DiagrammArt::Linie;
    else
        return d;
    for (const LaborTreffer& t : treffer)
        if (t.punkt)
            r.punkte.push_back({*t.punkt, QString::number(t.nr), static_cast<std::uint32_t>(f.diagramm_positiv_farbe)});
    d.reihen.push_back(r);
    return d;
}
