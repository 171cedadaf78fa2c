/*
 * Lists the stored peak-flow readings as table and chart, colours the rated cells, exports the
 * table and opens the editor. rahmen_art() describes the window to the base class. Both public
 * fill methods go through fuellen(), which builds rows, reference values and chart from one
 * vector, so they agree after a period search too. The record number in column 0 ties a row to its
 * record, because sorting changes the row order. The functions at the end create the window and
 * open it with the fill method wanted.
 */
#include "vitals/peakflow_liste.h"

#include <QEvent>

#include "appearance/farben.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "vitals/messreihen.h"
#include "vitals/pef_schmerz_bild.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/peakflow_aendern.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace pef_schmerz_text;

namespace {
constexpr int kDiagrammHoehe = 304;
// One title per table column; the count must match a.spalten and the loop in fuellen().
const char* const kTitel[12] = {" Nr. ",         "Datum",         "Tageszeit", "Zeit",    "Wert v. Medi.",
                                "Wert n. Medi.", "Auswurf",       "Husten",    "Atemnot", "Anstrengung",
                                "Zus.Sprühst.",  "Bemerkung"};
// One title fewer than the table has, since the export leaves out the record number. Entry 0 here
// belongs to table column 1, and the order must stay the same.
const char* const kExportTitel[11] = {"Datum",   "Tageszeit", "Zeit",        "Wert v. Mediz.", "Wert n. Mediz.",
                                      "Auswurf", "Husten",    "Atemnot",     "Anstrengung",    "Zus. Sprüst.",
                                      "Bemerkung"};
const QString kBildFilter = QStringLiteral("Alle (*.bmp;)|*.bmp;|Bitmaps (*.bmp)|*.bmp");

DiagrammListenArt rahmen_art() {
    DiagrammListenArt a;
    a.objekt = QStringLiteral("form33");
    a.titel = QStringLiteral("PEF-Werte bearbeiten");
    a.hilfe = 1120;
    a.familie = Zeilenfamilie::C;
    // The order matches the handlers: the first text belongs to Button1Click(), the fourth to
    // Button4Click() and the fifth to Button5Click().
    a.knoepfe = {QStringLiteral("Bearbeiten >>"), QStringLiteral("Beenden"), QStringLiteral("Hilfe"),
                 QStringLiteral("Export nach *.csv"), QStringLiteral("Screenshot")};
    a.kasten_text = QStringLiteral("Diagramm ausschalten");
    a.diagramm_hoehe = kDiagrammHoehe;
    a.spalten = 12;
    // A pointer to member tells the shared base class which field of TStamm_satz is this list's
    // chart switch.
    a.schalter = &TStamm_satz::diagramm_pef;
    a.schalter_fehler = vitals_text::kDiagrammSchalterFehler;
    a.zurueck = &vitals_erneuern;
    a.eigene_farben = true;
    a.leisten_hoehe = 45;
    a.leisten_raender = QMargins(8, 4, 8, 4);
    a.leisten_abstand = 5;
    a.knopf_breite = 120;
    return a;
}
}  // namespace

Tform33::Tform33(QWidget* parent) : TDiagrammListe(rahmen_art(), parent) {
    // In a Qt scroll area the wheel events arrive at the viewport, so a filter on the grid itself
    // would not see them first.
    FilterGrid1->viewport()->installEventFilter(this);
}

bool Tform33::daten_ansehen() { return fuellen(false); }
bool Tform33::Pef_werte_suchen() { return fuellen(true); }

bool Tform33::fuellen(bool suche) {
    // Zero means that no record is chosen yet; Button1Click() tests for it.
    datensatz_nr = 0;
    referenzen_.clear();
    TFilterGrid* g = fuellung_beginnen();
    for (int c = 0; c < 12; ++c) g->titel_setzen(c, QString::fromUtf8(kTitel[c]));

    int anzahl = 0;
    // A series that cannot be read is handled as an empty one and ends in the same message.
    std::vector<PefWert> werte = pef_lesen(reihen_pfad(Reihenart::Pef), &anzahl).value_or(std::vector<PefWert>{});
    // Set from the count pef_lesen() reports, not from the filtered vector, because the editor
    // pages through the whole series even after a period search.
    datensatz_anzahl = anzahl;
    if (suche) {
        // A record whose date (or year) does not read is passed over; the others count.
        std::erase_if(werte, [](const PefWert& w) { return !im_zeitraum(w.satz.datum.get().trimmed()).value_or(false); });
    }
    std::vector<QStringList> zeilen;
    for (const PefWert& w : werte) {
        zeilen.push_back(pef_zellen(w, suche));
        // Keyed by record number instead of row, so the lookup in zeilen_farbe() still fits after
        // sorting.
        referenzen_.insert(w.nr, {w.satz.referenz_vor, w.satz.referenz_nach});
    }
    zeilen_setzen(zeilen);
    Chart1->zeichnen(pef_listen_diagramm(werte, stamm_satz, farb_satz, suche));

    rahmen().spalten_standard(true);
    const std::vector<SpaltenTyp> typen = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks},  {u' ', kMitte},
                                           {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts},
                                           {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts}, {u' ', kLinks}};
    return fuellung_beenden(typen, QStringLiteral("Datum"), Sortierrichtung::Absteigend, werte.empty(),
                            suche ? kPefZeitraumLeer : kPefLeer);
}

