/*
 * Prints lab values as table rows into the page list of a print window. Both public entries
 * register a job with the window and then call bericht(), which reads the settings and the layout,
 * sets the caption and lets labor_bericht_zeichnen() walk the lab file. Position, line count and
 * canvas are globals shared with the layout functions, so layout_bericht_beginnen() has to run
 * before the first row. The selection report also takes its period and label from globals, which
 * have to be set before it is called.
 */
#include "labs/labor_berichte.h"

#include <QPushButton>
#include <cstring>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "reports/layout_bericht.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/druckfenster.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"

namespace {

// The printer settings of the job "Laborwerte" (entry 6).
constexpr int kKopfZeilen = 8, kZellZeilen = 9;

// The text of layout row `bez` for entry i, and whether it is drawn right-aligned.
bool zelle(const ShortString<30>& bez, const TLabor_satz& s, int i, QString* text) {
    // An unknown label returns false and leaves the text untouched, so the caller skips that
    // column. Padding never shortens: value "12.5" with unit "mg" becomes "12.5 mg", 7 characters,
    // and gets 13 spaces in front, while a text of more than 20 characters keeps its full length.
    const QByteArray b = bez.bytes();
    if (b == "Datum")
        *text = s.datum.get().rightJustified(10);
    else if (b == "Patient")
        *text = s.patient.get().leftJustified(25);
    else if (b == "Bezeichnung")
        *text = s.laborbezeichnung[i].get().leftJustified(25);
    else if (b == "Wert")
        *text = (s.laborwert[i].get() + u' ' + s.masseinheit[i].get()).rightJustified(20);
    else if (b == "Referenz")
        *text = (s.referenzwert[i].get() + u' ' + s.masseinheit[i].get()).rightJustified(20);
    else if (b == "Arzt")
        *text = s.arzt.get().leftJustified(25);
    else if (b == "Fachrichtung")
        *text = s.fachrichtung.get().leftJustified(25);
    else if (b == "Diagnose")
        *text = s.diagnose.get().leftJustified(20);
    else
        return false;
    return true;
}

// Only the two columns with a unit are drawn right-aligned; the date is padded on its left in
// zelle() but still starts at its column position.
bool rechts(const ShortString<30>& bez) { return bez.bytes() == "Wert" || bez.bytes() == "Referenz"; }

}  // namespace

QString labor_auswahl_titel() {
    monate();
    // With such_modus 2, monats_name "Mai" and such_jahr 2024 the title reads "Laborwerte für
    // Monat Mai im Jahr 2024". A value outside 1 to 5 gets the general title, so the result is
    // never empty.
    switch (such_modus) {
        case 1: return QStringLiteral("Laborwerte für alle Monate ") + monats_name;
        case 2:
            return QStringLiteral("Laborwerte für Monat ") + monats_name + QStringLiteral(" im Jahr ") +
                   QString::number(such_jahr);
        case 3: return QStringLiteral("Laborwerte für das Jahr ") + QString::number(such_jahr);
        case 4:
            return QStringLiteral("Laborwerte vom ") + datum_text_aus_tagnummer(such_von) + QStringLiteral(" bis ") +
                   datum_text_aus_tagnummer(such_bis);
        case 5: return QStringLiteral("Laborwerte am ") + datum_text_aus_tagnummer(such_von);
        default: return QStringLiteral("Ausdruck Laborwerte");
    }
}

