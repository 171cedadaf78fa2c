/*
 * Turns the colour and options records into a complete GridStil for either group of grids, and
 * font names with sizes into fonts. The overloads that take records work on those; the short ones
 * pass the global farb_satz and optionen_satz and so follow their contents at the moment of the
 * call. liste_stylen joins style and font and hands both to a grid.
 */
#include "appearance/tabellenstil.h"

#include <algorithm>

#include "appearance/farben.h"
#include "storage/globale_saetze.h"

QFont satz_font(const QString& name, int groesse) {
    QFont f(name);
    // Qt accepts point sizes above zero, so a record with size 0 or less keeps QFont's default
    // size.
    if (groesse > 0) f.setPointSize(groesse);
    return f;
}

GridStil grid_stil(TabellenGruppe gruppe, const TFarb_satz& s, const TOptionen_satz& o) {
    GridStil g;
    const bool haupt = gruppe == TabellenGruppe::Haupttabelle;
    g.kopf_hintergrund = farbe(haupt ? s.haupttabelle_kopf_farbe : s.liste_kopf_farbe);
    g.kopf_schrift = farbe(haupt ? s.haupttabelle_kopf_schriftfarbe : s.liste_kopf_schriftfarbe);
    g.daten_hintergrund = farbe(haupt ? s.haupttabelle_farbe : s.liste_farbe);
    g.daten_schrift = farbe(haupt ? s.haupttabelle_schriftfarbe : s.liste_schriftfarbe);
    g.verlauf_ende = farbe(haupt ? s.haupttabelle_verlauf_endfarbe : s.verlauf_endfarbe);
    g.auswahl_hintergrund = farbe(s.auswahl_farbe);
    g.auswahl_schrift = farbe(s.auswahl_schriftfarbe);
    // The flags count as set at exactly 1; another nonzero value leaves the gradient off.
    g.kopf_verlauf = (haupt ? s.haupttabelle_verlauf_kopf : s.verlauf_kopf) == 1;
    g.daten_verlauf = (haupt ? s.haupttabelle_verlauf_alle : s.verlauf_alle) == 1;
    g.wechselzeilen = (haupt ? o.haupttabelle_zeilen_wechsel : o.liste_zeilen_wechsel) == 1;
    // Even rows without alternation keep the data background.
    g.wechsel_farbe = g.wechselzeilen ? farbe(haupt ? s.haupttabelle_zeilen_farbe : s.zeilen_farbe)
                                      : g.daten_hintergrund;
    if (haupt) {
        g.kopf_font = satz_font(s.haupttabelle_kopf_schrift.get(), s.haupttabelle_kopf_schriftgroesse);
        g.daten_font = satz_font(s.haupttabelle_schrift.get(), s.haupttabelle_schriftgroesse);
    } else {
        g.kopf_font = satz_font(s.liste_kopf_schrift.get(), s.liste_kopf_schriftgroesse);
        g.daten_font = satz_font(s.liste_schrift.get(), s.liste_schriftgroesse);
    }
    return g;
}

GridStil grid_stil(TabellenGruppe gruppe) { return grid_stil(gruppe, farb_satz, optionen_satz); }

QFont listen_grid_font(const TFarb_satz& s, int block) {
    // Blocks are numbered from 1 to 8, the array from 0, so block 3 reads index 2. Clamping turns
    // 0 into block 1 and 9 into block 8.
    const TFarb_schriftblock& b = s.schrift_block[std::clamp(block, 1, 8) - 1];
    return satz_font(b.name[TFarb_schriftblock::kListeDaten].get(), b.groesse[TFarb_schriftblock::kListeDaten]);
}

QFont listen_grid_font() { return listen_grid_font(farb_satz, schriftblock_nr_bildschirm()); }

void liste_stylen(TFilterGrid* grid, bool verlauf) {
    if (!grid) return;
    GridStil s = grid_stil(TabellenGruppe::Liste);
    // s is a local copy, so the colour record keeps its own gradient flags.
    if (!verlauf) s.kopf_verlauf = s.daten_verlauf = false;
    grid->setFont(listen_grid_font());
    grid->stil_setzen(s);
}
