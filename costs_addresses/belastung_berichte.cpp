/*
 * Draws two co-payment reports, the selected records and the yearly overview, page by page onto
 * canvases from a page list, and puts them into the report window. Position, line height, page
 * number and current canvas are globals that the header functions set and the row loops move on,
 * so a header has to be drawn before its rows. A page change replaces the canvas, and references
 * to the old one must not be used afterwards. The two entry functions at the end read printer
 * settings and records, draw, and finish the window.
 */
#include "costs_addresses/belastung_berichte.h"

#include <QPushButton>
#include <algorithm>

#include "costs_addresses/belastung_texte.h"
#include "platform/meldung.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/berichte_texte.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

QString rechts(const QString& t, int breite) { return t.rightJustified(breite, u' '); }
// The last argument keeps longer texts whole; the width is a minimum, not a limit.
QString links(const QString& t, int breite) { return t.leftJustified(breite, u' ', false); }
// "12,50 €" has 7 characters, so a width of 10 puts 3 blanks in front.
QString geld(double wert, int breite) { return rechts(belastung_geld(wert), breite); }

QString besitzer() { return stamm_satz.vorname.get() + u' ' + stamm_satz.name.get(); }

// What both headers share: title, creation date, owner, the band. Leaves y_pos at the caption row.
void kopf_anfang(const TDrucker_eintrag& e, const QString& titel) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = e.linker_rand;
    heute_setzen();
    const QString d = heute_text.left(10);
    // The title font must be set before the two measurements. text_hoehe keeps the height of this
    // larger bold title, and both reports use it as the basis of their line spacing.
    c.schrift = {e.schrift.get(), e.zeichengroesse + 3, true};
    titel_breite = c.text_breite(titel);
    text_hoehe = c.text_hoehe(titel);
    c.ausrichtung_setzen(false);
    c.stift_farbe = Qt::black;
    // Centred: on a page 800 wide, a title 300 wide starts at 250.
    c.text_aus((c.seiten_breite() - titel_breite) / 2, kSeitenRand - 70, titel);
    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    // Left edge for the column captions; both headers read it back after the band is drawn.
    x_pos = kSeitenRand - 90 + m;
    c.text_aus(m + 3, 55, QStringLiteral("Erstellt am"));
    c.text_aus(m + 150, 55, d);
    c.text_aus(m + 3, 70, QStringLiteral("Zuzahlungsdaten von"));
    c.text_aus(m + 150, 70, links(besitzer(), 70));
}

void band(const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    // A line width of 0 in the settings still gives a pen of width 1.
    c.stift_breite = std::max(1, e.linienstaerke);
    c.pinsel_voll = true;
    c.pinsel_farbe = kBandFarbe;
    c.stift_farbe = Qt::black;
    c.rechteck(0, 90, c.seiten_breite(), 120);
    // Needs the text_hoehe that kopf_anfang measured, so the band comes after it. The position is
    // set from scratch, which makes it the same on every page.
    y_pos = kSeitenRand - 70 + text_hoehe + 55;
}

void kopf_ende() {
    SeitenCanvas& c = *seiten_canvas;
    // Back to white, so that rectangles drawn later, such as the rules, are not filled in the band
    // colour.
    c.pinsel_farbe = Qt::white;
    y_pos += 30;
}

// The period text of the selection header.
QString zeitraum_text(const BelastungWahl& w) {
    // Years win when both counts are above 0. The texts "2021" and "2023" give "2021 bis 2023";
    // with neither count set the result is empty and the header leaves the period out.
    if (w.jahr_anzahl > 0) return rechts(w.jahr_von_text, 4) + QStringLiteral(" bis ") + rechts(w.jahr_bis_text, 4);
    if (w.quartal_anzahl > 0)
        return QStringLiteral("Quart. ") + w.quartal_von_text + QStringLiteral(" bis Quart. ") + w.quartal_bis_text +
               QStringLiteral("  Jahr: ") + links(w.jahr_bis_text, 4);
    return {};
}

void kopf_zeile_zuza_berechnen(const TDrucker_eintrag& e, const QString& titel, const BelastungWahl& w) {
    kopf_anfang(e, titel);
    SeitenCanvas& c = *seiten_canvas;
    c.text_aus(420, 55, QStringLiteral("Auswahl zum Berechnen"));
    c.text_aus(590, 55, w.begriff.isEmpty() ? belastung_text::kAlles : w.begriff);
    c.text_aus(420, 70, QStringLiteral("Gewählter Zeitraum"));
    const QString zeitraum = zeitraum_text(w);
    if (!zeitraum.isEmpty()) c.text_aus(590, 70, zeitraum);
    // Sets y_pos for the caption row and fills its rectangle, so it must come before the captions.
    band(e);
    const int x0 = x_pos;
    c.text_aus(x0, y_pos, QStringLiteral("Datum"));
    c.text_aus(x0 + 140, y_pos, QStringLiteral("Patient"));
    c.text_aus(x0 + 310, y_pos, QStringLiteral("Praxis"));
    c.text_aus(x0 + 470, y_pos, QStringLiteral("Kosten für"));
    c.text_aus(x0 + 640, y_pos, QStringLiteral("Betrag ") + stamm_satz.waehrungsbezeichnung.get());
    kopf_ende();
}

