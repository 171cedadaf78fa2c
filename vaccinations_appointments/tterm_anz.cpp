/*
 * Fills a sortable grid with the appointments of one book and passes the picked one to the editor.
 * The hand-over runs through globals: daten_ansehen numbers the records by their place in the
 * file, a click or Button1Click puts that number into datensatz_nr, and Tterm_bearb reads the
 * record there. Grid row and record number differ once records are skipped or rows sorted, so the
 * number travels in column 0. eigener_schluss_ tells closeEvent whether a button or the close box
 * ended the window.
 */
#include "vaccinations_appointments/tterm_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "vaccinations_appointments/faellig_liste.h"
#include "vaccinations_appointments/termin_haken.h"
#include "vaccinations_appointments/termin_texte.h"
#include "vaccinations_appointments/tterm_bearb.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/termine.h"

namespace {
constexpr int kSpalten = 8;

// Returns the static pointer by reference, so that instanz and freigeben can both set it; after
// freigeben the next instanz call builds a new window.
TTerm_anz*& zeiger() {
    static TTerm_anz* f = nullptr;
    return f;
}
}  // namespace

// An empty `aktiv` lets only the records without a book name through.
bool termin_fuer_buch(const QString& buch, const QString& aktiv) { return buch.isEmpty() || buch == aktiv; }

TTerm_anz* TTerm_anz::instanz() {
    if (!zeiger()) zeiger() = new TTerm_anz;
    return zeiger();
}

void TTerm_anz::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

TTerm_anz::TTerm_anz(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::A) {
    listenfenster_einrichten(this, QStringLiteral("Term_anz"), QStringLiteral("Termine bearbeiten"), 900);
    FilterGrid1 = listen_grid(rahmen_, 1);
    FilterGrid1->setParent(this);
    // Must come before listenfenster_anordnen, which takes Panel1, and before verbindungen, which
    // connects the buttons made here.
    knopfleiste_bauen();
    listenfenster_anordnen(this, FilterGrid1, Panel1, FilterGrid1, kSpalten);
    verbindungen();
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

void TTerm_anz::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Bearbeiten"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Export nach *.csv"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Hilfe"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

void TTerm_anz::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &TTerm_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TTerm_anz::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TTerm_anz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TTerm_anz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TTerm_anz::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

bool TTerm_anz::daten_ansehen() {
    faellig_fuellung_beginnen(rahmen_,
                              {QStringLiteral("Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"),
                               QStringLiteral("Patient"), QStringLiteral("Arzt"), QStringLiteral("Hinweis"),
                               QStringLiteral("Vorlauf"), QStringLiteral("Markiert")},
                              false);
    TFilterGrid* g = FilterGrid1;
    Button1->setVisible(true);

    gezeigt_ = 0;
    // Zero means that no row has been picked yet; Button1Click then falls back to the first grid
    // row.
    datensatz_nr = 0;
    const std::vector<TTermin_satz> termine = termine_lesen();
    datensatz_anzahl = static_cast<int>(termine.size());
    // One title row plus one row per record, and at least 2 for an empty file. The size is set
    // before filtering: with 10 records of which 4 are shown the grid has 11 rows, and the loop
    // below writes rows 1 to 4.
    g->zeilen_anzahl_setzen(std::max<int>(2, datensatz_anzahl + 1));
    int nr = 0;
    for (const TTermin_satz& s : termine) {
        // Counts skipped records too. If only records 1 and 3 pass the filter, grid rows 1 and 2
        // carry the numbers 1 and 3.
        ++nr;
        if (!termin_fuer_buch(s.buch.get(), aktives_buch)) continue;
        ++gezeigt_;
        const QString zellen[kSpalten] = {QString::number(nr) + u' ',
                                          s.datum.get().trimmed(),
                                          s.uhrzeit.get().trimmed(),
                                          s.patient.get().leftJustified(30),
                                          s.arzt.get().leftJustified(30),
                                          s.hinweis.get().leftJustified(30),
                                          (QString::number(s.vorlauf) + QStringLiteral(" Tage")).leftJustified(10),
                                          QStringLiteral("x").leftJustified(3)};
        for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, gezeigt_, zellen[c]);
    }
    rahmen_.spalten_standard(true);
    // One pair per column, in the order of zellen. Another column needs a pair here, a title
    // above, a cell in the loop and a higher kSpalten.
    fuellung_abschliessen(rahmen_,
                          {{u'I', kRechts},
                           {u'D', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kMitte}},
                          QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    QApplication::restoreOverrideCursor();
    // Tests the whole file, not the filtered rows: if it holds other books' appointments only, the
    // window still opens, with no row and "Bearbeiten" disabled.
    if (datensatz_anzahl < 1) {
        meldung(termin_text::kKeineTermine, MeldungArt::Information);
        haupt_zurueckkehren();
        return false;
    }
    // No row shown: nothing to edit (record 1 could be another book's appointment).
    Button1->setEnabled(gezeigt_ > 0);
    show();
    raise();
    activateWindow();
    g->breiten_anpassen();
    if (gezeigt_ > 0) {
        g->zeile_waehlen(1);
        g->setFocus();
    }
    return true;
}

void TTerm_anz::FilterGrid1Click() { datensatz_nr = rahmen_.FilterGrid1Click(); }

void TTerm_anz::Button1Click() {
    if (gezeigt_ < 1) return;
    // The cell holds the number with a blank behind it, so "3 " is trimmed and read as 3. Text
    // that is not a number gives 0, and the next line ends the call.
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (datensatz_nr < 1) return;
    // Keeps closeEvent from bringing the main window back while the editor is about to open. Reset
    // right after close(), because the same window object is shown again later.
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    // With 0 the editor's Button2Click leaves through termin_fenster_beendet instead of
    // haupt_zurueckkehren.
    aufruf_aus_editor = 0;
    Tterm_bearb* e = Tterm_bearb::instanz();
    fenster_faerben(e);
    e->ausgeben();
}

void TTerm_anz::Button2Click() {
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    haupt_erneuern();
}

void TTerm_anz::Button3Click() {
    if (!SatzDatei(termin_pfad(), sizeof(TTermin_satz)).existiert()) return;
    (void)rahmen_.exportieren(this, daten_pfad, 1, kSpalten - 1);  // reports its own outcome
}

void TTerm_anz::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back.
    if (!eigener_schluss_) haupt_zurueckkehren();
    TFenster::closeEvent(e);
}