// The base class paints first and a rating colour goes over it. Row 0 holds the titles, columns 4
// and 5 the two measured values and columns 6 to 10 the grades; everything else keeps the base
// painting, as does the whole table while the colour switch is not 1.
void Tform33::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    TDiagrammListe::zeilen_farbe(g, m, spalte, zeile, zu);
    if (zeile < 1 || stamm_satz.farbschalter_pef != 1 || spalte < 4 || spalte > 10) return;
    // A cell that does not read as a number counts as 0, which in a grade column gets the colour
    // of grade 0.
    const int v = pef_ganzzahl(g.zelle(spalte, zeile)).value_or(0);
    std::optional<std::uint32_t> farbe;
    if (spalte <= 5) {
        // Each row against its own record's references.
        const auto ref = referenzen_.value(pef_ganzzahl(g.zelle(0, zeile)).value_or(0));
        // Column 4 is judged by the reference before medication, column 5 by the one after it.
        const PefGrenzen gr = pef_grenzen(spalte == 4 ? ref.first : ref.second);
        farbe = pef_zonen_farbe(pef_zone_tabelle(v, gr), stamm_satz);
    } else if (v >= 0 && v <= 4) {
        // Grades run from 0 to 4: a 3 gets its colour, while a 7 leaves `farbe` empty and the cell
        // as the base painted it.
        farbe = pef_stufen_farbe(v, stamm_satz);
    }
    if (farbe) bewertete_zelle_malen(m, zu, *farbe);
}

void Tform33::Button1Click() {
    // Without a chosen record the top data row is taken in its current order: if row 1 shows
    // number 37, record 37 is opened.
    if (datensatz_nr == 0) datensatz_nr = pef_ganzzahl(FilterGrid1->zelle(0, 1)).value_or(0);
    schluss_.fertig();
    hide();
    vitals_zuruecktreten();
    auto* e = new TForm333;
    fenster_faerben(e);
    // The record is loaded before the window appears, so the editor never opens with blank fields
    // for a readable record.
    e->ausgeben();
    modal_zeigen(e);
    e->deleteLater();
    // This handler still runs inside the list, so the list is only hidden above and its deletion
    // is left to the event loop.
    deleteLater();
}

bool Tform33::eventFilter(QObject* o, QEvent* e) {
    // Each turn of the wheel first selects the first row; the grid then scrolls as usual.
    if (o == FilterGrid1->viewport() && e->type() == QEvent::Wheel && FilterGrid1->zeilen_anzahl() > 1)
        FilterGrid1->zeile_waehlen(1);
    return TFenster::eventFilter(o, e);
}

void Tform33::Button4Click() {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, this));
    // Without a file name the export ends silently and nothing is written.
    if (ziel.isEmpty()) return;
    QStringList kopf;
    for (const char* t : kExportTitel) kopf << QString::fromUtf8(t);
    QStringList zeilen{csv_zeile(kopf)};
    // The rows come from the grid, not from the file, so after a period search only the readings
    // of that period are exported.
    zeilen += FilterGrid1->export_zeilen(1, 11, 1);
    if (!export_schreiben(ziel, zeilen)) {
        meldung(export_fehler_meldung(ziel), MeldungArt::Fehler);
        return;
    }
    meldung(kExportiert, MeldungArt::Information);
}

void Tform33::Button5Click() { (void)bildschirmfoto_speichern(this, kBildFilter); }

Tform33* pef_liste_neu() {
    auto* w = new Tform33;
    w->setWindowTitle(QStringLiteral("PEF-Werte bearbeiten/ansehen"));
    fenster_faerben(w);
    return w;
}

// The count is checked before a window is created. With no records the message appears,
// vitals_erneuern() is called here directly and the result is false.
bool pef_liste_zeigen() {
    const int anzahl = reihe_satzanzahl(reihen_pfad(Reihenart::Pef), static_cast<int>(sizeof(TPef_satz)));
    // A negative count is stored as 0, so the global never falls below zero.
    datei_satzanzahl = std::max(anzahl, 0);
    if (anzahl < 1) {
        meldung(vitals_text::kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    liste_art = 2;
    return diagrammliste_oeffnen(pef_liste_neu(), &Tform33::daten_ansehen, &vitals_erneuern);
}

// No count is checked beforehand: fuellen() itself passes on the text for an empty period, and the
// result of opening is dropped.
void pef_liste_zeitraum_zeigen() {
    // The period search leaves the record choice to the first click.
    (void)diagrammliste_oeffnen(pef_liste_neu(), &Tform33::Pef_werte_suchen, &vitals_erneuern, false);
}
