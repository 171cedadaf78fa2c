/*
 * Lists the vaccination records in a sortable grid, with the remark of the picked record below it.
 * daten_ansehen() reads the records, fills the grid and returns false after a message if there are
 * none. Column 0 carries each record's position in the file, counted from 1, so a row leads back
 * to its record however the grid is sorted. Editing is not done here: Button1Click() ends the
 * dialog with accept(), bearbeiten_ and the global datensatz_nr, Button2Click() with reject().
 */
#include "labs_vaccinations_appointments/timpf_anz.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "labs_vaccinations_appointments/termin_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/termine.h"

namespace {
// Sizes the title, cell, type and alignment arrays in daten_ansehen(). Raising it without
// extending them still compiles, but leaves the added entries empty.
constexpr int kSpalten = 10;
}  // namespace

TImpf_anz::TImpf_anz(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::A) {
    setObjectName(QStringLiteral("Impf_anz"));
    setWindowTitle(QStringLiteral("Impfdaten bearbeiten"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    tasten_navigation_setzen(false);
    hilfe_kontext_setzen(800);

    // The grid was created in the initialiser list and is reached through rahmen_; FilterGrid1 is
    // just a second name for it.
    FilterGrid1 = rahmen_.grid();
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid1->feste_spalten_setzen(1);

    auto* teiler = liste_mit_bemerkung(this, FilterGrid1, &GroupBox1, &Memo1);

    Button1 = leisten_knopf(this, 1, QStringLiteral("Bearbeiten"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(teiler, 1);
    haupt->addWidget(Panel1);

    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);

    connect(FilterGrid1, &TFilterGrid::klick, this, &TImpf_anz::FilterGrid1Click);
    // A double click acts like a single one: it picks the record and does not start editing.
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TImpf_anz::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TImpf_anz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TImpf_anz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TImpf_anz::Button4Click);

    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

bool TImpf_anz::daten_ansehen() {
    Memo1->clear();
    liste_stylen(FilterGrid1);
    // Has to run before the colours are put together, because heute_datum goes into them.
    heute_setzen();
    FaelligFarben f{farbe(farb_satz.haupttabelle_farbe), farbe(farb_satz.haupttabelle_schriftfarbe),
                    farbe(farb_satz.termin_abgelaufen_farbe), heute_datum};
    f.nur_gueltige = true;
    rahmen_.faellig_setzen(f);
    TFilterGrid* g = FilterGrid1;
    // Override cursors are stacked, so this needs the matching restoreOverrideCursor() below; an
    // early return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->setUpdatesEnabled(false);
    // Shrinking to the title row first drops the rows of an earlier filling before the grid is
    // cleared and grows again.
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    g->zeilen_anzahl_setzen(2);
    // A stored height below 11 is replaced by 22: 10 gives 22, 11 stays 11.
    g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe >= 11 ? stamm_satz.spaltenhoehe : 22);
    Button1->setVisible(true);
    const char* titel[kSpalten] = {"Nr. ",         "Datum",         "Impfstoff",        "Chargen Nr.", "Impfung gegen",
                                   "Arzt/Praxis", "Impfwiederholung", "Zeit", "Sonstiges 1", "Sonstiges 2"};
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, QString::fromUtf8(titel[c]));

    // 0 means that no row is picked. Without this reset, Button1Click() could take a number left
    // over from another window.
    datensatz_nr = 0;
    const std::vector<TImpf_satz> impfungen = impfungen_lesen();
    anzahl_ = static_cast<int>(impfungen.size());
    datensatz_anzahl = anzahl_;
    // One row more than records, for the titles, but at least two: no record gives 2 rows, one
    // also 2, five give 6.
    g->zeilen_anzahl_setzen(std::max(2, anzahl_ + 1));
    int n = 0;
    for (const TImpf_satz& s : impfungen) {
        ++n;
        // The number is fixed before sorting and therefore stays the position in the file.
        // leftJustified() pads short texts with blanks but does not cut longer ones.
        const QString zellen[kSpalten] = {QString::number(n) + u' ',
                                          s.datum.get().trimmed(),
                                          s.impfstoffname.get().trimmed(),
                                          s.chargennummer.get().trimmed(),
                                          s.impfung_gegen.get().leftJustified(30),
                                          s.impfort_arzt.get().leftJustified(30),
                                          s.impfwiederholung.get().leftJustified(10),
                                          s.uhrzeit.get().leftJustified(10),
                                          s.sonstiges_1.get().leftJustified(30),
                                          s.sonstiges_2.get().leftJustified(30)};
        for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, n, zellen[c]);
        Memo1->setPlainText(s.bemerkung.get());
    }
    rahmen_.spalten_standard(true);
    const QChar typ[kSpalten] = {u'I', u'D', u' ', u' ', u' ', u' ', u'D', u'T', u' ', u' '};
    const int ausr[kSpalten] = {kRechts, kLinks, kLinks, kLinks, kLinks, kLinks, kMitte, kMitte, kLinks, kLinks};
    // Set after the standard, which covers the columns in general, and before the final step sorts
    // by "Datum".
    for (int c = 0; c < kSpalten; ++c) rahmen_.NewColFeatures1(c, ausr[c], typ[c]);
    g->setUpdatesEnabled(true);
    rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    QApplication::restoreOverrideCursor();
    // Checked after the cursor is restored, so the message does not appear under the wait cursor.
    if (anzahl_ < 1) {
        meldung(impf_text::kKeineImpfdaten, MeldungArt::Information);
        return false;
    }
    Button1->setEnabled(true);
    return true;
}

// Column widths are fitted when the window is shown, as the grid has no final size before that.
void TImpf_anz::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    FilterGrid1->breiten_anpassen();
}

void TImpf_anz::FilterGrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    if (datensatz_nr < 1) return;
    // Reads the file again instead of keeping a copy. The upper bound covers a file that has
    // become shorter since the filling; record 3 is alle[2].
    const std::vector<TImpf_satz> alle = impfungen_lesen();
    if (datensatz_nr <= static_cast<int>(alle.size()))
        Memo1->setPlainText(alle[static_cast<std::size_t>(datensatz_nr - 1)].bemerkung.get());
}

void TImpf_anz::Button1Click() {
    if (anzahl_ < 1) return;
    // Without a click the top row counts. Its number is read from column 0, because sorting moves
    // rows: if record 7 has the latest date, row 1 yields 7.
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (datensatz_nr < 1) return;
    bearbeiten_ = true;
    accept();
}

void TImpf_anz::Button2Click() {
    bearbeiten_ = false;
    reject();
}

void TImpf_anz::Button4Click() {
    // Without a vaccination file there is nothing to write, so no dialog opens.
    if (!SatzDatei(impf_pfad(), sizeof(TImpf_satz)).existiert()) return;
    (void)rahmen_.exportieren(this, daten_pfad, 1, kSpalten - 1);  // reports its own outcome
}