int labor_bericht_zeichnen(LaborBericht art, Seitenliste& seiten, const TDruck_layout_m_satz& layout) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckLaborwerte);
    const bool auswahl = art == LaborBericht::Auswahl;
    const QString titel = auswahl ? labor_auswahl_titel() : QStringLiteral("Laborwerte gesamt drucken");

    const LayoutKopf kopf{e, titel, &layout, kKopfZeilen, nullptr};
    layout_bericht_beginnen(seiten, kopf);

    // The page-break test marks the break; it is made before the next row, so no page holds
    // its header alone.
    bool umbruch_faellig = false;
    const auto umbruch_pruefen = [&] {
        // With anzahl_zeilen 60 the break falls due once the counter reads 60, and the page
        // changes only if another row follows.
        if (e.anzahl_zeilen <= zeilen_zaehler) umbruch_faellig = true;
    };
    const auto umbrechen = [&] {
        if (!umbruch_faellig) return;
        // Cleared first, so one mark gives one new page. The line counter is not reset here; the
        // rows count on from what layout_neue_seite() leaves in it.
        umbruch_faellig = false;
        layout_neue_seite(seiten, kopf);
    };

    int gedruckt = 0;
    const int m = e.linker_rand;
    (void)SatzDatei(lab_pfad(), sizeof(TLabor_satz)).durchlaufen([&](int, const char* roh) {
        TLabor_satz s;
        // The raw bytes are copied into a real record rather than cast, which avoids any question
        // of alignment; the file is opened with the same record size.
        std::memcpy(&s, roh, sizeof s);
        // Only the first ten characters of the date are tested, and a date that gives no answer
        // counts as outside the period. Returning true here skips just this record.
        if (auswahl && !im_zeitraum(s.datum.get().left(10)).value_or(false)) return true;
        for (int i = 0; i < TLabor_satz::kEintraege; ++i) {
            // An entry without a label is left out of both reports. The selection compares the
            // whole label, upper and lower case included.
            const bool drucken =
                s.laborbezeichnung[i].len() != 0 && (!auswahl || s.laborbezeichnung[i].get() == gewaehlte_bezeichnung);
            if (drucken) {
                umbrechen();
                ++zeilen_zaehler;
                ++gedruckt;
                SeitenCanvas& c = *seiten_canvas;
                for (int j = 0; j < kZellZeilen; ++j) {
                    const ShortString<30>& bez = layout.bezeichnung[j];
                    if (bez.len() == 0) continue;
                    QString text;
                    if (!zelle(bez, s, i, &text)) continue;
                    // The margin counts twice: druck_pos 300 and linker_rand 20 give x = 340, and
                    // a right-aligned column is drawn at 380.
                    const int x = layout.druck_pos[j] + 2 * m;
                    c.ausrichtung_setzen(rechts(bez));
                    c.text_aus(rechts(bez) ? x + 40 : x, y_pos, text);
                }
                // The alignment is a state of the canvas and would otherwise carry over to
                // whatever is drawn next.
                c.ausrichtung_setzen(false);
                // With text_hoehe 30 and zeilenabstand 10 the next row starts 36 further down.
                y_pos += text_hoehe + e.zeilenabstand - 4;
            }
            // The full report tests after every entry and may split a record between pages. The
            // selection tests once per record, so its matching rows stay together even if they run
            // past the line limit.
            if (!auswahl) umbruch_pruefen();
        }
        if (auswahl) umbruch_pruefen();
        return true;
    });
    // The last page is closed here even when no row was printed; the result is then 0.
    seiten.seite_beenden();
    return gedruckt;
}

namespace {
void bericht(TForm14* f, LaborBericht art) {
    // A failed read is shown; the report then prints with what is in memory.
    drucker_einstellungen_lesen();
    if (const LayoutStatus s = labo_druck_lesen(); !s) meldung(s.fehler, MeldungArt::Fehler);
    // The caption is also the PDF's title and proposed file name: the selection names its period.
    f->setWindowTitle(art == LaborBericht::Gesamt ? QStringLiteral("Laborwerte gesamt drucken") : labor_auswahl_titel());
    // Draws with the layout record that labo_druck_lesen() was asked to fill just above, so the
    // read has to stay before this call.
    labor_bericht_zeichnen(art, f->seiten(), labo_druck_satz);
    f->Button6->setVisible(true);
    f->fenster_fertigstellen();
}
}  // namespace

void Drucken_Laborwerte(TForm14* f) {
    // The job's function captures nothing and gets the window passed in, so each run reads the
    // settings and the file anew.
    f->auftrag_setzen(6, 6, [](TForm14* w) { bericht(w, LaborBericht::Gesamt); });
    bericht(f, LaborBericht::Gesamt);
}

void Drucken_Laborwerte_auswahl(TForm14* f) {
    // The period and the label are not stored with the job: a later run uses the globals as they
    // stand then.
    f->auftrag_setzen(7, 6, [](TForm14* w) { bericht(w, LaborBericht::Auswahl); });
    bericht(f, LaborBericht::Auswahl);
}
