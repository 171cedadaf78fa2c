#include "medications/medi_berichte.h"

#include <QPushButton>
#include <algorithm>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "reports/layout_bericht.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/druckfenster.h"
#include "storage/dateiarten.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"

namespace {

// Layout rows whose cells are printed; the whole list also captions row 10.
constexpr int kZellZeilen = 9;

QString links(const QString& t, int breite) { return t.leftJustified(breite, u' ', false); }

// A layout row prints when it has a label and, past the first row, a position: the default
// layout keeps the names of rows 9 to 15 at position 0, which would print them over the
// first column.
bool spalte_gesetzt(const TDruck_layout_m_satz& layout, int j) {
    return layout.bezeichnung[j].len() != 0 && (j == 0 || layout.druck_pos[j] > 0);
}

// Where the column of layout row j ends: at the next printed column's start, the last one
// short of the page's right edge as the body keeps from its left edge. What a text shows past
// it is cut off, so that no text runs into the next column or off the page.
// `versatz` is what the report adds to every layout position.
int spalten_ende(const TDruck_layout_m_satz& layout, int j, int versatz, int seiten_breite) {
    const int links = layout.druck_pos[j];
    int ende = seiten_breite - (kSeitenRand - 90);
    for (int i = 0; i < kZellZeilen; ++i)
        if (spalte_gesetzt(layout, i) && layout.druck_pos[i] > links)
            ende = std::min(ende, layout.druck_pos[i] + versatz);
    return ende;
}

// The text of layout row `bez` for slot k, false for a label that names no field.
bool zelle(const ShortString<30>& bez, const TMedi_satz& s, int k, QString* text) {
    const QByteArray b = bez.bytes();
    if (b == "Fachrichtung")
        *text = links(s.fachrichtung.get(), 30);
    else if (b == "Arzt")
        *text = links(s.arzt.get(), 30);
    else if (b == "Patient")
        *text = links(s.patient.get(), 30);
    else if (b == "Datum")
        *text = links(s.datum.get(), 10);
    else if (b == "Diagnose")
        *text = links(s.beschwerden[k].get(), 30);
    else if (b == "Medikament")
        *text = links(s.medikament[k].get(), 30);
    else if (b == "Anwenden am")
        *text = links(s.anwenden_am[k].get(), 30);
    else if (b == "Dosierung")
        *text = links(s.dosierung[k].get(), 30);
    else if (b == "Wirksamkeit")
        *text = links(s.wirksamkeit[k].get(), 30);
    else if (b == "Nebenwirkungen")
        *text = links(s.nebenwirkungen[k].get(), 30);
    else if (b == "Wirkstoff")
        *text = links(s.wirkstoff[k].get(), 30);
    else if (b == "Inhalt")
        *text = links(s.inhalt[k].get(), 30);
    else if (b == "PZN-Nr.")
        *text = links(s.pzn_nummer[k].get(), 30);
    else if (b == "Verschreibung")
        *text = links(s.verschreibungspflichtig[k].get(), 30);
    else if (b == "Haltbarkeit")
        *text = links(s.haltbar_bis[k].get(), 10);
    else
        return false;
    return true;
}

}  // namespace

QString medi_bericht_titel(MediBericht art) {
    monate();
    switch (such_modus) {
        case 1: return QStringLiteral("Medikamentenliste für alle Monate ") + monats_name;
        case 2:
            return QStringLiteral("Medikamentenliste für Monat ") + monats_name + QStringLiteral(" im Jahr ") +
                   QString::number(such_jahr);
        case 3: return QStringLiteral("Medikamentenliste für das Jahr ") + QString::number(such_jahr);
        case 4:
            return QStringLiteral("Medikamentenliste vom ") + datum_text_aus_tagnummer(such_von) +
                   QStringLiteral(" bis ") + datum_text_aus_tagnummer(such_bis);
        case 5: return QStringLiteral("Medikamentenliste am ") + datum_text_aus_tagnummer(such_von);
        default:
            return art == MediBericht::Gesamt ? QStringLiteral("Ausdruck Medikament")
                                              : QStringLiteral("Ausdruck Medikamente");
    }
}

int medi_bericht_zeichnen(MediBericht art, Seitenliste& seiten, const TDruck_layout_m_satz& layout) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckMedikamente);
    const bool auswahl = art == MediBericht::Auswahl;
    const QString titel = medi_bericht_titel(art);
    const LayoutKopf kopf{e, titel, &layout, auswahl ? 9 : 10, &spalte_gesetzt};

    layout_bericht_beginnen(seiten, kopf);

    // The page-break test after a record marks the break; the new page begins before the next
    // row, so no page holds its header alone. A row that would run below the page begins one too.
    bool umbruch_faellig = false;
    const auto neue_seite = [&] {
        umbruch_faellig = false;
        layout_neue_seite(seiten, kopf);
    };

    const QByteArray gewaehlt = cp1252::encode(gewaehlte_bezeichnung);
    const int m = e.linker_rand;
    int gedruckt = 0;
    // A file that cannot be read prints no row, like an empty one.
    (void)SatzDatei(buch_datei(endung::kMed), sizeof(TMedi_satz)).durchlaufen([&](int, const char* roh) {
        const auto* s = reinterpret_cast<const TMedi_satz*>(roh);
        // A record with an empty or unreadable date lies in no period; the pass goes on.
        if (!im_zeitraum(s->datum.get().left(10)).value_or(false)) return true;
        for (int k = 0; k < TMedi_satz::kPlaetze; ++k) {
            if (s->medikament[k].len() == 0) continue;
            if (auswahl && s->medikament[k].bytes() != gewaehlt) continue;
            const int vorschub = text_hoehe + e.zeilenabstand - 4;
            if (umbruch_faellig || (zeilen_zaehler > 0 && !seiten_canvas->zeile_passt(y_pos))) neue_seite();
            ++zeilen_zaehler;
            ++gedruckt;
            SeitenCanvas& c = *seiten_canvas;
            c.ausrichtung_setzen(false);
            for (int j = 0; j < kZellZeilen; ++j) {
                const ShortString<30>& bez = layout.bezeichnung[j];
                QString text;
                if (!spalte_gesetzt(layout, j) || !zelle(bez, *s, k, &text)) continue;
                c.text_aus(layout.druck_pos[j] + 2 * m, y_pos, text, spalten_ende(layout, j, 2 * m, c.seiten_breite()));
            }
            y_pos += vorschub;
        }
        if (e.anzahl_zeilen <= zeilen_zaehler) umbruch_faellig = true;
        return true;
    });
    seiten.seite_beenden();
    seiten_canvas = nullptr;
    return gedruckt;
}

namespace {
void bericht(TForm14* f, MediBericht art) {
    // A failed read is shown; the report then prints with what is in memory.
    drucker_einstellungen_lesen();
    if (const LayoutStatus s = medi_druck_lesen(); !s) meldung(s.fehler, MeldungArt::Fehler);
    f->setWindowTitle(medi_bericht_titel(art));
    medi_bericht_zeichnen(art, f->seiten(), medi_druck_satz);
    f->Button6->setVisible(true);
    f->fenster_fertigstellen();
}
}  // namespace

void Drucken_Medikament(TForm14* f) {
    f->auftrag_setzen(4, 4, [](TForm14* w) { bericht(w, MediBericht::Gesamt); });
    bericht(f, MediBericht::Gesamt);
}

void Drucken_Medikament_auswahl(TForm14* f) {
    f->auftrag_setzen(5, 5, [](TForm14* w) { bericht(w, MediBericht::Auswahl); });
    bericht(f, MediBericht::Auswahl);
}