// The whole-book header: "Alles" and no period text (the last selection does not belong here).
void kopf_zeile_zuza_ges_berechnen(const TDrucker_eintrag& e, const QString& titel) {
    kopf_anfang(e, titel);
    SeitenCanvas& c = *seiten_canvas;
    c.text_aus(550, 55, QStringLiteral("Auswahl zum Berechnen"));
    c.text_aus(700, 55, belastung_text::kAlles);
    c.text_aus(550, 70, QStringLiteral("Seite"));
    // seiten_nr must already be that of the new page; naechste_seite raises it before the header
    // is drawn.
    c.text_aus(700, 70, QString::number(seiten_nr));
    band(e);
    const int x0 = x_pos;
    c.text_aus(x0 + 6, y_pos, QStringLiteral("Jahr"));
    c.text_aus(x0 + 56, y_pos, QStringLiteral("1.Quartal"));
    c.text_aus(x0 + 146, y_pos, QStringLiteral("2.Quartal"));
    c.text_aus(x0 + 236, y_pos, QStringLiteral("3.Quartal"));
    c.text_aus(x0 + 326, y_pos, QStringLiteral("4.Quartal"));
    c.text_aus(x0 + 416, y_pos, QStringLiteral("Gesamt"));
    c.text_aus(x0 + 516, y_pos, QString::number(stamm_satz.max_zuzahlung_prozent) + QStringLiteral(" %"));
    c.text_aus(x0 + 596, y_pos, QStringLiteral("Differenz"));
    kopf_ende();
}

void regel() {
    SeitenCanvas& c = *seiten_canvas;
    c.rechteck(0, y_pos, c.seiten_breite(), y_pos + 1);
}

QString prozent_text(int prozent) { return rechts(QString::number(prozent), 12) + QStringLiteral(" %"); }

// An empty page list in portrait with its first page begun.
void bericht_beginnen(Seitenliste& seiten) {
    // The list is emptied because the window can run the same report again on it; otherwise new
    // pages would follow the old ones.
    seiten.leeren();
    seiten.ausrichtung_setzen(QPageLayout::Portrait);
    seiten_nr = 1;
    seiten_canvas = seiten.seite_beginnen();
    y_pos = 0;
}

// Ends the old page before beginning the next and stores the new canvas in the global. It draws no
// header, which is up to the caller.
void naechste_seite(Seitenliste& seiten) {
    seiten.seite_beenden();
    seiten_canvas = seiten.seite_beginnen();
    ++seiten_nr;
}

void bericht_beenden(Seitenliste& seiten) {
    seiten.seite_beenden();
    // The pointer is cleared once the last page has ended, so nothing goes on drawing on it.
    seiten_canvas = nullptr;
}

}  // namespace

