/*
 * Begins the pages of a layout report and heads each with its title and caption row. The functions
 * share their state through globals: seiten_canvas is the page being drawn, y_pos the current
 * height on it. layout_bericht_beginnen() must run first; layout_neue_seite() then carries on the
 * page count.
 */
#include "reports/layout_bericht.h"

#include "platform/meldung.h"
#include "reports/berichte_texte.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "storage/einstellungen.h"

void layout_kopf(const LayoutKopf& k) {
    KopfParameter p;
    p.eintrag = k.eintrag;
    p.titel = k.titel;
    p.vorschub = 0;
    kopf_zeile(p);
    SeitenCanvas& c = *seiten_canvas;
    const int m = k.eintrag.linker_rand;
    c.pinsel_voll = true;
    c.pinsel_farbe = kBandFarbe;
    c.schrift = {k.eintrag.schrift.get(), k.eintrag.zeichengroesse, false};
    c.ausrichtung_setzen(false);
    for (int j = 0; j < k.zeilen; ++j) {
        const bool gesetzt = k.gesetzt ? k.gesetzt(*k.layout, j) : k.layout->bezeichnung[j].len() != 0;
        // The left margin counts twice: with druck_pos 100 and linker_rand 10 the caption starts
        // at 120.
        if (gesetzt) c.text_aus(k.layout->druck_pos[j] + 2 * m, y_pos, k.layout->bezeichnung[j].get());
    }
    // Back to white, or the rows below would carry the band colour behind their text.
    c.pinsel_farbe = Qt::white;
    y_pos += 30;
}

void layout_bericht_beginnen(Seitenliste& seiten, const LayoutKopf& k) {
    seiten.leeren();
    ausrichtung_aus_layout(k.layout->druckrichtung);
    // Must precede seite_beginnen(), which fixes the page's size from the list's orientation.
    seiten.ausrichtung_setzen(drucker_ausrichtung);
    seiten_nr = 1;
    seiten_canvas = seiten.seite_beginnen();
    y_pos = 0;
    layout_kopf(k);
    zeilen_zaehler = 0;
}

void layout_neue_seite(Seitenliste& seiten, const LayoutKopf& k) {
    seiten.seite_beenden();
    seiten_canvas = seiten.seite_beginnen();
    seiten_canvas->schrift = {k.eintrag.schrift.get(), k.eintrag.zeichengroesse, false};
    ++seiten_nr;
    zeilen_zaehler = 0;
    layout_kopf(k);
    zeilen_zaehler = 0;
}

void drucker_einstellungen_lesen() {
    if (!drucker_lesen()) meldung(kDruckerLesenFehler, MeldungArt::Fehler);
}
