/*
 * Shows the results of one lab label as a table with a chart. daten_ansehen() and daten_suchen()
 * fetch the hits for the global gewaehlte_bezeichnung and pass them to fuellen(), which works
 * between fuellung_beginnen() and fuellung_beenden() and returns whether the window is shown. A
 * click on a row sets datensatz_nr, and Button1Click() takes that record into the editor
 * TLab_aend, giving up this window. Code outside reaches it through laborwerte_neu(), which
 * creates a fresh window each time.
 */
#include "labs/tlaborwerte.h"

#include <QPushButton>

#include "appearance/farben.h"
#include "labs/labor_diagramm.h"
#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "labs/tlab_aend.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

namespace {
// The title lists and the column type lists in fuellen() need this many entries each; the title
// loop indexes up to kSpalten - 1.
constexpr int kSpalten = 9;
constexpr int kDiagrammHoehe = 289;

// Label k of the visit fields (1 specialty, 2 doctor, 3 diagnosis; slot k of the labels
// record); a label not set up yet reads as the field's plain name.
QString feld_titel(int k, const char* vorgabe) {
    // Trimming serves only the test: a label of three blanks in slot 2 yields "Arzt", while a
    // label with text is returned with its blanks.
    const QString t = daten_menue_satz.beschriftung[k].get();
    return t.trimmed().isEmpty() ? QString::fromUtf8(vorgabe) : t;
}
}  // namespace

namespace {
// Settings that turn the general chart list into the lab series. `schalter` is a pointer to a
// member, so the base class can work on the lab switch of the master data without knowing its
// name; `knoepfe` follows the order Button1 to Button4.
DiagrammListenArt rahmen_art() {
    DiagrammListenArt a;
    a.objekt = QStringLiteral("Laborwerte");
    a.titel = QStringLiteral("Laborwerte ansehen");
    a.hilfe = 1660;
    a.knoepfe = {QStringLiteral("Bearbeiten"), QStringLiteral("Beenden"), QStringLiteral("Hilfe"),
                 QStringLiteral("Export nach *.csv")};
    a.kasten_text = QStringLiteral("Diagramm einschalten.");
    a.diagramm_hoehe = kDiagrammHoehe;
    a.spalten = kSpalten;
    a.schalter = &TStamm_satz::diagramm_labor;
    a.schalter_fehler = labor_text::kDiagrammSchalterFehler;
    a.zurueck = &labor_erneuern;
    a.titel_schluss = false;
    return a;
}
}  // namespace

// No row is picked yet, so there is nothing to edit; FilterGrid1Click() enables the button.
TLaborwerte::TLaborwerte(QWidget* parent) : TDiagrammListe(rahmen_art(), parent) { Button1->setEnabled(false); }

bool TLaborwerte::daten_ansehen() { return fuellen(labor_treffer(gewaehlte_bezeichnung), false); }

bool TLaborwerte::daten_suchen() { return fuellen(labor_treffer(gewaehlte_bezeichnung, true), true); }

bool TLaborwerte::fuellen(const std::vector<LaborTreffer>& treffer, bool zeitraum) {
    TFilterGrid* g = fuellung_beginnen();

    const QStringList titel =
        zeitraum
            ? QStringList{QStringLiteral("  Nr.  "),          QStringLiteral("Datum"),
                          QStringLiteral("Laborbezeichnung"), QStringLiteral("Wert"),
                          QStringLiteral("Referenzwert"),     QStringLiteral("Arzt"),
                          QStringLiteral("Fachrichtung"),     QStringLiteral("Diagnose"),
                          QStringLiteral("Kennnummer")}
            : QStringList{QStringLiteral("  Nr.  "),     QStringLiteral("Datum"),        QStringLiteral("Bezeichnung"),
                          QStringLiteral("Wert"),        QStringLiteral("Referenzwert"), feld_titel(2, "Arzt"),
                          feld_titel(1, "Fachrichtung"), feld_titel(3, "Diagnose"),      QStringLiteral("Kennnummer")};
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, titel[c]);
    std::vector<QStringList> zeilen;
    // Cells beyond the ninth are cut off, so a row never exceeds the columns titled above.
    for (const LaborTreffer& t : treffer) zeilen.push_back(labor_reihen_zellen(t, zeitraum).mid(0, kSpalten));
    zeilen_setzen(zeilen);

    // Drawn from the same hits as the table, so both show the same selection.
    Chart1->zeichnen(labor_diagramm(treffer, gewaehlte_bezeichnung, stamm_satz.diagramm_typ, zeitraum, farb_satz));

    // Column 0 in the caption colours, the others the frame's standard; then types.
    rahmen().spalten_standard(true);
    {
        SpaltenInfo& s0 = g->spalte(0);
        // Must follow spalten_standard(), which would otherwise overwrite the special font of this
        // column.
        s0.dat_schrift = g->stil().daten_schrift;
    }
    const std::vector<SpaltenTyp> reihe = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks},
                                           {u'C', kRechts}, {u' ', kRechts}, {u' ', kLinks},
                                           {u' ', kLinks},  {u'I', kMitte},  {u'I', kMitte}};
    const std::vector<SpaltenTyp> such = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks},
                                          {u' ', kRechts}, {u'C', kRechts}, {u' ', kLinks},
                                          {u' ', kLinks},  {u' ', kLinks},  {u'I', kMitte}};
    // The sort column is named by its title, so the text must match the one set above, including
    // its blanks. A period search runs by ascending number, the full series by descending date.
    if (zeitraum)
        return fuellung_beenden(such, QStringLiteral("  Nr.  "), Sortierrichtung::Aufsteigend, treffer.empty(),
                                labor_text::kZeitraumLeer);
    return fuellung_beenden(reihe, QStringLiteral("Datum"), Sortierrichtung::Absteigend, treffer.empty(),
                            labor_text::kReiheLeer);
}

void TLaborwerte::FilterGrid1Click() {
    // The base class goes first, because the test below needs the datensatz_nr of this click.
    TDiagrammListe::FilterGrid1Click();
    Button1->setEnabled(datensatz_nr >= 1);
}

void TLaborwerte::Button1Click() {
    // Copied before other windows are touched, since datensatz_nr is global. labor_satz_nr must be
    // set before vorbereiten() prepares the editor for that record.
    const int nr = datensatz_nr;
    hide();
    labor_zuruecktreten();
    TLab_aend* e = TLab_aend::instanz();
    labor_satz_nr = nr;
    aufruf_aus_editor = 0;
    e->vorbereiten();
    modal_zeigen(e);
    // Deletion waits for the event loop, so the object still exists while this handler is
    // finishing.
    deleteLater();
}

void TLaborwerte::Button4Click() { rahmen().exportieren(this, daten_pfad, 0, kSpalten - 1); }

TLaborwerte* laborwerte_neu() {
    auto* w = new TLaborwerte;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(QStringLiteral("Laborwerte ansehen"));
    return w;
}

// Takes the same route as code 6 of the picker, but with daten_suchen() as the filling step.
void laborwerte_zeitraum_zeigen() {
    (void)diagrammliste_oeffnen(laborwerte_neu(), &TLaborwerte::daten_suchen, &labor_erneuern);
}