int zuza_auswahl_zeichnen(Seitenliste& seiten, const std::vector<TZuza_satz>& saetze, const BelastungWahl& w) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckZuzahlung);
    const int m = e.linker_rand, sp = e.zeilenabstand;
    const QString titel = belastung_text::kAuswahlDruckTitel;
    bericht_beginnen(seiten);
    zeilen_zaehler = 0;
    kopf_zeile_zuza_berechnen(e, titel, w);
    seiten_canvas->pinsel_farbe = Qt::white;
    seiten_canvas->stift_farbe = Qt::black;

    int zeilen = 0;
    double summe = 0.0;
    y_pos += text_hoehe + sp - 20;
    const int spalte = kSeitenRand - 90 + 2 * m;
    // The header sets y_pos afresh, so the added distance starts again from the caption row.
    // `zeilen` and `summe` are not reset, as they run over the whole report.
    auto neue_seite = [&] {
        naechste_seite(seiten);
        zeilen_zaehler = 0;
        kopf_zeile_zuza_berechnen(e, titel, w);
        y_pos += text_hoehe + sp - 20;
    };
    for (const TZuza_satz& s : saetze) {
        if (!belastung_trifft(s, w)) continue;
        // A row that would run below the paper begins a new page.
        seiten_canvas->schrift = {e.schrift.get(), e.zeichengroesse, false};
        // A page without rows yet is not turned, otherwise a row that does not fit even there
        // would leave a page with nothing but its header.
        if (zeilen_zaehler > 0 && !seiten_canvas->zeile_passt(y_pos)) neue_seite();
        // Fetched after the possible page change, because neue_seite replaces the global canvas.
        SeitenCanvas* c = seiten_canvas;
        ++zeilen;
        ++zeilen_zaehler;
        summe += s.betrag;
        c->schrift = {e.schrift.get(), e.zeichengroesse, false};
        c->text_aus(spalte, y_pos, links(s.datum.get(), 10));
        c->text_aus(spalte + 120, y_pos, links(s.patient.get(), 20));
        c->text_aus(spalte + 270, y_pos, links(s.arzt_apotheke.get(), 30));
        c->text_aus(spalte + 450, y_pos, links(s.kosten_fuer.get(), 30));
        c->text_aus(spalte + 640, y_pos, geld(s.betrag, 7));
        y_pos += text_hoehe + sp;
        // The page that is full ends at once: what follows stands on the next page below its header.
        if (zeilen_zaehler >= e.anzahl_zeilen) neue_seite();
    }
    // Only a notice: the report still goes on and prints its closing lines with a sum of 0.
    if (zeilen == 0) meldung(belastung_text::kKeineDatenZeitraum, MeldungArt::Information);

    const double einkommen = stamm_satz.bruttoverdienst;
    const int prozent = stamm_satz.max_zuzahlung_prozent;
    const double grenze = zeitraum_grenze(einkommen, prozent, w);
    // Negative while the limit is not reached. With an income of 30000, 2 percent and one year the
    // limit is 600; a sum of 450 gives -150, printed as "Noch zahlbar" with "-150,00 €".
    const double differenz = summe - grenze;
    // Taken after the loop, since the last row may have begun a new page.
    SeitenCanvas& c = *seiten_canvas;
    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    regel();
    y_pos += text_hoehe + sp;
    // The basis and the result are printed for this setting alone; with another value the report
    // ends after the rule.
    if (stamm_satz.zuzahlung_kriterien == 1) {
        // Left and right anchors of the block. Labels and amounts share a line and are placed from
        // these fixed offsets, so y_pos moves on only after both halves are drawn.
        const int l = kSeitenRand - 90 + 2 * m, r = kSeitenRand + 2 * m;
        c.text_aus(kSeitenRand + 10 + 2 * m, y_pos, links(QStringLiteral("Berechnungsgrundlage:"), 25));
        c.text_aus(kSeitenRand + 410 + 2 * m, y_pos, links(QStringLiteral("Berechnung:"), 35));
        y_pos += text_hoehe + sp;
        c.text_aus(l, y_pos, links(belastung_text::kBruttoeinkommenZeile, 40));
        c.text_aus(r + 190, y_pos, geld(einkommen, 10));
        c.text_aus(kSeitenRand + 320 + 2 * m, y_pos, links(QStringLiteral("Gesamtsumme Berechnung"), 35));
        c.text_aus(r + 570, y_pos, geld(summe, 10));
        y_pos += text_hoehe + sp;
        c.text_aus(l, y_pos, links(belastung_text::kEigenanteilProzentZeile, 40));
        c.text_aus(r + 192, y_pos, prozent_text(prozent));
        c.text_aus(kSeitenRand + 320 + 2 * m, y_pos, links(QStringLiteral("Anrechenbar für gewählten Zeitraum"), 35));
        c.text_aus(r + 565, y_pos, geld(grenze, 10));
        y_pos += text_hoehe + sp;
        c.text_aus(l, y_pos, links(belastung_text::kEigenanteilZeile, 40));
        // The limit of one full year, whatever period was chosen; the limit of the period stands
        // in the right half one line above.
        c.text_aus(r + 200, y_pos, geld(jahres_grenze(einkommen, prozent), 10));
        c.text_aus(kSeitenRand + 320 + 2 * m, y_pos,
                   links(differenz > 0 ? QStringLiteral("Guthaben") : QStringLiteral("Noch zahlbar"), 35));
        c.text_aus(r + 561, y_pos, geld(differenz, 10));
        y_pos += text_hoehe + sp;
        regel();
    }
    bericht_beenden(seiten);
    return zeilen;
}

