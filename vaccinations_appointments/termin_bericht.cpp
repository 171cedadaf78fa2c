#include "vaccinations_appointments/termin_bericht.h"

#include <QPushButton>

#include "vaccinations_appointments/termin_texte.h"
#include "platform/datum.h"
#include "platform/meldung.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/berichte_texte.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/termine.h"

namespace {

// The page header of the overview: title, page number and date above the band, the
// column captions on the band.
void kopf(const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    heute_setzen();
    const QString datum = heute_text.left(10);
    const int m = e.linker_rand;
    c.schrift = {e.schrift.get(), e.zeichengroesse + 3, true};
    titel_breite = c.text_breite(kTermineTitel);
    text_hoehe = c.text_hoehe(kTermineTitel);
    x_pos = (c.seiten_breite() - titel_breite) / 2;
    y_pos = kSeitenRand - 70;
    c.text_aus(x_pos, y_pos, kTermineTitel);

    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    c.pinsel_voll = true;
    c.pinsel_farbe = kBandFarbe;
    const int x0 = kSeitenRand - 90 + m;
    c.rechteck(0, 60, c.seiten_breite(), 90);
    y_pos += text_hoehe + 23;
    c.stift_farbe = Qt::black;
    const struct {
        int dx;
        const char* text;
    } spalten[] = {{0, "Patient"}, {140, "Arzt"}, {310, "Hinweis"}, {470, "Datum"}, {590, "Zeit"}, {690, "Vorlauf"}};
    for (const auto& s : spalten) c.text_aus(x0 + s.dx, y_pos, QString::fromUtf8(s.text));
    c.pinsel_farbe = Qt::white;
    y_pos += 10;
    c.text_aus(720, 40, QStringLiteral("Seite ") + QString::number(seiten_nr));
    c.text_aus(m + 8, 40, QStringLiteral("Erstellt am:"));
    c.text_aus(m + 100, 40, datum);
    y_pos += 10;
}

}  // namespace

int termine_bericht_zeichnen(Seitenliste& seiten, const QString& buch) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckTermine);
    const int m = e.linker_rand;
    seiten.leeren();
    seiten.ausrichtung_setzen(QPageLayout::Portrait);
    seiten_nr = 1;
    seiten_canvas = seiten.seite_beginnen();
    zeilen_zaehler = 0;
    y_pos = 0;
    kopf(e);

    // The break is made before the next row, so no page holds its header alone.
    bool umbruch_faellig = false;
    int gedruckt = 0;
    for (const TTermin_satz& s : termine_lesen()) {
        if (buch != termin_text::kAlle && s.buch.get() != buch) continue;
        if (umbruch_faellig) {
            umbruch_faellig = false;
            seiten.seite_beenden();
            seiten_canvas = seiten.seite_beginnen();
            seiten_canvas->schrift = {e.schrift.get(), e.zeichengroesse, false};
            ++seiten_nr;
            kopf(e);
            zeilen_zaehler = 0;
        }
        ++zeilen_zaehler;
        ++gedruckt;
        SeitenCanvas& c = *seiten_canvas;
        x_pos = kSeitenRand - 90 + m;
        y_pos += text_hoehe + e.zeilenabstand - 2;
        c.schrift = {e.schrift.get(), e.zeichengroesse, false};
        // The formats pad but never cut: a long text runs into the next column.
        c.text_aus(x_pos, y_pos, s.patient.get().leftJustified(25));
        c.text_aus(x_pos + 120, y_pos, s.arzt.get().leftJustified(30));
        c.text_aus(x_pos + 290, y_pos, s.hinweis.get().leftJustified(25));
        c.text_aus(x_pos + 460, y_pos, s.datum.get().leftJustified(25));
        c.text_aus(x_pos + 580, y_pos, s.uhrzeit.get().leftJustified(25));
        c.text_aus(x_pos + 670, y_pos, QString::number(s.vorlauf).rightJustified(6) + QStringLiteral(" Tage"));
        if (zeilen_zaehler >= e.anzahl_zeilen) umbruch_faellig = true;
    }
    seiten.seite_beenden();
    seiten_canvas = nullptr;
    return gedruckt;
}

void Termine_Drucken(TForm14* f) {
    const auto zeichnen = [](TForm14* w) {
        // A failed read is shown; the report then prints with the settings in memory.
        if (!drucker_lesen())
            meldung(kDruckerLesenFehler, MeldungArt::Fehler);
        w->setWindowTitle(kTermineTitel);
        termine_bericht_zeichnen(w->seiten(), termin_buch);
        w->Button6->setVisible(false);
        w->fenster_fertigstellen();
    };
    // The overview sets no print job of its own: the settings dialog opens where it was last.
    f->auftrag_setzen(0, 0, zeichnen);
    zeichnen(f);
}
