/*
 * Draws the top of a report page onto the canvas in seiten_canvas: title, page details, band and
 * captions. The named headers differ only in printer entry and advance; all pass through
 * kopf_variante into kopf_zeile. Input and results travel in globals, so seiten_canvas and
 * seiten_nr have to be set before a header is drawn, and the measured sizes and y_pos stay behind
 * for the body. The month name works the same way, from such_monat into monats_name.
 */
#include "reports/seitenrahmen.h"

#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

SeitenCanvas* seiten_canvas = nullptr;
int seiten_nr = 0;
int zeilen_zaehler = 0;
int text_hoehe = 0;
int titel_breite = 0;
int x_pos = 0;
int y_pos = 0;
QString monats_name;
int druck_anzahl = 0;
QPageLayout::Orientation drucker_ausrichtung = QPageLayout::Portrait;

namespace {

// Compares the stored bytes whole and case-sensitively, so a caption spelled even slightly
// differently counts as an ordinary one.
bool gleich(const ShortString<30>& s, const char* text) { return s.bytes() == QByteArray(text); }

}  // namespace

void ausrichtung_aus_layout(int druckrichtung) {
    if (druckrichtung == 0)
        drucker_ausrichtung = QPageLayout::Portrait;
    else if (druckrichtung == 1)
        drucker_ausrichtung = QPageLayout::Landscape;
}

void kopf_zeile(const KopfParameter& k) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = k.eintrag.linker_rand;
    const int breite = c.seiten_breite();
    heute_setzen();
    const QString d = heute_text.left(10);

    // The font has to be set before measuring, because the canvas measures in its current font. A
    // title 300 units wide on a portrait page starts at (816 - 300) / 2 = 258.
    c.schrift = {k.eintrag.schrift.get(), k.eintrag.zeichengroesse + 3, true};
    titel_breite = c.text_breite(k.titel);
    text_hoehe = c.text_hoehe(k.titel);
    c.ausrichtung_setzen(false);
    c.text_aus((breite - titel_breite) / 2, kSeitenRand - 70, k.titel);

    c.schrift = {k.eintrag.schrift.get(), k.eintrag.zeichengroesse, false};
    x_pos = kSeitenRand - 90 + m;
    // With a title 20 units high this gives 96 - 70 + 20 + 53 = 99, which puts the captions inside
    // the band from 90 to 120.
    y_pos = kSeitenRand - 70 + text_hoehe + 53;

    c.stift_farbe = Qt::black;
    c.ausrichtung_setzen(false);
    // The page number keeps its distance from the right edge (720 on a portrait page); it does
    // not follow the margin.
    c.text_aus(breite - kSeitenRand, 65, QStringLiteral("Seite ") + QString::number(seiten_nr));
    c.text_aus(m + 8, 50, QStringLiteral("Erstellt am:"));
    c.text_aus(m + 130, 50, d);
    c.text_aus(m + 8, 65, QStringLiteral("Salvorantesbuch:"));
    c.text_aus(m + 130, 65, aktives_buch + QStringLiteral(".sal"));

    // The band is drawn before the captions, as it would cover them otherwise. The brush keeps the
    // band colour meanwhile, because text takes the brush as its background and would stand in
    // white boxes on the band.
    c.pinsel_voll = true;
    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 90, breite, 120);

    if (k.layout) {
        for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j) {
            const ShortString<30>& bez = k.layout->bezeichnung[j];
            const int p = k.layout->druck_pos[j];
            // -1 stands for a left-aligned caption. The three cost and code captions are
            // right-aligned and shifted: "Kennung" at position 400 with margin 10 ends at 10 + 400
            // + 20 = 430.
            int rechts_zusatz = -1;
            if (gleich(bez, "Kosten Arzt"))
                rechts_zusatz = 10;
            else if (gleich(bez, "Kosten Medikament"))
                rechts_zusatz = 30;
            else if (gleich(bez, "Kennung"))
                rechts_zusatz = 20;
            if (bez.len() == 0) continue;  // an empty label draws nothing
            c.ausrichtung_setzen(rechts_zusatz >= 0);
            c.text_aus(m + p + (rechts_zusatz >= 0 ? rechts_zusatz : 0), y_pos, bez.get());
        }
        c.ausrichtung_setzen(false);
    }

    // Back to white, or the text of the body would carry the band colour behind it.
    c.pinsel_farbe = Qt::white;
    c.pinsel_voll = true;
    y_pos += k.vorschub;
}

namespace {

void kopf_variante(int druck_code, int vorschub, const QString& titel, const TDruck_layout_satz& layout) {
    KopfParameter k;
    k.eintrag = drucker_eintrag_fuer(druck_code);
    k.titel = titel;
    // Only a pointer is kept, which is enough because k does not outlive this call.
    k.layout = &layout;
    k.vorschub = vorschub;
    kopf_zeile(k);
}

}  // namespace

void kopf_zeile_allgemein(const QString& titel, const TDruck_layout_satz& layout) {
    kopf_variante(kDruckAllgemein, 10, titel, layout);
}
void kopf_zeile_Facharzt(const QString& titel, const TDruck_layout_satz& layout) {
    kopf_variante(kDruckArzt, 18, titel, layout);
}
void kopf_zeile_arzt(const QString& titel, const TDruck_layout_satz& layout) {
    kopf_variante(kDruckArzt, 18, titel, layout);
}

void monate() {
    static const char* const kNamen[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (int i = 0; i < 12; ++i) {
        // The comparison is on two-digit text: "03" gives März, while "3" matches nothing and the
        // previous name stays.
        if (such_monat == QString::asprintf("%02d", i + 1)) {
            monats_name = QString::fromUtf8(kNamen[i]);
            return;
        }
    }
}