int zuza_gesamt_zeichnen(Seitenliste& seiten, const std::vector<TZuza_satz>& saetze, const BelastungJahre& jahre) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckZuzahlung);
    const int m = e.linker_rand, sp = e.zeilenabstand;
    const QString titel = belastung_text::kGesamtDruckTitel;
    bericht_beginnen(seiten);
    kopf_zeile_zuza_ges_berechnen(e, titel);

    const double einkommen = stamm_satz.bruttoverdienst;
    const int prozent = stamm_satz.max_zuzahlung_prozent;
    // The rows are worked out completely before drawing, gaps included: a year without records
    // still gets its line with zero sums.
    const std::vector<JahresZeile> jahre_zeilen = jahres_uebersicht(saetze, jahre.von, jahre.bis, einkommen, prozent);
    y_pos += text_hoehe + sp - 20;
    int zaehler = 0;
    const int spalte = kSeitenRand - 90 + 2 * m;
    for (const JahresZeile& z : jahre_zeilen) {
        // Bound anew for each row, because the page change at the end of the loop body replaces
        // the canvas.
        SeitenCanvas& c = *seiten_canvas;
        c.schrift = {e.schrift.get(), e.zeichengroesse, false};
        c.text_aus(spalte, y_pos, links(QString::number(z.jahr), 4));
        for (int q = 0; q < 4; ++q) c.text_aus(spalte + 50 + 90 * q, y_pos, geld(z.quartal[q], 10));
        c.text_aus(spalte + 410, y_pos, geld(z.gesamt, 10));
        c.text_aus(spalte + 500, y_pos, geld(z.zumutbar, 10));
        c.text_aus(spalte + 590, y_pos, geld(z.differenz, 10));
        // Exactly 0 gives an empty mark, and nothing is printed behind the difference.
        const QString marke = z.differenz < 0   ? QStringLiteral("Noch zu Zahlen")
                              : z.differenz > 0 ? QStringLiteral("Guthaben")
                                                : QString();
        if (!marke.isEmpty()) c.text_aus(spalte + 680, y_pos, links(marke, 15));
        // The counter is compared before it grows: the first page holds one row more.
        if (zaehler >= e.anzahl_zeilen) {
            naechste_seite(seiten);
            zaehler = 0;
            kopf_zeile_zuza_ges_berechnen(e, titel);
            y_pos += text_hoehe + sp;
        }
        y_pos += text_hoehe + sp;
        ++zaehler;
    }

    // Fetched again for the closing block, as the loop may have ended on another page than it
    // began.
    SeitenCanvas& c = *seiten_canvas;
    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    const int l = kSeitenRand - 90 + 2 * m, r = kSeitenRand + 2 * m;
    regel();
    y_pos += text_hoehe + sp;
    c.text_aus(l, y_pos, links(QStringLiteral("Berechnungsgrundlage:"), 25));
    y_pos += text_hoehe + sp;
    c.text_aus(l, y_pos, links(belastung_text::kBruttoeinkommenZeile, 40));
    c.text_aus(r + 176, y_pos, links(belastung_geld(einkommen), 10));
    y_pos += text_hoehe + sp;
    c.text_aus(l, y_pos, links(belastung_text::kEigenanteilProzentZeile, 40));
    c.text_aus(r + 180, y_pos, prozent_text(prozent));
    y_pos += text_hoehe + sp;
    c.text_aus(l, y_pos, links(belastung_text::kEigenanteilZeile, 40));
    c.text_aus(r + 188, y_pos, geld(jahres_grenze(einkommen, prozent), 10));
    y_pos += text_hoehe + sp;
    regel();
    bericht_beenden(seiten);
    // The number of years, not of records; at least 1, since jahres_uebersicht always gives a row.
    return static_cast<int>(jahre_zeilen.size());
}

namespace {
void vorbereiten() {
    // The master data in memory are those of the book (every change writes and reads them);
    // a settings file that cannot be read leaves the values in memory and the report still runs.
    if (!drucker_lesen())
        meldung(kDruckerLesenFehler, MeldungArt::Fehler);
}
}  // namespace

void drucken_zuza_berechnen(TForm14* f) {
    // Hands the window a job that calls this function again, so a repeat reads the printer
    // settings, the records and the selection globals anew.
    f->auftrag_setzen(0, 0, [](TForm14* w) { drucken_zuza_berechnen(w); });
    vorbereiten();
    f->setWindowTitle(belastung_text::kAuswahlDruckTitel);
    // Drawn after vorbereiten, so that the printer entry taken while drawing comes from the
    // settings just read, and before the window is finished.
    zuza_auswahl_zeichnen(f->seiten(), belastung_saetze(), belastung_wahl_aus_globalen());
    f->Button6->setVisible(false);
    f->fenster_fertigstellen();
}

void zuza_ges_berechnen(TForm14* f, const BelastungJahre& jahre) {
    // The year span is captured by value and stays that of the first call on a repeat, while the
    // records are read again. Records from years outside that span then do not appear.
    f->auftrag_setzen(0, 0, [jahre](TForm14* w) { zuza_ges_berechnen(w, jahre); });
    vorbereiten();
    f->setWindowTitle(belastung_text::kGesamtDruckTitel);
    zuza_gesamt_zeichnen(f->seiten(), belastung_saetze(), jahre);
    f->Button6->setVisible(false);
    f->fenster_fertigstellen();
}
